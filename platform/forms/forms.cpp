/*
 * Control and form semantics: each Property write goes through a writer that stores the value,
 * tells the form's observer through changed() and may raise an event through Form::raise, which
 * runs handlers at once and counts how deeply they nest. Text box edits (typing, backspace,
 * delete, paste) all end in paste, which rewrites Text through its writer, so each edit gives one
 * Change. Focus moves go through Form::set_focus, which ignores controls that cannot hold the
 * focus. Option buttons that share a container pointer form one group, and selecting one clears
 * the others.
 */
#include "forms/forms.h"
#include "runtime/utf8.h"

#include <algorithm>
#include <stdexcept>

namespace forms {

namespace {

// Caret positions count characters, the text is stored as UTF-8.
using utf8::decode;
using utf8::encode;

// Labels, frames, images, lines, timers, status bars and tab controls never take the focus.
bool focusable_kind(Kind kind)
{
    switch (kind) {
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- Control ----

Control::Control(Form& form, std::string name, Kind kind)
    : Left(0, store_and_notify<int>()),
      Top(0, store_and_notify<int>()),
      Width(0, store_and_notify<int>()),
      Height(0, store_and_notify<int>()),
      Enabled(true, store_and_notify<bool>()),
      Visible(true, store_and_notify<bool>()),
      BackColor(screen::kButtonFace, store_and_notify<Colour>()),
      ForeColor(screen::kButtonText, store_and_notify<Colour>()),
      Font(forms::Font{}, store_and_notify<forms::Font>()),
      form_(form),
      name_(std::move(name)),
      kind_(kind)
{
    // The form keeps only this pointer, in creation order, and find() and the option-button group
    // scan walk that list.
    form_.add(this);
}

void Control::place(Control* container, int left, int top, int width, int height, int tab)
{
    // The tab is checked against the tab control's captions before anything is stored, so a throw
    // leaves the old placement: with 3 captions tabs 0 to 2 pass and 3 throws.
    if (container && container->kind() == Kind::TabControl) {
        size_t tabs = static_cast<TabControl*>(container)->TabCaption.size();
        if (tab < 0 || static_cast<size_t>(tab) >= tabs)
            throw std::out_of_range(name_ + ": no tab " + std::to_string(tab) + " on " + container->name() +
                                    " (it has " + std::to_string(tabs) + ")");
    } else if (tab != -1) {
        throw std::out_of_range(name_ + ": tab " + std::to_string(tab) + " but no tab control to hold it");
    }
    container_ = container;
    tab_ = tab;
    // Each write goes through store_and_notify, so the observer hears up to four control_changed
    // calls.
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

bool Control::can_focus() const
{
    if (!focusable_kind(kind_) || !Enabled.get() || !Visible.get())
        return false;
    return true;
}

void Control::SetFocus()
{
    form_.set_focus(this);
}

void Control::changed()
{
    if (form_.observer())
        form_.observer()->control_changed(*this);
}

// ---- TextBox ----

TextBox::TextBox(Form& form, std::string name)
    : Control(form, std::move(name), Kind::TextBox),
      Text("",
           [this](std::string& stored, const std::string& value) {
               // An equal text returns before any notify or Change; Locked is not checked here, so
               // code may still rewrite a locked box.
               if (stored == value)
                   return;
               stored = value;
               // The caret is clamped to the new length in characters and the selection dropped: a
               // caret at 5 becomes 3 when the text becomes "abc".
               int length = static_cast<int>(decode(stored).size());
               SelStart = std::min(SelStart, length);
               SelLength = 0;
               changed();
               this->form().raise(Change);
           }),
      Locked(false, store_and_notify<bool>()),
      Alignment(Align::Left, store_and_notify<Align>())
{
    BackColor = screen::kWindowBackground;
    ForeColor = screen::kWindowText;
}

void TextBox::select(int start, int length)
{
    int size = static_cast<int>(decode(Text.get()).size());
    // Both values are clamped to the text: with 4 characters, select(2, 10) gives SelStart 2,
    // SelLength 2.
    SelStart = std::clamp(start, 0, size);
    SelLength = std::clamp(length, 0, size - SelStart);
}

void TextBox::select_all()
{
    select(0, static_cast<int>(decode(Text.get()).size()));
}

void TextBox::type(std::string_view utf8)
{
    for (char32_t ch : decode(utf8)) {
        // Checked for every character, since a KeyPress handler may lock or disable the box
        // partway through the string.
        if (Locked.get() || !Enabled.get())
            return;
        // The int16 cast turns code points from 0x8000 up negative, so key < 0 counts as printable
        // and the uint16 cast below restores them; characters past U+FFFF become U+FFFD.
        std::int16_t key = static_cast<std::int16_t>(ch < 0x10000 ? ch : 0xFFFD);
        // The handler gets key by reference and may change it; setting it to 0 makes both branches
        // below skip it.
        if (KeyPress)
            form().raise([&] { KeyPress(key); });
        if (key == kBackspaceKey)
            erase_before_caret();
        else if (key >= 32 || key < 0)
            paste(encode(std::u32string(1, static_cast<char32_t>(static_cast<std::uint16_t>(key)))));
        // 0 drops the key; other control keys (Enter, ...) insert nothing in a one-line box.
    }
}

void TextBox::paste(std::string_view utf8)
{
    if (Locked.get() || !Enabled.get())
        return;
    std::u32string text = decode(Text.get());
    std::u32string insert = decode(utf8);
    // SelStart and SelLength are public and may be stale, so they are clamped before the replace.
    select(SelStart, SelLength);
    text.replace(static_cast<size_t>(SelStart), static_cast<size_t>(SelLength), insert);
    int caret = SelStart + static_cast<int>(insert.size());
    SelLength = 0;
    // The caret is set before Text is written so the writer's clamp keeps it and a Change handler
    // sees it after the insertion: "abcd" with 1..2 selected and "X" pasted gives "aXd", caret 2.
    SelStart = caret;
    Text = encode(text);
    // Clamps again in case the Change handler rewrote Text.
    select(caret, 0);
}

void TextBox::backspace()
{
    // Sent as typed character 8 so KeyPress runs before the erase.
    type(std::string(1, static_cast<char>(kBackspaceKey)));
}

void TextBox::erase_before_caret()
{
    select(SelStart, SelLength);
    if (SelLength == 0) {
        if (SelStart == 0)
            return;
        // With no selection the character before the caret is selected: caret 3 selects (2, 1),
        // and the paste leaves the caret at 2.
        select(SelStart - 1, 1);
    }
    paste("");
}

void TextBox::del()
{
    // Unlike backspace, delete does not go through type, so no KeyPress is raised.
    if (Locked.get() || !Enabled.get())
        return;
    select(SelStart, SelLength);
    if (SelLength == 0) {
        int size = static_cast<int>(decode(Text.get()).size());
        if (SelStart >= size)
            return;
        select(SelStart, 1);
    }
    paste("");
}

// ---- ComboBox ----

ComboBox::ComboBox(Form& form, std::string name)
    : Control(form, std::move(name), Kind::ComboBox),
      ListIndex(-1, [this](int& stored, const int& value) {
          // No comparison and no range check: the same index raises Click again, and text()
          // returns empty for an index outside List.
          stored = value;
          changed();
          this->form().raise(Click);
      })
{
    BackColor = screen::kWindowBackground;
    ForeColor = screen::kWindowText;
}

void ComboBox::pick(int index)
{
    if (!Enabled.get())
        return;
    // The focus moves first, so LostFocus and GotFocus run before Click.
    form().set_focus(this);
    ListIndex = index;
}

std::string ComboBox::text() const
{
    int i = ListIndex.get();
    return i >= 0 && i < static_cast<int>(List.size()) ? List[static_cast<size_t>(i)] : std::string();
}

// ---- CheckBox ----

CheckBox::CheckBox(Form& form, std::string name)
    : Control(form, std::move(name), Kind::CheckBox),
      Caption("", store_and_notify<std::string>()),
      Value(0, [this](int& stored, const int& value) {
          if (stored == value)
              return;
          stored = value;
          changed();
          this->form().raise(Click);
      })
{}

void CheckBox::click()
{
    if (!Enabled.get())
        return;
    form().set_focus(this);
    // Any nonzero Value toggles to 0.
    Value = Value.get() == 0 ? 1 : 0;
}

// ---- OptionButton ----

OptionButton::OptionButton(Form& form, std::string name)
    : Control(form, std::move(name), Kind::OptionButton),
      Caption("", store_and_notify<std::string>()),
      Value(false, [this](bool& stored, const bool& value) {
          bool was = stored;
          stored = value;
          if (value) {
              for (Control* c : this->form().controls()) {
                  // Groups are matched by container pointer; buttons placed on the form (null
                  // container) form one group.
                  if (c != this && c->kind() == Kind::OptionButton && c->container() == container()) {
                      auto* other = static_cast<OptionButton*>(c);
                      if (other->Value.get())
                          other->Value = false;
                  }
              }
          }
          if (was != value)
              changed();
          // Click only on a change from false to true; setting an already selected button clears
          // its siblings again, silently.
          if (value && !was)
              this->form().raise(Click);
      })
{}

void OptionButton::click()
{
    if (!Enabled.get())
        return;
    form().set_focus(this);
    Value = true;
}

// ---- Label, Frame, Image, Line, CommandButton ----

Label::Label(Form& form, std::string name)
    : Control(form, std::move(name), Kind::Label),
      Caption("", store_and_notify<std::string>()),
      Alignment(Align::Left, store_and_notify<Align>())
{}

Frame::Frame(Form& form, std::string name)
    : Control(form, std::move(name), Kind::Frame),
      Caption("", store_and_notify<std::string>()),
      Heads({}, store_and_notify<std::vector<std::string>>())
{}

Image::Image(Form& form, std::string name)
    : Control(form, std::move(name), Kind::Image),
      Picture("", store_and_notify<std::string>())
{}

Line::Line(Form& form, std::string name) : Control(form, std::move(name), Kind::Line)
{}

CommandButton::CommandButton(Form& form, std::string name)
    : Control(form, std::move(name), Kind::CommandButton),
      Caption("", store_and_notify<std::string>()),
      Picture("", store_and_notify<std::string>())
{}

void CommandButton::click()
{
    if (!Enabled.get())
        return;
    form().set_focus(this);
    form().raise(Click);
}

// ---- Timer ----

Timer::Timer(Form& form, std::string name, int interval_ms)
    : Control(form, std::move(name), Kind::Timer),
      Interval(interval_ms)
{}

void Timer::tick()
{
    // Nothing here measures time; the caller decides when an interval has elapsed.
    if (Enabled.get() && Interval > 0)
        form().raise(OnTimer);
}

// ---- StatusBar ----

StatusBar::StatusBar(Form& form, std::string name) : Control(form, std::move(name), Kind::StatusBar)
{}

void StatusBar::set_panel_text(int panel, std::string text)
{
    // Panels count from 1: panel 1 is Panels[0].
    if (panel < 1 || panel > static_cast<int>(Panels.size()))
        throw std::out_of_range(name() + " has no panel " + std::to_string(panel));
    Panels[static_cast<size_t>(panel - 1)].text = std::move(text);
    changed();
}

// ---- TabControl ----

TabControl::TabControl(Form& form, std::string name)
    : Control(form, std::move(name), Kind::TabControl),
      Tab(0, store_and_notify<int>())
{}

int TabControl::rows() const
{
    // A TabsPerRow of 0 or less counts as 1.
    const int per_row = std::max(1, TabsPerRow);
    const int count = static_cast<int>(TabCaption.size());
    // Rounds up: 7 captions at 6 per row give 2 rows; no captions still give 1.
    return std::max(1, (count + per_row - 1) / per_row);
}

// ---- Form ----

Form::Form(std::string name)
    : Caption("",
              [this](std::string& stored, const std::string& value) {
                  // Every caption write notifies, even an unchanged one, and raises no handler.
                  stored = value;
                  if (observer_)
                      observer_->form_changed(*this);
              }),
      name_(std::move(name))
{}

Control* Form::find(std::string_view name) const
{
    for (Control* c : controls_)
        if (c->name() == name)
            return c;
    return nullptr;
}

void Form::set_focus(Control* control)
{
    // Moving to the focused control or to one that cannot hold the focus does nothing; null clears
    // the focus and raises only LostFocus.
    if (control == focus_ || (control && !control->can_focus()))
        return;
    Control* old = focus_;
    focus_ = control;
    if (old)
        raise(old->LostFocus);
    // A LostFocus handler may move the focus elsewhere; GotFocus then runs only for the control
    // that still holds it.
    if (control && focus_ == control)
        raise(control->GotFocus);
    if (observer_ && control)
        observer_->control_changed(*control);
}

std::int16_t Form::MsgBox(const std::string& prompt, int buttons, std::string box_title)
{
    if (box_title.empty())
        box_title = title;
    if (messages_)
        return messages_->show(prompt, buttons, box_title);
    // With no service the prompt is recorded for shown_messages() and the answer is 1.
    shown_.push_back(prompt);
    return 1;
}

void Form::load()
{
    raise([this] { Form_Load(); });
}

void Form::raise(const std::function<void()>& handler)
{
    if (!handler)
        return;
    // The destructor lowers the count even when the handler throws, so nesting() stays balanced.
    struct Level {
        int& nesting;
        ~Level() { --nesting; }
    } level{++nesting_};
    deepest_nesting_ = std::max(deepest_nesting_, nesting_);
    handler();
}

} // namespace forms
