// The window itself: top-level controls, the tabs the parts declare, status
// bar, the locale query, the caption cycle, the state fields the driver reads
// and the layout service.
#include "mesurane/window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "screen/screen.h"
#include "system/system.h"

namespace {

using layout::kMargin;

// The window: the tab control over the status bar. Each page's frame keeps
// its size, within a margin under the strip; the window is as high as the
// strip's rows make it (9315 with two rows of tabs).
constexpr int kClientWidth = 10590;
constexpr int kPageFrameHeight = 6891;
constexpr int kStatusBarHeight = 420;
constexpr int kTabHeight = 882;
constexpr int kTabsPerRow = 6;
// The tab the window opens on: the masses' ("Masse et Accélérations").
constexpr int kOpeningTab = 3;

// The caption of a check box, an option button or a command button.
forms::Property<std::string>& button_caption(forms::Control& control)
{
    switch (control.kind()) {
    case forms::Kind::CheckBox:
        return static_cast<forms::CheckBox&>(control).Caption;
    case forms::Kind::OptionButton:
        return static_cast<forms::OptionButton&>(control).Caption;
    case forms::Kind::CommandButton:
        return static_cast<forms::CommandButton&>(control).Caption;
    default:
        throw std::logic_error("no button: " + control.name());
    }
}

} // namespace

Window::Window() : forms::Form("Formconvert")
{
    Caption = std::string(kWindowCaption);
    title = "Mesurane";
    icon = "mesurane.xpm";
    ClientWidth = kClientWidth;

    Timer1.OnTimer = [this] { Timer1_Timer(); };

    StatusBar1.Font = forms::Font{.name = "Book Antiqua", .size = 14.25};
    using Style = forms::StatusBar::Style;
    StatusBar1.Panels = {
        {Style::Text, 200, "", ""},       {Style::Date, 2000, "24.01.2007", ""},  {Style::Text, 5000, "", ""},
        {Style::Time, 2000, "12:12", ""}, {Style::Text, 1200, "nom", "user.xpm"},
    };

    SSTab1.TabsPerRow = kTabsPerRow;
    SSTab1.TabHeight = kTabHeight;
    SSTab1.Tab = kOpeningTab;
    lay_out_tabs();
}

void Window::lay_out_tabs()
{
    const int strip = SSTab1.rows() * SSTab1.TabHeight;
    const int tab_area = strip + kMargin + kPageFrameHeight + kMargin;
    ClientHeight = tab_area + kStatusBarHeight;
    SSTab1.place(nullptr, 0, 0, kClientWidth, tab_area);
    StatusBar1.place(nullptr, 0, tab_area, kClientWidth, kStatusBarHeight);
    for (std::size_t i = 0; i < tab_frames_.size(); ++i)
        tab_frames_[i]->place(&SSTab1, kMargin, strip + kMargin, kClientWidth - 2 * kMargin, kPageFrameHeight,
                              static_cast<int>(i));
}

Window::Tab::Tab(Window& form, std::string_view caption, forms::Frame& frame, std::string_view frame_caption)
    : index_(static_cast<int>(form.tab_frames_.size())),
      frame_(frame)
{
    forms::TabControl& tabs = form.SSTab1;
    tabs.TabCaption.emplace_back(caption);
    form.tab_frames_.push_back(&frame);
    frame.Caption = std::string(frame_caption);
    frame.BackColor = look::kTabFrame;
    frame.Font = forms::Font{.bold = true};
    // The strip may just have taken a row more.
    form.lay_out_tabs();
}

void Window::expose(std::string_view name, FieldRef field)
{
    if (!fields_.emplace(name, field).second)
        throw std::logic_error("two state fields named " + std::string(name));
}

const FieldRef* Window::field(std::string_view name) const
{
    auto found = fields_.find(name);
    return found == fields_.end() ? nullptr : &found->second;
}

