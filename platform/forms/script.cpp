#include "forms/script.h"

#include "runtime/runtime.h"
#include "scripting/tokens.h"
#include "system/system.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace forms::script {

namespace {

// Settings of a file that does not choose its own.
const std::string kDefaultSeparator = ".";
const std::string kDefaultUser = "user";

// Largest repeat count of one command, and longest built user name.
constexpr long kMaxCount = 100000;

// A fault of the script itself (exit 2); it ends the file.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using scripting::quote;
using scripting::to_integer;
using scripting::Token;

// A line split into tokens; its faults in the scenario language's words.
std::vector<Token> tokenize(std::string_view line)
{
    using Fault = scripting::LineError::Fault;
    try {
        return scripting::tokenize(line, scripting::Texts::Strict);
    } catch (const scripting::LineError& error) {
        switch (error.fault()) {
        case Fault::Unclosed:
            throw ScriptError("string not closed");
        case Fault::BadEscape:
            throw ScriptError("bad escape in a string (only \\\" and \\\\ are known)");
        case Fault::NotPrintable:
            throw ScriptError("string " + quote(error.text()) + " is not printable UTF-8 text");
        case Fault::NoBlankAfter:
            throw ScriptError("blank expected after a string");
        case Fault::NoBlankBefore:
            throw ScriptError("blank expected before a string");
        }
        throw;
    }
}

// The arguments of one command, consumed left to right.
class Args {
public:
    explicit Args(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    bool more() const { return next_ < tokens_.size(); }
    const Token& peek() const { return tokens_[next_]; }

    const Token& any(std::string_view what)
    {
        if (!more())
            throw ScriptError("missing " + std::string(what));
        return tokens_[next_++];
    }
    std::string word(std::string_view what)
    {
        const Token& token = any(what);
        if (token.quoted)
            throw ScriptError(std::string(what) + " expected, not the string " + quote(token.text));
        return token.text;
    }
    std::string string(std::string_view what)
    {
        const Token& token = any(what);
        if (!token.quoted)
            throw ScriptError(std::string(what) + " expected as a quoted string, not " + token.text);
        return token.text;
    }
    long long number(std::string_view what, long long low, long long high)
    {
        std::string text = word(what);
        std::optional<std::int64_t> value = to_integer(text);
        if (!value || *value < low || *value > high)
            throw ScriptError(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                              std::to_string(high) + ", not " + text);
        return *value;
    }
    // An optional trailing repeat count, 1 when absent.
    long long count() { return more() ? number("count", 1, kMaxCount) : 1; }
    void end()
    {
        if (more())
            throw ScriptError("unexpected " + (peek().quoted ? quote(peek().text) : peek().text));
    }

private:
    std::vector<Token> tokens_;
    size_t next_ = 0;
};

const char* kind_name(Kind kind)
{
    switch (kind) {
    case Kind::TextBox:
        return "a text box";
    case Kind::ComboBox:
        return "a list";
    case Kind::CheckBox:
        return "a check box";
    case Kind::OptionButton:
        return "an option button";
    case Kind::Label:
        return "a label";
    case Kind::Frame:
        return "a frame";
    case Kind::Image:
        return "an image";
    case Kind::Line:
        return "a line";
    case Kind::CommandButton:
        return "a command button";
    case Kind::Timer:
        return "a timer";
    case Kind::StatusBar:
        return "a status bar";
    case Kind::TabControl:
        return "a tab control";
    }
    return "a control";
}

// A property read for comparison: text compares as written, the others by value.
struct Value {
    enum class Type { Text, Integer, Boolean, Colour } type;
    std::string text;
    long long number = 0;
};

Value text_value(std::string text)
{
    return {Value::Type::Text, std::move(text)};
}
Value integer_value(long long n)
{
    return {Value::Type::Integer, std::to_string(n), n};
}
Value boolean_value(bool b)
{
    return {Value::Type::Boolean, b ? "true" : "false", b};
}
Value colour_value(Colour c)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(c));
    return {Value::Type::Colour, text, c};
}

