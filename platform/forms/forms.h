// The form toolkit: a window (`Form`) that owns named controls, with the event
// semantics the handlers rely on. It knows nothing of Qt: a view (the real
// window, or the scenario driver) watches the model through `Observer` and
// feeds user actions back through the controls' user-action methods.
//
// Semantics:
// - writing a text box's Text raises Change only when the text really changes,
//   also on a locked box; a typed character goes through KeyPress first (the
//   handler may change the code, 0 drops it), is inserted at the caret, then
//   Change is raised;
// - writing a list's ListIndex raises Click inside the write, even for the same index;
// - writing a check box's Value raises Click only when the value changes;
//   a user's click moves the focus to the check box first, then toggles it;
// - focus moves raise LostFocus of the old control, then GotFocus of the new one;
// - handlers run nested and synchronously; nothing is queued;
// - a modal message box returns 1 (OK) unless a view answers otherwise.
#pragma once

#include "screen/screen.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// 0xBBGGRR, or a system-colour reference (screen/screen.h).
using screen::Colour;

struct Font {
    std::string name = "MS Sans Serif";
    double size = 12; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class Kind {
    TextBox,
    ComboBox,
    CheckBox,
    OptionButton,
    Label,
    Frame,
    Image,
    Line,
    CommandButton,
    Timer,
    StatusBar,
    TabControl,
};

enum class Align { Left = 0, Right = 1, Center = 2 };

class Control;
class Form;

// A property whose writes run its control's semantics (store, notify the view,
// raise the control's event as the toolkit does).
template <class T>
class Property {
public:
    using Writer = std::function<void(T& stored, const T& value)>;

    Property(T initial, Writer writer) : value_(std::move(initial)), writer_(std::move(writer)) {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    Property& operator=(const T& value)
    {
        writer_(value_, value);
        return *this;
    }
    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    friend bool operator==(const Property& p, const T& v) { return p.value_ == v; }

private:
    T value_;
    Writer writer_;
};

// What a view is told: a control's visible state changed, or the form's caption.
class Observer {
public:
    virtual void control_changed(Control& control) = 0;
    virtual void form_changed(Form& form) = 0;

protected:
    ~Observer() = default;
};

// The modal message box service. The default one (no view) records the prompt
// and answers 1 (OK).
class MessageService {
public:
    virtual std::int16_t show(const std::string& prompt, int buttons, const std::string& title) = 0;

protected:
    ~MessageService() = default;
};

class Control {
public:
    Control(Form& form, std::string name, Kind kind);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    Form& form() const { return form_; }

    // Placement: the container (a frame or the tab control; null for the form),
    // the tab (one of the tab control's tabs when the container is a tab
    // control, else -1) and the box in twips, relative to the container.
    // Throws std::out_of_range for a tab that is not there.
    void place(Control* container, int left, int top, int width, int height, int tab = -1);
    Control* container() const { return container_; }
    int tab() const { return tab_; }

    Property<int> Left;
    Property<int> Top;
    Property<int> Width;
    Property<int> Height;
    Property<bool> Enabled;
    Property<bool> Visible;
    Property<Colour> BackColor;
    Property<Colour> ForeColor;
    Property<forms::Font> Font;

    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // Whether the control can hold the focus (visible, enabled, of a focusable kind).
    bool can_focus() const;
    void SetFocus();

protected:
    // Tells the form's observer that this control's state changed.
    void changed();
    template <class T>
    typename Property<T>::Writer store_and_notify()
    {
        return [this](T& stored, const T& value) {
            stored = value;
            changed();
        };
    }

private:
    Form& form_;
    std::string name_;
    Kind kind_;
    Control* container_ = nullptr;
    int tab_ = -1;
};

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name);

    Property<std::string> Text; // Change after every real change
    Property<bool> Locked;
    Property<Align> Alignment;

    std::function<void(std::int16_t& KeyAscii)> KeyPress;
    std::function<void()> Change;

    // Caret and selection, in characters.
    int SelStart = 0;
    int SelLength = 0;

    // User actions (ignored on a locked or disabled box).
    // Each character, control keys included: KeyPress, then the insertion
    // (Backspace erases, other control keys insert nothing), then Change.
    void type(std::string_view utf8);
    void backspace();                  // the Backspace key: KeyPress(8), then the erase
    void del();                        // deletes the selection or the character after the caret
    void paste(std::string_view utf8); // replaces the selection, one Change
    void select(int start, int length);
    void select_all();

    static constexpr std::int16_t kBackspaceKey = 8;
    static constexpr std::int16_t kEscapeKey = 27;

private:
    void erase_before_caret(); // the selection, or the character before the caret
};

