// mesurane_soak: random user actions on the converter's window, headless.
//
//   mesurane_soak [--actions N] [--seed S] [--locale "." | ","]
//
// Builds the window under the locale's separator, loads it, then does N
// random actions (default 100000): characters typed into any input box (digits,
// both separators, "-", letters, Backspace), list picks, check box, option and
// button clicks, focus moves and timer ticks. Every message box is answered
// OK. It fails (exit 1) when a run-time failure escapes a handler (the
// program would end there), when a handler is still running after an action,
// or when handlers nest deeper than a bound; it prints the deepest nesting,
// the messages shown and the actions per second.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "mesurane/formconvert.h"
#include "system/system.h"

namespace {

// Deeper than this, handlers would be looping rather than cascading.
constexpr int kNestingBound = 64;

struct Answerer : forms::MessageService {
    long shown = 0;
    std::int16_t show(const std::string&, int, const std::string&) override
    {
        ++shown;
        return 1;
    }
};

struct Options {
    long actions = 100000;
    unsigned seed = 1;
    std::string locale = ".";
};

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--actions"))
            options.actions = std::atol(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed"))
            options.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (!std::strcmp(argv[i], "--locale"))
            options.locale = argv[i + 1];
        else
            return false;
    }
    return argc % 2 == 1 && options.actions > 0;
}

// The controls a user acts on, by what the user does with them.
struct Targets {
    std::vector<forms::TextBox*> boxes;
    std::vector<forms::ComboBox*> lists;
    std::vector<forms::Control*> clickables;
    std::vector<forms::Control*> all;

    explicit Targets(forms::Form& form)
    {
        for (forms::Control* c : form.controls()) {
            all.push_back(c);
            switch (c->kind()) {
            case forms::Kind::TextBox:
                boxes.push_back(static_cast<forms::TextBox*>(c));
                break;
            case forms::Kind::ComboBox:
                lists.push_back(static_cast<forms::ComboBox*>(c));
                break;
            case forms::Kind::CheckBox:
            case forms::Kind::OptionButton:
            case forms::Kind::CommandButton:
                clickables.push_back(c);
                break;
            default:
                break;
            }
        }
    }
};

void click(forms::Control& c)
{
    switch (c.kind()) {
    case forms::Kind::CheckBox:
        static_cast<forms::CheckBox&>(c).click();
        break;
    case forms::Kind::OptionButton:
        static_cast<forms::OptionButton&>(c).click();
        break;
    default:
        static_cast<forms::CommandButton&>(c).click();
        break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: mesurane_soak [--actions N] [--seed S] [--locale \".\"|\",\"]\n");
        return 2;
    }
    sys::override_decimal_separator(options.locale);
    sys::override_user_name("soak");
    sys::init_runtime_locale();

    Formconvert form;
    Answerer answers;
    form.set_message_service(&answers);
    const Targets targets(form);
    std::mt19937 random(options.seed);
    auto pick = [&](auto& from) -> decltype(auto) {
        return from[std::uniform_int_distribution<std::size_t>(0, std::size(from) - 1)(random)];
    };
    static const std::string keys[] = {"0", "1", "2", "5", "9", "0", ".", ",", "-", "a", "e", "\b", "\b"};

    const auto start = std::chrono::steady_clock::now();
    long done = 0;
    try {
        form.load();
        for (; done < options.actions; ++done) {
            switch (std::uniform_int_distribution<int>(0, 9)(random)) {
            case 0:
            case 1:
            case 2:
            case 3: { // the user clicks into a box (caret at the end) and types a key
                forms::TextBox& box = *pick(targets.boxes);
                form.set_focus(&box);
                box.select(1 << 20, 0);
                box.type(pick(keys));
                break;
            }
            case 4:
            case 5: {
                forms::ComboBox& list = *pick(targets.lists);
                if (!list.List.empty())
                    list.pick(std::uniform_int_distribution<int>(0, static_cast<int>(list.List.size()) - 1)(random));
                break;
            }
            case 6:
                if (!targets.clickables.empty())
                    click(*pick(targets.clickables));
                break;
            case 7:
            case 8:
                form.set_focus(pick(targets.all));
                break;
            default:
                form.Timer1.tick();
                break;
            }
            if (form.nesting() != 0 || form.deepest_nesting() > kNestingBound) {
                std::printf("action %ld: handlers still running or nested %d deep\n", done, form.deepest_nesting());
                return 1;
            }
        }
    } catch (const rt::Failure& failure) {
        std::printf("action %ld: a failure (error %d) escaped a handler\n", done, failure.number());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("locale \"%s\", seed %u: %ld actions, %ld messages answered, deepest nesting %d, %.0f actions/s\n",
                options.locale.c_str(), options.seed, done, answers.shown, form.deepest_nesting(), done / seconds);
    return 0;
}
