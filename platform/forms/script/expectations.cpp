// The expect command: the caption, a status bar panel, the focus, a field of
// the program, the messages shown, a control's property.
#include "forms/script/runner.h"

#include "forms/script/properties.h"

namespace forms::script {

void Runner::expect_command(Args& args)
{
    // The first word picks the kind of expectation. Any word that isn't one of the fixed ones is
    // read as Control.Property.
    std::string subject = args.word("what to expect");
    if (subject == "caption") {
        std::string expected = args.string("caption");
        args.end();
        check(form().Caption.get() == expected, "caption", quote(expected), quote(form().Caption.get()));
    } else if (subject == "panel") {
        StatusBar& bar = status_bar();
        // Panels are numbered from 1 in scripts, so panel 1 reads Panels[0]; the number must lie
        // between 1 and the panel count.
        int panel = static_cast<int>(args.number("panel number", 1, static_cast<long long>(bar.Panels.size())));
        std::string expected = args.string("panel text");
        args.end();
        const std::string& actual = bar.Panels[static_cast<size_t>(panel - 1)].text;
        check(actual == expected, "panel " + std::to_string(panel), quote(expected), quote(actual));
    } else if (subject == "focus") {
        std::string name = args.word("control name or none");
        args.end();
        // The name is only looked up so that an unknown control fails; none expects no control to
        // have the focus.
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

StatusBar& Runner::status_bar()
{
    for (Control* c : form().controls())
        if (c->kind() == Kind::StatusBar)
            return static_cast<StatusBar&>(*c);
    throw ScriptError("the form has no status bar");
}

void Runner::expect_field(Args& args)
{
    std::string name = args.word("field name");
    std::string expected = args.any("field value").text;
    args.end();
    // The arguments are checked first, so a syntax error is reported even when the program reads
    // no fields.
    if (!program_.field)
        throw ScriptError("this driver reads no fields");
    std::optional<std::string> actual = program_.field(form(), name);
    if (!actual)
        throw ScriptError("no field named " + name);
    check(*actual == expected, "field " + name, quote(expected), quote(*actual));
}

void Runner::expect_messages(Args& args)
{
    std::vector<std::string> expected;
    // An unquoted none expects no pending message. Otherwise one or more quoted prompts are
    // compared, in order, with the messages pending.
    if (args.more() && !args.peek().quoted && args.peek().text == "none") {
        args.any("none");
    } else {
        expected.push_back(args.string("message prompt (or none)"));
        while (args.more())
            expected.push_back(args.string("message prompt"));
    }
    args.end();
    check(pending_ == expected, "messages", prompt_list(expected), prompt_list(pending_));
    // Once checked, the pending messages are dropped, so the next expectation sees only the
    // messages shown after this one.
    pending_.clear();
}

void Runner::expect_property(const std::string& subject, Args& args)
{
    // rfind splits at the last dot: 'Frame1.Text1.Text' names the control 'Frame1.Text1' and the
    // property 'Text'.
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
    // The expected text is compared according to the property's type; see matches.
    check(matches(*actual, expected), subject, quote(expected), quote(actual->text));
}

} // namespace forms::script
