// The window itself: top-level controls, tabs, status bar, the locale query,
// the caption cycle, the state fields the driver reads and the layout service.
#include "mesurane/window.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "system/system.h"

namespace {

using layout::kMargin;

constexpr int kClientWidth = 10590;
constexpr int kClientHeight = 9315;
constexpr int kStatusBarHeight = 420;
constexpr int kTabHeight = 882;
constexpr int kTabRows = 2;

// Each tab and the one frame it holds.
struct TabPage {
    std::string_view tab_caption;
    forms::Frame Window::*frame;
    std::string_view frame_caption;
};

const std::array<TabPage, 12> tab_pages{{
    {"Longueurs et surfaces", &Window::Frame11, "Longueurs et surfaces"},
    {"volumes et débits", &Window::Frame18, "Volumes et débits"},
    {"Vitesses et temps", &Window::Frame28, "Vitesses et temps"},
    {"Masse et Accélérations", &Window::Frame38, "Masse et Accélérations"},
    {"Travail énergie", &Window::Frame46, "Travail  énergie"},
    {"énergie cinétique/Force", &Window::Frame33, "Forces"},
    {"Moment de force", &Window::Frame10, "Moment de force"},
    {"Puissance et Couple", &Window::Frame71, "puissance et couple"},
    {"Pressions", &Window::Frame47, "Pressions"},
    {"Viscosité", &Window::Frame74, "Viscosité"},
    {"Angles et vit. angulaires", &Window::Frame57, "Angles et vitesse Angulaire"},
    {"Température et Dilatation", &Window::Frame88, "Température"},
}};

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
    ClientHeight = kClientHeight;

    Timer1.OnTimer = [this] { Timer1_Timer(); };

    StatusBar1.place(nullptr, 0, kClientHeight - kStatusBarHeight, kClientWidth, kStatusBarHeight);
    StatusBar1.Font = forms::Font{.name = "Book Antiqua", .size = 14.25};
    using Style = forms::StatusBar::Style;
    StatusBar1.Panels = {
        {Style::Text, 200, "", ""},
        {Style::Date, 2000, "24.01.2007", ""},
        {Style::Text, 5000, "", ""},
        {Style::Time, 2000, "12:12", ""},
        {Style::Text, 1200, "nom", "user.xpm"},
    };

    const int tab_area_height = kClientHeight - kStatusBarHeight;
    SSTab1.place(nullptr, 0, 0, kClientWidth, tab_area_height);
    SSTab1.TabsPerRow = 6;
    SSTab1.TabHeight = kTabHeight;
    const int strip = kTabRows * kTabHeight;
    for (std::size_t i = 0; i < tab_pages.size(); ++i) {
        const TabPage& page = tab_pages[i];
        SSTab1.TabCaption.emplace_back(page.tab_caption);
        forms::Frame& frame = this->*page.frame;
        frame.place(&SSTab1, kMargin, strip + kMargin, kClientWidth - 2 * kMargin,
                    tab_area_height - strip - 2 * kMargin, static_cast<int>(i));
        frame.Caption = std::string(page.frame_caption);
        frame.BackColor = look::kTabFrame;
        frame.Font = forms::Font{.bold = true};
    }
    SSTab1.Tab = 3;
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

void Window::place_all(std::span<const Place> places)
{
    auto lookup = [this](std::string_view name) {
        forms::Control* control = find(name);
        if (!control)
            throw std::logic_error("layout names no control " + std::string(name));
        return control;
    };
    for (const Place& p : places) {
        forms::Control* control = lookup(p.control);
        control->place(lookup(p.container), p.left, p.top, p.width, p.height);
        switch (p.look) {
        case Look::input:
            control->BackColor = look::kInput;
            static_cast<forms::TextBox*>(control)->Text = "0";
            break;
        case Look::result:
        case Look::result_centred: {
            auto* box = static_cast<forms::TextBox*>(control);
            box->BackColor = look::kResult;
            box->Locked = true;
            box->Text = "0";
            if (p.look == Look::result_centred)
                box->Alignment = forms::Align::Center;
            break;
        }
        case Look::list:
            control->BackColor = look::kList;
            break;
        case Look::frame:
            control->BackColor = look::kInnerFrame;
            static_cast<forms::Frame*>(control)->Caption = std::string(p.caption);
            break;
        case Look::label:
            static_cast<forms::Label*>(control)->Caption = std::string(p.caption);
            break;
        case Look::button:
            button_caption(*control) = std::string(p.caption);
            // A check box or an option button takes the colour of the frame it sits on.
            if (control->kind() != forms::Kind::CommandButton)
                control->BackColor = control->container()->BackColor.get();
            break;
        case Look::picture:
            static_cast<forms::Image*>(control)->Picture = std::string(p.caption);
            break;
        }
    }
}

void Window::draw_all(std::span<const Stroke> strokes)
{
    constexpr int kPixel = 15; // a line is at least one pixel thick
    for (const Stroke& s : strokes) {
        forms::Control* control = find(s.line);
        forms::Control* container = find(s.container);
        if (!control || control->kind() != forms::Kind::Line || !container)
            throw std::logic_error("no line " + std::string(s.line) + " in " + std::string(s.container));
        auto* line = static_cast<forms::Line*>(control);
        line->X1 = s.x1;
        line->Y1 = s.y1;
        line->X2 = s.x2;
        line->Y2 = s.y2;
        line->BorderColor = s.colour;
        line->BorderWidth = s.width;
        line->place(container, std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(std::abs(s.x2 - s.x1), kPixel),
                    std::max(std::abs(s.y2 - s.y1), kPixel));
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
