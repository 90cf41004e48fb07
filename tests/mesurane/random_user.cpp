/*
 * Implements the random user. all_of sorts a form's controls into target lists by kind, and the
 * constructor sums the weights of the acts. watch_handlers wraps the targets' Change and Click
 * handlers so that each run is counted and checked against kNestingLimit. act draws one weighted
 * act, performs it on a randomly picked target, then checks that no handler is left running. All
 * choices come from one mt19937 seeded in the constructor, so equal seeds, targets, mix and keys
 * give the same actions.
 */
#include "tests/mesurane/random_user.h"

#include <algorithm>

namespace random_user {

Targets Targets::all_of(forms::Form& form)
{
    Targets targets;
    // Every control becomes focusable; the switch adds it to at most one other list, and kinds not
    // named there stay only focusable.
    for (forms::Control* c : form.controls()) {
        targets.focusables.push_back(c);
        switch (c->kind()) {
        case forms::Kind::TextBox:
            targets.boxes.push_back(static_cast<forms::TextBox*>(c));
            break;
        case forms::Kind::ComboBox:
            targets.lists.push_back(static_cast<forms::ComboBox*>(c));
            break;
        case forms::Kind::CheckBox:
        case forms::Kind::OptionButton:
        case forms::Kind::CommandButton:
            targets.clickables.push_back(c);
            break;
        case forms::Kind::Timer:
            targets.timers.push_back(static_cast<forms::Timer*>(c));
            break;
        default:
            break;
        }
    }
    return targets;
}

RandomUser::RandomUser(forms::Form& form, Targets targets, std::vector<std::pair<Act, int>> mix, std::string keys,
                       char separator, unsigned seed)
    : form_(form),
      targets_(std::move(targets)),
      mix_(std::move(mix)),
      keys_(std::move(keys)),
      separator_(separator),
      random_(seed)
{
    // total_weight_ is the range act draws from: the pressure test's mix 2+1+1+1+1+2 gives 8.
    for (const auto& [act, weight] : mix_)
        total_weight_ += weight;
}

int RandomUser::below(int n)
{
    // n must be positive; below(1) is always 0.
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

template <class T>
T* RandomUser::pick(const std::vector<T*>& from)
{
    // An empty list yields nullptr, which every case of act checks, so an act without targets does
    // nothing and reports an empty string.
    return from.empty() ? nullptr : from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
}

// A number as a user may type or paste it: a sign, digits, a separator, an exponent.
std::string RandomUser::number()
{
    // One time in four a leading minus; each digit group has 1 to 9 digits, three times in four a
    // fraction follows, and one time in four an exponent from -12 to 12 (below(25) - 12), e.g.
    // "-37.05e-4".
    std::string text = below(4) == 0 ? "-" : "";
    auto digits = [&] {
        for (int n = 1 + below(9); n > 0; --n)
            text += static_cast<char>('0' + below(10));
    };
    digits();
    if (below(4) != 0) {
        text += separator_;
        digits();
    }
    if (below(4) == 0)
        text += "e" + std::to_string(below(25) - 12);
    return text;
}

void RandomUser::watch(std::function<void()>& handler)
{
    if (!handler)
        return;
    // The wrapper holds a copy of the old handler and checks the form's nesting before running it,
    // so a runaway chain throws before it goes deeper; deepest records the nesting at entry.
    handler = [this, inner = handler] {
        if (form_.nesting() > kNestingLimit)
            throw RunawayHandlers("the handlers nest without end");
        deepest = std::max(deepest, form_.nesting());
        ++runs;
        inner();
    };
}

void RandomUser::watch_handlers()
{
    for (forms::TextBox* box : targets_.boxes)
        watch(box->Change);
    for (forms::ComboBox* list : targets_.lists)
        watch(list->Click);
    // all_of puts only check boxes, options and buttons here; any other kind reaches the
    // CommandButton cast.
    for (forms::Control* c : targets_.clickables) {
        switch (c->kind()) {
        case forms::Kind::CheckBox:
            watch(static_cast<forms::CheckBox*>(c)->Click);
            break;
        case forms::Kind::OptionButton:
            watch(static_cast<forms::OptionButton*>(c)->Click);
            break;
        default:
            watch(static_cast<forms::CommandButton*>(c)->Click);
            break;
        }
    }
}

std::string RandomUser::act()
{
    // Walks the mix subtracting weights: with Type 2, Paste 1, a roll of 2 passes Type (2 becomes
    // 0) and picks Paste.
    int roll = below(total_weight_);
    Act act = mix_.back().first;
    for (const auto& [a, weight] : mix_) {
        if (roll < weight) {
            act = a;
            break;
        }
        roll -= weight;
    }
    std::string done;
    // Focuses the box and sets an empty selection after its last character, so typed keys append
    // instead of replacing.
    auto caret_at_end = [&](forms::TextBox& box) {
        form_.set_focus(&box);
        box.select(static_cast<int>(box.Text.get().size()), 0);
    };
    switch (act) {
    case Act::Type:
        if (forms::TextBox* box = pick(targets_.boxes)) {
            // A '\b' drawn from keys is reported as Backspace but passed to type as the character
            // itself.
            const std::string typed(1, keys_[static_cast<std::size_t>(below(static_cast<int>(keys_.size())))]);
            done = "type " + (typed == "\b" ? std::string("Backspace") : typed) + " in " + box->name();
            caret_at_end(*box);
            box->type(typed);
        }
        break;
    case Act::Paste:
        if (forms::TextBox* box = pick(targets_.boxes)) {
            const std::string pasted = number();
            done = "paste " + pasted + " in " + box->name();
            form_.set_focus(box);
            // The whole text is selected first, so the pasted number replaces it.
            box->select_all();
            box->paste(pasted);
        }
        break;
    case Act::Backspace:
        if (forms::TextBox* box = pick(targets_.boxes)) {
            done = "backspace in " + box->name();
            caret_at_end(*box);
            box->backspace();
        }
        break;
    case Act::Pick:
        // A list without items is skipped like a missing one.
        if (forms::ComboBox* list = pick(targets_.lists); list && !list->List.empty()) {
            const int index = below(static_cast<int>(list->List.size()));
            done = "pick " + std::to_string(index) + " in " + list->name();
            list->pick(index);
        }
        break;
    case Act::Focus:
        if (forms::Control* c = pick(targets_.focusables)) {
            done = "focus " + c->name();
            form_.set_focus(c);
        }
        break;
    case Act::Click:
        if (forms::Control* c = pick(targets_.clickables)) {
            done = "click " + c->name();
            switch (c->kind()) {
            case forms::Kind::CheckBox:
                static_cast<forms::CheckBox*>(c)->click();
                break;
            case forms::Kind::OptionButton:
                static_cast<forms::OptionButton*>(c)->click();
                break;
            default:
                static_cast<forms::CommandButton*>(c)->click();
                break;
            }
        }
        break;
    case Act::Tick:
        if (forms::Timer* timer = pick(targets_.timers)) {
            done = "tick " + timer->name();
            timer->tick();
        }
        break;
    }
    // After each act, nesting must be back at zero and the form's deepest nesting within the
    // limit; either failure throws RunawayHandlers.
    if (form_.nesting() != 0 || form_.deepest_nesting() > kNestingLimit)
        throw RunawayHandlers("handlers still running or nested " + std::to_string(form_.deepest_nesting()) +
                              " deep");
    return done;
}

} // namespace random_user
