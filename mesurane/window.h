// The window-level part of Formconvert: the state every tab shares, the
// top-level controls and the tabs the parts declare, numeric entry, and the
// layout services the tabs are built with. Each tab domain is a part of its own
// (longueurs.h, temps.h, ...) built on this; formconvert.h puts them together.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "forms/forms.h"
#include "runtime/runtime.h"

// The maker's web address shown in the advertising caption.
inline constexpr std::string_view kMakerWebAddress = "www.dorvane.fr";

inline constexpr std::string_view kWindowCaption = "Mesurane de données physiques";

// Design colours of the domain controls.
namespace look {
constexpr forms::Colour kInput = 0xFFFF00;
constexpr forms::Colour kInputLight = 0xFFFF80;
constexpr forms::Colour kResult = 0xFFC0C0;
constexpr forms::Colour kList = 0xC0C0C0;
constexpr forms::Colour kTabFrame = 0xC0C0C0;
constexpr forms::Colour kInnerFrame = 0xE0E0E0;
} // namespace look

// Measures the tabs share, in twips: controls keep a margin from their
// frame's left edge, an inner frame spans its tab frame's width below the
// caption, and a box or list is one row high.
namespace layout {
constexpr int kMargin = 120;
constexpr int kFirstFrameTop = 480;
constexpr int kInnerWidth = 10110;
constexpr int kRowHeight = 420;
// A converter on two rows: the given value and its unit, then the result and its unit.
constexpr int kGivenTop = 400;
constexpr int kResultTop = 960;
constexpr int kConverterHeight = 1560;
constexpr int kBoxWidth = 2600;
constexpr int kListLeft = 2840;
constexpr int kListWidth = 5200;
// A frame inside an inner frame spans it within the margins.
constexpr int kNestedWidth = kInnerWidth - 2 * kMargin;
} // namespace layout

// The key filters of the input boxes: separator mapping (S), and
// incomplete-entry tracking with the comma test (I) or the point-or-comma test (IP).
enum class KeyFilter { S, I, IP };

// The key codes of the decimal separators and of the digit 0.
namespace keys {
constexpr std::int16_t kComma = 44;
constexpr std::int16_t kPoint = 46;
constexpr std::int16_t kZero = 48;
} // namespace keys

class Window;

// A state field the scenario driver reads by name.
using FieldRef = std::variant<const std::int16_t*, const std::string*, const rt::Single*, const rt::Double*>;

// A state field of the window, known to the driver under its own name from
// the moment it exists. A 32-bit or 64-bit number or a text is used as one;
// an integer converts to and from its value.
template <class T>
class Field : public T {
public:
    Field(Window& form, std::string_view name);
    Field(const Field&) = delete;
    Field& operator=(const T& value)
    {
        T::operator=(value);
        return *this;
    }
};

template <class T>
requires std::is_integral_v<T>
class Field<T> {
public:
    Field(Window& form, std::string_view name);
    Field(const Field&) = delete;
    operator T() const { return value_; }
    Field& operator=(T value)
    {
        value_ = value;
        return *this;
    }

private:
    T value_ = 0;
};

// What the window's members register while they are built: the state fields
// by name, and the frame of each tab declared so far, in the order of the
// tabs. A base of the window, so that it exists before any of its members.
class WindowRegisters {
protected:
    std::map<std::string, FieldRef, std::less<>> fields_;
    std::vector<forms::Frame*> tab_frames_;
};

class Window : public forms::Form, private WindowRegisters {
public:
    Window();

    // ---- the driver's view of the state fields ----
    void expose(std::string_view name, FieldRef field);
    // The named field, or nullptr when the window has none of that name.
    const FieldRef* field(std::string_view name) const;

private:
    // The tab control, its pages' frames under its rows of tabs, the status
    // bar under it and the window's height, for the tabs declared so far.
    void lay_out_tabs();

public:
    // ---- window-level state ----
    Field<std::string> sep_decimal{*this, "sep_decimal"};
    Field<std::string> sep_autre{*this, "sep_autre"};
    Field<std::int16_t> code_sep_autre{*this, "code_sep_autre"};
    Field<std::int16_t> code_sep_decimal{*this, "code_sep_decimal"};
    Field<std::string> nom_utilisateur{*this, "nom_utilisateur"};
    Field<std::int16_t> compteur_titre{*this, "compteur_titre"};

    // ---- numeric entry, shared by every tab ----
    Field<std::int16_t> saisie_incomplete{*this, "saisie_incomplete"}; // Boolean: -1 true, 0 false
    Field<std::int16_t> reponse{*this, "reponse"};
    Field<std::int16_t> index_liste{*this, "index_liste"};

    // ---- top-level controls ----
    forms::Timer Timer1{*this, "Timer1", 1000};
    forms::StatusBar StatusBar1{*this, "StatusBar1"};
    forms::TabControl SSTab1{*this, "SSTab1"};