namespace {

// The kinds of control a look can be given to.
bool takes(Window::Look look, forms::Kind kind)
{
    using K = forms::Kind;
    switch (look) {
    case Window::Look::input:
    case Window::Look::result:
    case Window::Look::result_centred:
        return kind == K::TextBox;
    case Window::Look::list:
        return kind == K::ComboBox;
    case Window::Look::frame:
        return kind == K::Frame;
    case Window::Look::label:
    case Window::Look::label_opaque:
        return kind == K::Label;
    case Window::Look::button:
        return kind == K::CheckBox || kind == K::OptionButton || kind == K::CommandButton;
    case Window::Look::picture:
        return kind == K::Image;
    }
    return false;
}

} // namespace

void Window::place_all(std::span<const Place> places)
{
    for (const Place& p : places) {
        forms::Control& control = p.control;
        if (!takes(p.look, control.kind()))
            throw std::logic_error("layout gives " + control.name() + " a look its kind cannot take");
        control.place(&p.container, p.left, p.top, p.width, p.height);
        switch (p.look) {
        case Look::input:
            control.BackColor = look::kInput;
            static_cast<forms::TextBox&>(control).Text = "0";
            break;
        case Look::result:
        case Look::result_centred: {
            auto& box = static_cast<forms::TextBox&>(control);
            box.BackColor = look::kResult;
            box.Locked = true;
            box.Text = "0";
            if (p.look == Look::result_centred)
                box.Alignment = forms::Align::Center;
            break;
        }
        case Look::list:
            control.BackColor = look::kList;
            break;
        case Look::frame: {
            auto& frame = static_cast<forms::Frame&>(control);
            frame.BackColor = look::kInnerFrame;
            frame.Caption = std::string(p.caption);
            frame.Heads = std::vector<std::string>(p.heads.begin(), p.heads.end());
            break;
        }
        case Look::label:
        case Look::label_opaque: {
            auto& label = static_cast<forms::Label&>(control);
            label.Caption = std::string(p.caption);
            label.Transparent = p.look == Look::label;
            break;
        }
        case Look::button:
            button_caption(control) = std::string(p.caption);
            // A check box or an option button takes the colour of the frame it sits on.
            if (control.kind() != forms::Kind::CommandButton)
                control.BackColor = p.container.BackColor.get();
            break;
        case Look::picture:
            static_cast<forms::Image&>(control).Picture = std::string(p.caption);
            break;
        }
    }
}

void Window::draw_all(std::span<const Stroke> strokes)
{
    constexpr int kPixel = static_cast<int>(screen::kTwipsPerPixel); // a line is at least one pixel thick
    for (const Stroke& s : strokes) {
        forms::Line& line = s.line;
        line.X1 = s.x1;
        line.Y1 = s.y1;
        line.X2 = s.x2;
        line.Y2 = s.y2;
        line.BorderColor = s.colour;
        line.BorderWidth = s.width;
        line.place(&s.container, std::min(s.x1, s.x2), std::min(s.y1, s.y2),
                   std::max(std::abs(s.x2 - s.x1), kPixel), std::max(std::abs(s.y2 - s.y1), kPixel));
    }
}

std::string Window::GetLocale(std::int32_t TypeLocal)
{
    constexpr int kSize = 256;
    std::string buffer(kSize, '\0');
    int count = sys::GetLocaleInfoA(sys::LOCALE_USER_DEFAULT, TypeLocal, buffer.data(), kSize);
    if (count < 1)
        return "";
    // The count includes the terminating NUL; never read past the buffer.
    return buffer.substr(0, static_cast<std::size_t>(std::min(count - 1, kSize)));
}

void Window::Timer1_Timer()
{
    compteur_titre = static_cast<std::int16_t>(compteur_titre + 1);
    if (compteur_titre == 60)
        Caption = " sur ( " + std::string(kMakerWebAddress) + " ) logiciel Dorvane téléchargeable ";
    else if (compteur_titre == 10)
        Caption = std::string(kWindowCaption);
    if (compteur_titre == 60)
        compteur_titre = 0;
}
