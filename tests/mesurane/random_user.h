// A random user of a form: the one driver behind the soak run (every control
// of the window) and the pressure tab's randomized test (that tab's controls).
// It does one action at a time, chosen by weight, on the controls it is given;
// the run is fixed by its seed.
#pragma once

#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forms/forms.h"

namespace random_user {

// Handlers nested deeper than this are taken for a chain that never ends (the
// window's cascades stay below 10).
inline constexpr int kNestingLimit = 64;

// Thrown from a handler about to run deeper than kNestingLimit, before the
// stack runs out, and after an action that left a handler running.
struct RunawayHandlers : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a user does: a key typed at the end of a box (the caret there first), a
// number pasted over a box's whole text, Backspace at the end of a box, an item
// picked in a list, the focus moved, a check box, option or button clicked, a
// timer's interval elapsed.
enum class Act { Type, Paste, Backspace, Pick, Focus, Click, Tick };

// The controls a user acts on, by what the user does with them.
struct Targets {
    std::vector<forms::TextBox*> boxes;
    std::vector<forms::ComboBox*> lists;
    std::vector<forms::Control*> clickables;
    std::vector<forms::Control*> focusables;
    std::vector<forms::Timer*> timers;

    // Every control of the form, each where it belongs (any control takes a focus move).
    static Targets all_of(forms::Form& form);
};

class RandomUser {
public:
    // mix: each act with its weight; keys: the characters typed ("\b" is typed
    // as Backspace's character); separator: the one pasted numbers are written with.
    RandomUser(forms::Form& form, Targets targets, std::vector<std::pair<Act, int>> mix, std::string keys,
               char separator, unsigned seed);

    // Watches the targets' Change and Click handlers: counts their runs and the
    // deepest nesting they ran at, and stops a chain deeper than kNestingLimit.
    // Call before the form loads.
    void watch_handlers();

    // One random action; returns what it did, for a report ("type 5 in Text1").
    std::string act();

    int deepest = 0; // the deepest nesting a watched handler ran at
    long runs = 0;   // how many times watched handlers ran

private:
    template <class T>
    T* pick(const std::vector<T*>& from);
    int below(int n); // a random number in [0, n)
    std::string number();
    void watch(std::function<void()>& handler);

    forms::Form& form_;
    Targets targets_;
    std::vector<std::pair<Act, int>> mix_;
    int total_weight_ = 0;
    std::string keys_;
    char separator_;
    std::mt19937 random_;
};

} // namespace random_user
