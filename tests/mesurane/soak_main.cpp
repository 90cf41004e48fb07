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
// or when handlers nest deeper than the one bound (random_user.h); it prints
// the deepest nesting, the messages shown and the actions per second.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "mesurane/formconvert.h"
#include "system/system.h"
#include "tests/mesurane/random_user.h"

namespace {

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
    using random_user::Act;
    random_user::RandomUser user(
        form, random_user::Targets::all_of(form),
        {{Act::Type, 4}, {Act::Pick, 2}, {Act::Click, 1}, {Act::Focus, 2}, {Act::Tick, 1}}, "012590.,-ae\b\b",
        options.locale[0], options.seed);
    user.watch_handlers();

    const auto start = std::chrono::steady_clock::now();
    long done = 0;
    try {
        form.load();
        for (; done < options.actions; ++done)
            user.act();
    } catch (const rt::Failure& failure) {
        std::printf("action %ld: a failure (error %d) escaped a handler\n", done, failure.number());
        return 1;
    } catch (const random_user::RunawayHandlers& e) {
        std::printf("action %ld: %s\n", done, e.what());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("locale \"%s\", seed %u: %ld actions, %ld messages answered, deepest nesting %d, %.0f actions/s\n",
                options.locale.c_str(), options.seed, done, answers.shown, form.deepest_nesting(), done / seconds);
    return 0;
}