class ComboBox : public Control {
public:
    ComboBox(Form& form, std::string name);

    std::vector<std::string> List; // item texts
    Property<int> ListIndex;       // -1 none; a write raises Click, also for the same index

    std::function<void()> Click;

    // The user picks an item: the list takes the focus, then ListIndex := index.
    void pick(int index);
    std::string text() const; // the selected item's text, empty when none
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name);

    Property<std::string> Caption;
    Property<int> Value; // 0 or 1; a different value raises Click

    std::function<void()> Click;

    void click(); // the user: focus first, then toggle
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, std::string name);

    Property<std::string> Caption;
    Property<bool> Value; // true selects it and clears the others of its container; Click when selected

    std::function<void()> Click;

    void click(); // the user: focus first, then select
};

class Label : public Control {
public:
    Label(Form& form, std::string name);

    Property<std::string> Caption;
    Property<Align> Alignment;
    bool Transparent = false;
    bool WordWrap = true;
    bool VerticalCentre = false; // the text centred between the box's top and bottom, else at its top
};

class Frame : public Control {
public:
    Frame(Form& form, std::string name);

    Property<std::string> Caption;
    // Heads of the columns of the frame's first row of boxes, one per box from
    // left to right, shown over them in place of the caption; none for a frame
    // that shows its caption.
    Property<std::vector<std::string>> Heads;
};

class Image : public Control {
public:
    Image(Form& form, std::string name);

    Property<std::string> Picture; // resource path of the stored picture, at its natural size, clipped
};

class Line : public Control {
public:
    Line(Form& form, std::string name);

    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // twips, relative to the container
    Colour BorderColor = 0;
    int BorderWidth = 1;
};

class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name);

    Property<std::string> Caption;
    Property<std::string> Picture; // resource path of a picture shown with the caption, empty for none
    std::function<void()> Click;

    void click(); // the user: focus first, then Click
};

class Timer : public Control {
public:
    Timer(Form& form, std::string name, int interval_ms);

    int Interval;
    std::function<void()> OnTimer;

    void tick(); // one interval elapsed (only while enabled)
};

class StatusBar : public Control {
public:
    enum class Style { Text, Date, Time };
    struct Panel {
        Style style = Style::Text;
        int width = 0; // twips
        std::string text;
        std::string picture; // resource path, empty for none
    };

    StatusBar(Form& form, std::string name);

    std::vector<Panel> Panels; // index 0 is panel 1
    // Panel counted from 1; throws std::out_of_range for a panel that is not there.
    void set_panel_text(int panel, std::string text);
};

class TabControl : public Control {
public:
    TabControl(Form& form, std::string name);

    std::vector<std::string> TabCaption;
    int TabsPerRow = 6;
    int TabHeight = 0; // twips
    Property<int> Tab; // the tab shown; switching tabs runs no handler

    // The rows of tabs the strip takes: TabsPerRow to a row, at least one.
    int rows() const;
};

class Form {
public:
    explicit Form(std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    const std::string& name() const { return name_; }

    Property<std::string> Caption;
    int ClientWidth = 0;  // twips
    int ClientHeight = 0; // twips
    std::string icon;     // resource path
    std::string title;    // the program's title, default title of message boxes

    // Controls in creation order; lookup by exact name.
    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(std::string_view name) const;

    // Focus.
    Control* focused() const { return focus_; }
    void set_focus(Control* control);

    // Modal message box (buttons 0 = OK only); title defaults to `title`.
    std::int16_t MsgBox(const std::string& prompt, int buttons = 0, std::string box_title = "");
    void set_message_service(MessageService* service) { messages_ = service; }
    // Prompts shown while no view answered (the default service), oldest first.
    std::vector<std::string>& shown_messages() { return shown_; }

    void set_observer(Observer* observer) { observer_ = observer; }
    Observer* observer() const { return observer_; }

    // Raised once by the toolkit after the window and its controls exist.
    void load();
    virtual void Form_Load() {}

    // Runs an event handler (when there is one), counting how deep handlers
    // run inside one another: nesting() inside a handler is at least 1, and
    // deepest_nesting() the most seen since the form was built.
    void raise(const std::function<void()>& handler);
    int nesting() const { return nesting_; }
    int deepest_nesting() const { return deepest_nesting_; }

private:
    friend class Control;
    void add(Control* control) { controls_.push_back(control); }

    std::string name_;
    std::vector<Control*> controls_;
    Control* focus_ = nullptr;
    MessageService* messages_ = nullptr;
    Observer* observer_ = nullptr;
    std::vector<std::string> shown_;
    int nesting_ = 0;
    int deepest_nesting_ = 0;
};

} // namespace forms