std::optional<Value> read_property(Control& control, std::string_view property)
{
    auto caption = [&]() -> std::optional<Value> {
        switch (control.kind()) {
        case Kind::CheckBox:
            return text_value(static_cast<CheckBox&>(control).Caption);
        case Kind::OptionButton:
            return text_value(static_cast<OptionButton&>(control).Caption);
        case Kind::Label:
            return text_value(static_cast<Label&>(control).Caption);
        case Kind::Frame:
            return text_value(static_cast<Frame&>(control).Caption);
        case Kind::CommandButton:
            return text_value(static_cast<CommandButton&>(control).Caption);
        default:
            return std::nullopt;
        }
    };
    auto* box = control.kind() == Kind::TextBox ? static_cast<TextBox*>(&control) : nullptr;
    auto* list = control.kind() == Kind::ComboBox ? static_cast<ComboBox*>(&control) : nullptr;

    if (property == "Enabled")
        return boolean_value(control.Enabled);
    if (property == "Visible")
        return boolean_value(control.Visible);
    if (property == "BackColor")
        return colour_value(control.BackColor);
    if (property == "ForeColor")
        return colour_value(control.ForeColor);
    if (property == "Left")
        return integer_value(control.Left);
    if (property == "Top")
        return integer_value(control.Top);
    if (property == "Width")
        return integer_value(control.Width);
    if (property == "Height")
        return integer_value(control.Height);
    if (property == "Caption")
        return caption();
    if (property == "Text" && box)
        return text_value(box->Text);
    if (property == "Locked" && box)
        return boolean_value(box->Locked);
    if (property == "ListIndex" && list)
        return integer_value(list->ListIndex);
    if (property == "ListCount" && list)
        return integer_value(static_cast<long long>(list->List.size()));
    if (property == "ListText" && list)
        return text_value(list->text());
    if (property == "Value" && control.kind() == Kind::CheckBox)
        return integer_value(static_cast<CheckBox&>(control).Value);
    if (property == "Value" && control.kind() == Kind::OptionButton)
        return boolean_value(static_cast<OptionButton&>(control).Value);
    if (property == "Tab" && control.kind() == Kind::TabControl)
        return integer_value(static_cast<TabControl&>(control).Tab);
    return std::nullopt;
}

// Whether the actual value equals the expected text, read as the value's type.
bool matches(const Value& actual, const std::string& expected)
{
    std::optional<std::int64_t> number;
    switch (actual.type) {
    case Value::Type::Text:
        return actual.text == expected;
    case Value::Type::Integer:
        number = to_integer(expected);
        break;
    case Value::Type::Boolean:
        if (expected == "true" || expected == "false")
            number = expected == "true";
        break;
    case Value::Type::Colour:
        number = expected.starts_with("0x") || expected.starts_with("0X") ? to_integer(expected.substr(2), 16)
                                                                          : to_integer(expected);
        break;
    }
    if (!number)
        throw ScriptError("expected value " + quote(expected) + " is not of the property's kind (" + actual.text +
                          ")");
    return *number == actual.number;
}

class Runner {
public:
    Runner(const Program& program, std::string file) : program_(program), file_(std::move(file)) {}

    // 0: every expectation held; 1: one failed; 2: script error.
    int run(std::istream& in)
    {
        apply_settings();
        try {
            // The whole file first, split into lines as every reader of the
            // system splits a text file (a byte order mark, CR LF).
            const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (in.bad())
                throw ScriptError("read error");
            for (std::string_view text : scripting::text_lines(whole)) {
                ++line_;
                std::vector<Token> tokens = tokenize(text);
                if (tokens.empty())
                    continue;
                execute(std::move(tokens));
                collect_messages();
            }
            end_case();
        } catch (const ScriptError& error) {
            std::cerr << scripting::shown(file_ + ":" + std::to_string(line_) + ": error: " + error.what())
                      << "\n";
            return 2;
        } catch (const rt::Failure& failure) {
            report(std::string("run-time failure ") + std::to_string(failure.number()) +
                   " escaped the form's handlers");
            return 1;
        } catch (const std::exception& failure) {
            report(std::string("the form failed: ") + failure.what());
            return 1;
        } catch (...) {
            report("the form failed with an unknown exception");
            return 1;
        }
        std::cout << file_ << ": " << (failures_ ? "FAILED" : "ok") << " (" << cases_ << " cases, "
                  << expectations_ << " expectations, " << failures_ << " failed)\n";
        return failures_ ? 1 : 0;
    }

private:
    using Command = void (Runner::*)(Args&);

