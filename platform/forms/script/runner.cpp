/*
 * Runs one scenario file. The whole input is read and split into lines, and the first token of
 * each non-empty line picks a member command from a table; after each command, the prompts the
 * form showed move into pending_. A script fault ends the run with exit 2, and a failure escaping
 * the form ends it with 1; otherwise failed expectations decide the summary and the exit code.
 */
#include "forms/script/runner.h"

#include "runtime/runtime.h"
#include "system/system.h"

#include <iostream>
#include <iterator>

namespace forms::script {

int Runner::run(std::istream& in)
{
    // Settings take effect before the first line, so a file that chooses none runs with the
    // default separator and user.
    apply_settings();
    try {
        // The whole file first, split into lines as every reader of the
        // system splits a text file (a byte order mark, CR LF).
        const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad())
            throw ScriptError("read error");
        for (std::string_view text : scripting::text_lines(whole)) {
            // Counted before tokenizing, blank lines included, so every error, a tokenizer fault
            // too, names the file's own line.
            ++line_;
            std::vector<Token> tokens = tokenize(text);
            if (tokens.empty())
                continue;
            execute(std::move(tokens));
            // Each command's prompts join pending_ before the next line runs.
            collect_messages();
        }
        // Closes the last case at end of file, reporting the messages it showed that were never
        // expected.
        end_case();
    } catch (const ScriptError& error) {
        std::cerr << scripting::shown(file_ + ":" + std::to_string(line_) + ": error: " + error.what()) << "\n";
        return 2;
    } catch (const rt::Failure& failure) {
        report(std::string("run-time failure ") + std::to_string(failure.number()) +
               " escaped the form's handlers");
        // A form failure fails the run with exit 1 and skips the summary line.
        return 1;
    } catch (const std::exception& failure) {
        report(std::string("the form failed: ") + failure.what());
        return 1;
    } catch (...) {
        report("the form failed with an unknown exception");
        return 1;
    }
    // For example, 2 cases with 5 expectations and 1 failed prints "FAILED (2 cases, 5
    // expectations, 1 failed)" and returns 1.
    std::cout << file_ << ": " << (failures_ ? "FAILED" : "ok") << " (" << cases_ << " cases, " << expectations_
              << " expectations, " << failures_ << " failed)\n";
    return failures_ ? 1 : 0;
}

void Runner::execute(std::vector<Token> tokens)
{
    static const std::pair<std::string_view, Command> commands[] = {
        {"case", &Runner::case_command},   {"locale", &Runner::locale_command},
        {"user", &Runner::user_command},   {"load", &Runner::load_command},
        {"type", &Runner::type_command},   {"set", &Runner::set_command},
        {"clear", &Runner::clear_command}, {"backspace", &Runner::backspace_command},
        {"pick", &Runner::pick_command},   {"click", &Runner::click_command},
        {"focus", &Runner::focus_command}, {"tick", &Runner::tick_command},
        {"write", &Runner::write_command}, {"expect", &Runner::expect_command},
    };
    // Copied, not referenced: erasing the front token on the next line would leave a reference
    // dangling.
    Token name = tokens.front();
    tokens.erase(tokens.begin());
    for (const auto& [word, command] : commands) {
        // Only an unquoted word names a command; a quoted "case" is an unknown command.
        if (!name.quoted && name.text == word) {
            Args args(std::move(tokens));
            (this->*command)(args);
            return;
        }
    }
    throw ScriptError("unknown command " + (name.quoted ? quote(name.text) : name.text));
}

// ---- reporting ----

void Runner::report(const std::string& what)
{
    ++failures_;
    // A text of the form or the file shows its control characters escaped.
    std::cerr << scripting::shown(file_ + ":" + std::to_string(line_) + ": " +
                                  (title_ ? "in case " + quote(*title_) + ": " : "") + what)
              << "\n";
}

void Runner::check(bool holds, const std::string& subject, const std::string& expected, const std::string& actual)
{
    // Every check counts as an expectation; only a false one adds a failure, through report.
    ++expectations_;
    if (!holds)
        report("expected " + subject + " " + expected + ", got " + actual);
}

// Prompts shown by the form since the last command join the pending ones.
void Runner::collect_messages()
{
    if (!form_)
        return;
    auto& shown = form_->shown_messages();
    pending_.insert(pending_.end(), shown.begin(), shown.end());
    // Cleared after copying, so the next collection does not add the same prompt again.
    shown.clear();
}

std::string Runner::prompt_list(const std::vector<std::string>& prompts)
{
    if (prompts.empty())
        return "none";
    std::string out;
    for (const std::string& p : prompts)
        out += (out.empty() ? "" : " ") + quote(p);
    return out;
}

void Runner::end_case()
{
    if (!pending_.empty())
        report("messages shown and never expected: " + prompt_list(pending_));
    // Emptied even after a report, so the next case starts with no pending prompts.
    pending_.clear();
}

// ---- settings and the form ----

void Runner::apply_settings()
{
    sys::override_decimal_separator(separator_);
    sys::override_user_name(user_);
    sys::init_runtime_locale();
}

void Runner::build()
{
    // The old form is destroyed before the program makes a new one, and the fresh form is marked
    // not loaded.
    form_.reset();
    loaded_ = false;
    form_ = program_.make_form();
    if (!form_)
        throw ScriptError("the program built no form");
}

Form& Runner::form()
{
    if (!form_)
        throw ScriptError("no form yet: start a case or load it first");
    return *form_;
}

Control& Runner::control(const std::string& name)
{
    Control* found = form().find(name);
    if (!found)
        throw ScriptError("no control named " + name);
    return *found;
}

} // namespace forms::script
