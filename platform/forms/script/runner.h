// One scenario file's run: the form under test, the settings in force, the
// running case, the messages shown and not yet expected, and the tally. Its
// commands live by kind: runner.cpp reads the file and reports, actions.cpp
// sets the scene and acts as the user, expectations.cpp checks.
#pragma once

#include "forms/script.h"
#include "forms/script/properties.h"
#include "forms/script/reading.h"

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace forms::script {

// Settings of a file that does not choose its own.
inline const std::string kDefaultSeparator = ".";
inline const std::string kDefaultUser = "user";

class Runner {
public:
    Runner(const Program& program, std::string file) : program_(program), file_(std::move(file)) {}

    // 0: every expectation held; 1: one failed; 2: script error.
    int run(std::istream& in);

private:
    using Command = void (Runner::*)(Args&);

    void execute(std::vector<Token> tokens);

    // Reporting.
    void report(const std::string& what);
    void check(bool holds, const std::string& subject, const std::string& expected, const std::string& actual);
    void collect_messages();
    static std::string prompt_list(const std::vector<std::string>& prompts);
    void end_case();

    // Settings and the form.
    void apply_settings();
    void build();
    Form& form();
    Control& control(const std::string& name);
    template <class T>
    T& control(const std::string& name, Kind kind)
    {
        Control& found = control(name);
        if (found.kind() != kind)
            throw ScriptError(name + " is " + kind_name(found.kind()) + ", not " + kind_name(kind));
        return static_cast<T&>(found);
    }
    TextBox& enter_box(Args& args);

    // Setting the scene and acting as the user.
    void case_command(Args& args);
    void locale_command(Args& args);
    void user_command(Args& args);
    void load_command(Args& args);
    void type_command(Args& args);
    void set_command(Args& args);
    void clear_command(Args& args);
    void backspace_command(Args& args);
    void pick_command(Args& args);
    void click_command(Args& args);
    void focus_command(Args& args);
    void tick_command(Args& args);
    void write_command(Args& args);

    // Expectations.
    void expect_command(Args& args);
    StatusBar& status_bar();
    void expect_field(Args& args);
    void expect_messages(Args& args);
    void expect_property(const std::string& subject, Args& args);

    const Program& program_;
    std::string file_;
    int line_ = 0;
    std::optional<std::string> title_; // the running case
    std::unique_ptr<Form> form_;
    bool loaded_ = false;
    std::vector<std::string> pending_; // prompts shown and not yet expected
    std::string file_separator_ = kDefaultSeparator;
    std::string separator_ = kDefaultSeparator;
    std::string file_user_ = kDefaultUser;
    std::string user_ = kDefaultUser;
    int cases_ = 0;
    int expectations_ = 0;
    int failures_ = 0;
};

} // namespace forms::script