    // ---- tabs ----
    // A tab of the window: its caption on the strip and the frame that fills
    // its page, with that frame's caption. A part declares each of its tabs as
    // a member right after the frame; the tabs take the strip in the order the
    // window builds them. Every page's frame lies under as many rows of tabs
    // as the strip has (forms::TabControl::rows) and keeps its size: the
    // window grows by a row of tabs when the strip takes one.
    class Tab {
    public:
        Tab(Window& form, std::string_view caption, forms::Frame& frame, std::string_view frame_caption);
        Tab(const Tab&) = delete;
        Tab& operator=(const Tab&) = delete;
        // Its place on the strip (SSTab1.Tab shows it) and the frame of its page.
        int index() const { return index_; }
        const forms::Frame& frame() const { return frame_; }

    private:
        int index_;
        const forms::Frame& frame_;
    };

    // ---- window ----
    std::string GetLocale(std::int32_t TypeLocal);
    void Timer1_Timer();

    // ---- numeric entry ----
    // The KeyPress handler of `filter` for `box`.
    std::function<void(std::int16_t&)> key_filter(KeyFilter filter, forms::TextBox& box);
    // Gives each of `boxes` the KeyPress handler of `filter`.
    void filter_keys(KeyFilter filter, std::initializer_list<forms::TextBox*> boxes);

    // A field that a box's text is parsed into, at the field's own width.
    class EntryField {
    public:
        EntryField(rt::Single& field) : single_(&field) {}
        EntryField(rt::Double& field) : double_(&field) {}
        void parse(std::string_view text) const;

    private:
        rt::Single* single_ = nullptr;
        rt::Double* double_ = nullptr;
    };

    // What a box's range rule decides for the value just parsed.
    enum class Range { compute, nothing, reject };
    // The common range rules: a negative value refused (not_negative); 0
    // computing nothing (non_zero); both (positive).
    static Range not_negative(rt::Double value) { return value < 0 ? Range::reject : Range::compute; }
    static Range non_zero(rt::Double value) { return value == 0 ? Range::nothing : Range::compute; }
    static Range positive(rt::Double value) { return value == 0 ? Range::nothing : not_negative(value); }

    // The particulars of one box's checked entry.
    struct Entry {
        forms::TextBox& box;
        EntryField field;
        std::string_view message;            // the failure path's message
        std::function<bool()> guard = {};    // false: the handler does nothing at all
        std::function<Range()> range = {};   // after the parse
        std::string_view range_message = {}; // when the range rule's message differs
        std::function<void()> compute = {};
        std::function<void()> reset = {}; // the box back to "0" (by default only the box)
    };

    // Checked entry: guard, parse, range rule, computation, and the failure
    // path that shows the box's message and puts the box back to "0".
    void checked_entry(const Entry& entry);
    // A modal message with an OK button only and the program's title.
    void message(std::string_view prompt);

    // The first steps of every list's handler: index_liste := the list's
    // ListIndex, then take(row) with that row of the table; an index outside
    // the table takes nothing.
    template <class Table, class Take>
    void select_row(const forms::ComboBox& list, const Table& table, Take take)
    {
        index_liste = static_cast<std::int16_t>(list.ListIndex.get());
        if (index_liste >= 0 && index_liste < static_cast<int>(table.size()))
            take(table[static_cast<std::size_t>(index_liste)]);
    }

    // The same for a unit list: the coefficient := value(row), or left as it
    // is for an index outside the table.
    template <class Table, class Coefficient, class Value>
    void select_unit(const forms::ComboBox& list, const Table& table, Coefficient& coefficient, Value value)
    {
        select_row(list, table, [&](const auto& row) { coefficient = std::invoke(value, row); });
    }

    // ---- layout ----
    // How a control looks at design time.
    enum class Look {
        input,          // 0xFFFF00, text "0"
        result,         // 0xFFC0C0, locked, text "0"
        result_centred, // the same, centred
        list,           // 0xC0C0C0 drop-down list
        frame,          // inner frame, 0xE0E0E0
        label,          // caption only: what lies under the label shows round its text
        label_opaque,   // caption on a ground of the label's back colour (button face unless set)
        button,         // check box, option button or command button, with its caption;
                        // a check box or option button in its frame's colour
        picture,        // an image showing the picture named by the caption
    };
    // One control of a tab: its container, look, box in twips and caption. A
    // frame whose caption heads the columns of its first row of boxes declares
    // those heads too, one per box from left to right, each as the caption
    // words it stands for.
    struct Place {
        forms::Control& control;
        forms::Frame& container;
        Look look;
        int left, top, width, height;
        std::string_view caption = {};
        std::span<const std::string_view> heads = {};
    };
    // Places each control in its container and gives it its design look; a
    // look the control's kind cannot take is a fault of the layout
    // (std::logic_error).
    void place_all(std::span<const Place> places);

    // One line of a figure: its container, its two ends in twips, its colour
    // and its width in pixels.
    struct Stroke {
        forms::Line& line;
        forms::Frame& container;
        int x1, y1, x2, y2;
        forms::Colour colour = 0;
        int width = 1;
    };
    // Draws each line between its ends; its box is the rectangle they span.
    void draw_all(std::span<const Stroke> strokes);
};

template <class T>
Field<T>::Field(Window& form, std::string_view name)
{
    form.expose(name, static_cast<const T*>(this));
}

template <class T>
requires std::is_integral_v<T> Field<T>::Field(Window& form, std::string_view name)
{
    form.expose(name, &value_);
}