    void execute(std::vector<Token> tokens)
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
        Token name = tokens.front();
        tokens.erase(tokens.begin());
        for (const auto& [word, command] : commands) {
            if (!name.quoted && name.text == word) {
                Args args(std::move(tokens));
                (this->*command)(args);
                return;
            }
        }
        throw ScriptError("unknown command " + (name.quoted ? quote(name.text) : name.text));
    }

    // ---- reporting ----

    void report(const std::string& what)
    {
        ++failures_;
        // A text of the form or the file shows its control characters escaped.
        std::cerr << scripting::shown(file_ + ":" + std::to_string(line_) + ": " +
                                      (title_ ? "in case " + quote(*title_) + ": " : "") + what)
                  << "\n";
    }

    void check(bool holds, const std::string& subject, const std::string& expected, const std::string& actual)
    {
        ++expectations_;
        if (!holds)
            report("expected " + subject + " " + expected + ", got " + actual);
    }

    // Prompts shown by the form since the last command join the pending ones.
    void collect_messages()
    {
        if (!form_)
            return;
        auto& shown = form_->shown_messages();
        pending_.insert(pending_.end(), shown.begin(), shown.end());
        shown.clear();
    }

    static std::string prompt_list(const std::vector<std::string>& prompts)
    {
        if (prompts.empty())
            return "none";
        std::string out;
        for (const std::string& p : prompts)
            out += (out.empty() ? "" : " ") + quote(p);
        return out;
    }

    void end_case()
    {
        if (!pending_.empty())
            report("messages shown and never expected: " + prompt_list(pending_));
        pending_.clear();
    }

    // ---- settings and the form ----

    void apply_settings()
    {
        sys::override_decimal_separator(separator_);
        sys::override_user_name(user_);
        sys::init_runtime_locale();
    }

    void build()
    {
        form_.reset();
        loaded_ = false;
        form_ = program_.make_form();
        if (!form_)
            throw ScriptError("the program built no form");
    }

    Form& form()
    {
        if (!form_)
            throw ScriptError("no form yet: start a case or load it first");
        return *form_;
    }

    Control& control(const std::string& name)
    {
        Control* found = form().find(name);
        if (!found)
            throw ScriptError("no control named " + name);
        return *found;
    }

    template <class T>
    T& control(const std::string& name, Kind kind)
    {
        Control& found = control(name);
        if (found.kind() != kind)
            throw ScriptError(name + " is " + kind_name(found.kind()) + ", not " + kind_name(kind));
        return static_cast<T&>(found);
    }

    // The user clicks into a text box: it takes the focus, the caret goes to the end.
    TextBox& enter_box(Args& args)
    {
        TextBox& box = control<TextBox>(args.word("text box name"), Kind::TextBox);
        form().set_focus(&box);
        box.select(INT_MAX, 0);
        return box;
    }

    // ---- commands ----

    void case_command(Args& args)
    {
        std::string title = args.string("case title");
        args.end();
        end_case();
        title_ = title;
        ++cases_;
        separator_ = file_separator_;
        user_ = file_user_;
        apply_settings();
        build();
    }

    void locale_command(Args& args)
    {
        separator_ = args.string("separator");
        args.end();
        if (!title_)
            file_separator_ = separator_;
        apply_settings();
    }

    void user_command(Args& args)
    {
        std::string name;
        if (args.more() && !args.peek().quoted && args.peek().text == "repeat") {
            args.any("repeat");
            std::string chunk = args.string("text to repeat");
            long long times = args.number("repeat count", 0, kMaxCount);
            if (chunk.size() * static_cast<size_t>(times) > static_cast<size_t>(kMaxCount))
                throw ScriptError("user name longer than " + std::to_string(kMaxCount) + " bytes");
            for (long long i = 0; i < times; ++i)
                name += chunk;
        } else {
            name = args.string("user name");
        }
        args.end();
        user_ = name;
        if (!title_)
            file_user_ = user_;
        apply_settings();
    }

    void load_command(Args& args)
    {
        args.end();
        if (!form_ || loaded_)
            build();
        loaded_ = true;
        form_->load();
    }

    void type_command(Args& args)
    {
        TextBox& box = enter_box(args);
        std::string text = args.string("text to type");
        args.end();
        box.type(text);
    }

    void set_command(Args& args)
    {
        TextBox& box = enter_box(args);
        std::string text = args.string("new text");
        args.end();
        box.select_all();
        box.paste(text);
    }

    void clear_command(Args& args)
    {
        TextBox& box = enter_box(args);
        args.end();
        box.select_all();
        box.del();
    }

    void backspace_command(Args& args)
    {
        TextBox& box = enter_box(args);
        long long times = args.count();
        args.end();
        for (long long i = 0; i < times; ++i)
            box.backspace();
    }

    void pick_command(Args& args)
    {
        ComboBox& list = control<ComboBox>(args.word("list name"), Kind::ComboBox);
        const Token& item = args.any("item (index or text)");
        int count = static_cast<int>(list.List.size());
        int index = -1;
        if (item.quoted) {
            for (int i = 0; i < count && index < 0; ++i)
                if (list.List[static_cast<size_t>(i)] == item.text)
                    index = i;
            if (index < 0)
                throw ScriptError(list.name() + " has no item " + quote(item.text));
        } else {
            std::optional<std::int64_t> n = to_integer(item.text);
            if (!n || *n < 0 || *n >= count)
                throw ScriptError(list.name() + " has no item " + item.text + " (it holds " +
                                  std::to_string(count) + ")");
            index = static_cast<int>(*n);
        }
        args.end();
        list.pick(index);
    }

    void click_command(Args& args)
    {
        Control& target = control(args.word("control name"));
        args.end();
        switch (target.kind()) {
        case Kind::CheckBox:
            static_cast<CheckBox&>(target).click();
            break;
        case Kind::OptionButton:
            static_cast<OptionButton&>(target).click();
            break;
        case Kind::CommandButton:
            static_cast<CommandButton&>(target).click();
            break;
        default:
            throw ScriptError(target.name() + " is " + kind_name(target.kind()) +
                              ": click takes a check box, an option button or a command button");
        }
    }

    void focus_command(Args& args)
    {
        Control& target = control(args.word("control name"));
        args.end();
        form().set_focus(&target);
    }

    void tick_command(Args& args)
    {
        long long times = args.count();
        args.end();
        std::vector<Timer*> timers;
        for (Control* c : form().controls())
            if (c->kind() == Kind::Timer)
                timers.push_back(static_cast<Timer*>(c));
        if (timers.empty())
            throw ScriptError("the form has no timer");
        for (long long i = 0; i < times; ++i)
            for (Timer* timer : timers)
                timer->tick();
    }

    void write_command(Args& args)
    {
        TextBox& box = control<TextBox>(args.word("text box name"), Kind::TextBox);
        std::string text = args.string("text");
        args.end();
        box.Text = text;
    }

    void expect_command(Args& args)
    {
        std::string subject = args.word("what to expect");
        if (subject == "caption") {
            std::string expected = args.string("caption");
            args.end();
            check(form().Caption.get() == expected, "caption", quote(expected), quote(form().Caption.get()));
        } else if (subject == "panel") {
            StatusBar& bar = status_bar();
            int panel =
                static_cast<int>(args.number("panel number", 1, static_cast<long long>(bar.Panels.size())));
            std::string expected = args.string("panel text");
            args.end();
            const std::string& actual = bar.Panels[static_cast<size_t>(panel - 1)].text;
            check(actual == expected, "panel " + std::to_string(panel), quote(expected), quote(actual));
        } else if (subject == "focus") {
            std::string name = args.word("control name or none");
            args.end();
            if (name != "none")
                control(name);
            Control* focused = form().focused();
            std::string actual = focused ? focused->name() : "none";
            check(actual == name, "focus on", name, actual);
        } else if (subject == "field") {
            expect_field(args);
        } else if (subject == "messages") {
            expect_messages(args);
        } else {
            expect_property(subject, args);
        }
    }

    StatusBar& status_bar()
    {
        for (Control* c : form().controls())
            if (c->kind() == Kind::StatusBar)
                return static_cast<StatusBar&>(*c);
        throw ScriptError("the form has no status bar");
    }

    void expect_field(Args& args)
    {
        std::string name = args.word("field name");
        std::string expected = args.any("field value").text;
        args.end();
        if (!program_.field)
            throw ScriptError("this driver reads no fields");
        std::optional<std::string> actual = program_.field(form(), name);
        if (!actual)
            throw ScriptError("no field named " + name);
        check(*actual == expected, "field " + name, quote(expected), quote(*actual));
    }

    void expect_messages(Args& args)
    {
        std::vector<std::string> expected;
        if (args.more() && !args.peek().quoted && args.peek().text == "none") {
            args.any("none");
        } else {
            expected.push_back(args.string("message prompt (or none)"));
            while (args.more())
                expected.push_back(args.string("message prompt"));
        }
        args.end();
        check(pending_ == expected, "messages", prompt_list(expected), prompt_list(pending_));
        pending_.clear();
    }

    void expect_property(const std::string& subject, Args& args)
    {
        size_t dot = subject.rfind('.');
        if (dot == std::string::npos)
            throw ScriptError("unknown expectation " + subject +
                              " (caption, panel, focus, field, messages or Control.Property)");
        Control& target = control(subject.substr(0, dot));
        std::string property = subject.substr(dot + 1);
        std::string expected = args.any("expected value").text;
        args.end();
        std::optional<Value> actual = read_property(target, property);
        if (!actual)
            throw ScriptError(target.name() + " (" + kind_name(target.kind()) + ") has no property " + property +
                              " the driver reads");
        check(matches(*actual, expected), subject, quote(expected), quote(actual->text));
    }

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

} // namespace

int main(int argc, char** argv, const Program& program)
{
    if (argc < 2 || !program.make_form) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "driver") << " SCRIPT...\n";
        return 2;
    }
    int result = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        int code = 2;
        if (in)
            code = Runner(program, argv[i]).run(in);
        else
            std::cerr << argv[i] << ": error: cannot read the file\n";
        result = std::max(result, code);
    }
    sys::override_decimal_separator(std::nullopt);
    sys::override_user_name(std::nullopt);
    return result;
}

} // namespace forms::script
