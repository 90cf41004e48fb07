// Numeric entry shared by every tab: the key filters of the input boxes,
// checked entry of a box's text, and the message boxes.
#include <string>

#include "mesurane/window.h"

using namespace keys;

// Each box gets its own KeyPress handler, built by key_filter with the same filter.
void Window::filter_keys(KeyFilter filter, std::initializer_list<forms::TextBox*> boxes)
{
    for (forms::TextBox* box : boxes)
        box->KeyPress = key_filter(filter, *box);
}

std::function<void(std::int16_t&)> Window::key_filter(KeyFilter filter, forms::TextBox& box)
{
    // The other separator key is swapped for the decimal one, so either key types the same
    // separator.
    auto separator_mapping = [this](std::int16_t& KeyAscii) {
        if (KeyAscii == code_sep_autre)
            KeyAscii = code_sep_decimal;
    };
    // Filter S only swaps the separator and never touches saisie_incomplete.
    if (filter == KeyFilter::S)
        return separator_mapping;

    // With IP, a '.' already in the text also counts as a typed separator, besides a ','.
    const bool point_or_comma = filter == KeyFilter::IP;
    return [this, &box, point_or_comma, separator_mapping](std::int16_t& KeyAscii) {
        const std::string& text = box.Text.get();
        bool after_separator =
            text.find(',') != std::string::npos || (point_or_comma && text.find('.') != std::string::npos);
        // A zero typed while a number is still open, or after its separator, keeps
        // saisie_incomplete at -1 so computations wait: after "2,5" a "0" recomputes nothing until
        // another key closes the number.
        if (KeyAscii == kZero && (saisie_incomplete != 0 || after_separator)) {
            saisie_incomplete = -1;
            return;
        }
        separator_mapping(KeyAscii);
        // Any other key sets -1 when it is a point or comma, leaving the number open, and 0
        // otherwise.
        saisie_incomplete = (KeyAscii == kPoint || KeyAscii == kComma) ? -1 : 0;
    };
}

void Window::EntryField::parse(std::string_view text) const
{
    if (single_)
        *single_ = rt::to_single(text);
    else
        *double_ = rt::to_double(text);
}

void Window::message(std::string_view prompt)
{
    reponse = MsgBox(std::string(prompt), 0);
}

void Window::checked_entry(const Entry& entry)
{
    auto reset = [&entry] {
        if (entry.reset)
            entry.reset();
        else
            entry.box.Text = "0";
    };
    rt::on_error(
        [&] {
            if (entry.guard && !entry.guard())
                return;
            entry.field.parse(entry.box.Text.get());
            // With no range rule the value is computed at once.
            switch (entry.range ? entry.range() : Range::compute) {
            case Range::nothing:
                return;
            case Range::reject:
                message(entry.range_message.empty() ? entry.message : entry.range_message);
                reset();
                return;
            case Range::compute:
                if (entry.compute)
                    entry.compute();
                return;
            }
        },
        [&](const rt::Failure&) {
            // A text that cannot be parsed shows the entry's message, and the box is reset.
            message(entry.message);
            reset();
        });
}
