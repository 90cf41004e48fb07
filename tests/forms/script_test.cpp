// The driver's own behaviour on faulty scripts and faulty forms: clear errors
// with the file and line, the right exit code, never a crash.
#include "runtime/runtime.h"
#include "forms/script.h"
#include "tests/forms/test_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Holds the result of one driver run: its exit code and everything it wrote to standard output and
// to standard error, captured separately so tests can tell summaries from failure reports.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// Writes the script into gtest's temporary directory and returns its path; reusing a name
// overwrites the earlier script. The stream is a temporary, so it is flushed and closed at the end
// of the statement, before the path is handed to the driver.
std::string write_script(const std::string& name, const std::string& text)
{
    std::string path = (std::filesystem::path(testing::TempDir()) / name).string();
    std::ofstream(path) << text;
    return path;
}

// Calls the driver's main in-process, as a command line would. files is taken by value so that the
// char pointers pushed into argv point into strings that stay alive until main returns.
Outcome run(const forms::script::Program& program, std::vector<std::string> files)
{
    // argv[0] stands for the program name, so the script paths start at argv[1]. The const_cast is
    // needed only because main's signature takes char**.
    std::vector<char*> argv{const_cast<char*>("driver")};
    for (std::string& f : files)
        argv.push_back(f.data());
    // Both streams are captured before main runs and collected once it returns. Stdout is read
    // into its own variable first, so the two captures are taken in a fixed order.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int code = forms::script::main(static_cast<int>(argv.size()), argv.data(), program);
    std::string out = testing::internal::GetCapturedStdout();
    return {code, out, testing::internal::GetCapturedStderr()};
}

// Pairs the test form's factory with a field reader. The static_cast is valid only for forms that
// really are TestForms, which is what make_test_form's forms are expected to be.
const forms::script::Program kTestProgram{
    make_test_form,
    [](forms::Form& form, std::string_view name) { return static_cast<TestForm&>(form).field(name); },
};

// Script errors make the driver exit with 2. The report names the file and line as
// "bad.scn:<line>: error: ". The cases cover the tokenizer (quoting, escapes, blanks, UTF-8),
// unknown commands and names, mismatched control kinds, and count and range limits.
TEST(ScriptDriver, ScriptErrorsNameTheLineAndExit2)
{
    struct Case {
        std::string script;
        std::string error; // expected after "bad.scn:<line>: error: "
    };
    const Case cases[] = {
        {"load\njump ValueBox\n", "2: error: unknown command jump"},
        {"\"load\"\n", "1: error: unknown command \"load\""},
        {"load\ntype Nothing \"1\"\n", "2: error: no control named Nothing"},
        {"load\ntype UnitList \"1\"\n", "2: error: UnitList is a list, not a text box"},
        {"load\nclick ValueBox\n", "2: error: ValueBox is a text box: click takes"},
        {"load\nexpect ValueBox.Colour \"0\"\n", "2: error: ValueBox (a text box) has no property Colour"},
        {"load\nexpect UnitList.Text \"0\"\n", "2: error: UnitList (a list) has no property Text"},
        {"load\nexpect ValueBox.Enabled yes\n", "2: error: expected value \"yes\" is not of the property's kind"},
        {"load\nexpect ValueBox.Left \"1.5\"\n", "2: error: expected value \"1.5\" is not of the property's kind"},
        {"load\nexpect ValueBox.BackColor 0xZZ\n", "2: error: expected value \"0xZZ\""},
        {"load\nexpect something\n", "2: error: unknown expectation something"},
        {"load\nexpect ValueBox.Text\n", "2: error: missing expected value"},
        {"load\nexpect panel 3 \"\"\n", "2: error: panel number must be a whole number from 1 to 2, not 3"},
        {"load\nexpect field nothing \"\"\n", "2: error: no field named nothing"},
        {"load\nexpect focus Nowhere\n", "2: error: no control named Nowhere"},
        {"load\nexpect messages none \"x\"\n", "2: error: unexpected \"x\""},
        {"load\nexpect messages\n", "2: error: missing message prompt (or none)"},
        {"type ValueBox \"1\"\n", "1: error: no form yet"},
        {"load\ntype ValueBox 1\n", "2: error: text to type expected as a quoted string, not 1"},
        {"load\ntype ValueBox \"1\" \"2\"\n", "2: error: unexpected \"2\""},
        {"load extra\n", "1: error: unexpected extra"},
        {"case title\n", "1: error: case title expected as a quoted string"},
        {"locale \"a\nload\n", "1: error: string not closed"},
        {"locale \"\\n\"\n", "1: error: bad escape in a string"},
        {"locale \"a\"b\n", "1: error: blank expected after a string"},
        {"locale a\"b\"\n", "1: error: blank expected before a string"},
        {"locale \"\xC3\"\n", "1: error: string \"\xC3\" is not printable UTF-8 text"},
        {"load\npick UnitList 3\n", "2: error: UnitList has no item 3 (it holds 3)"},
        {"load\npick UnitList -1\n", "2: error: UnitList has no item -1"},
        {"load\npick UnitList \"mètres\"\n", "2: error: UnitList has no item \"mètres\""},
        {"load\nbackspace ValueBox 0\n", "2: error: count must be a whole number from 1 to 100000, not 0"},
        {"load\ntick 100001\n", "2: error: count must be a whole number from 1 to 100000"},
        {"user repeat \"xy\" 50001\n", "1: error: user name longer than 100000 bytes"},
        {"user repeat \"x\"\n", "1: error: missing repeat count"},
    };
    // Each case overwrites bad.scn. The expected text is looked for as a substring of stderr, so
    // it may be only the start of the message, as with "click takes".
    for (const Case& c : cases) {
        Outcome r = run(kTestProgram, {write_script("bad.scn", c.script)});
        EXPECT_EQ(r.code, 2) << c.script;
        EXPECT_NE(r.err.find("bad.scn:" + c.error), std::string::npos) << c.script << "\n" << r.err;
    }
}

TEST(ScriptDriver, FailedExpectationsAreAllReportedWithTheCase)
{
    Outcome r = run(kTestProgram, {write_script("wrong.scn", "# two failures\n"
                                                             "case \"first\"\n"
                                                             "load\n"
                                                             "expect caption \"Other\"\n"
                                                             "expect ResultBox.BackColor 0xFFC0C0\n"
                                                             "case \"second\"\n"
                                                             "load\n"
                                                             "expect ResultBox.Locked false\n"
                                                             "expect focus ValueBox\n")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("wrong.scn:4: in case \"first\": expected caption \"Other\", got \"Test form\""),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("wrong.scn:8: in case \"second\": expected ResultBox.Locked \"false\", got \"true\""),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("wrong.scn:9: in case \"second\": expected focus on ValueBox, got none"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("wrong.scn: FAILED (2 cases, 4 expectations, 3 failed)"), std::string::npos) << r.out;
}

TEST(ScriptDriver, MessagesMustBeExpectedBeforeTheCaseEnds)
{
    Outcome r = run(kTestProgram, {write_script("messages.scn", "case \"one\"\n"
                                                                "load\n"
                                                                "clear ValueBox\n"
                                                                "case \"two\"\n"
                                                                "load\n"
                                                                "set ValueBox \"x\"\n"
                                                                "expect messages none\n"
                                                                "set ValueBox \"y\"\n")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(
        r.err.find("messages.scn:4: in case \"one\": messages shown and never expected: \"value not valid\""),
        std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("messages.scn:7: in case \"two\": expected messages none, got \"value not valid\""),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("messages.scn:8: in case \"two\": messages shown and never expected"), std::string::npos)
        << r.err;
}

// A form whose button lets a run-time failure escape its handler.
class FailingForm : public forms::Form {
public:
    // Boom's Click raises a run-time failure from inside the form's own handler, so the driver has
    // to catch it rather than crash.
    FailingForm() : forms::Form("FailingForm"), Boom(*this, "Boom")
    {
        Boom.Click = [] { rt::fail(rt::kOverflow); };
    }
    forms::CommandButton Boom;
};

TEST(ScriptDriver, FormFaultsEndTheFileWithoutACrash)
{
    // The empty field reader means this program cannot answer "expect field". That makes the
    // command a script error (exit 2) rather than a failed expectation.
    forms::script::Program failing{[] { return std::make_unique<FailingForm>(); }, {}};
    std::string script = write_script("boom.scn", "load\nclick Boom\nexpect caption \"\"\n");
    Outcome r = run(failing, {script});
    EXPECT_EQ(r.code, 1);
    // An escaped failure ends the file with exit 1, reported at the line of the click that caused
    // it.
    EXPECT_NE(r.err.find("boom.scn:2: run-time failure 6 escaped the form's handlers"), std::string::npos)
        << r.err;

    r = run(failing, {write_script("field.scn", "load\nexpect field x \"1\"\n")});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("field.scn:2: error: this driver reads no fields"), std::string::npos) << r.err;

    forms::script::Program empty{[] { return std::unique_ptr<forms::Form>(); }, {}};
    r = run(empty, {script});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("boom.scn:1: error: the program built no form"), std::string::npos) << r.err;
}

// No script files gives exit 2, and only good files give 0. A failing file among good ones gives
// 1. An unreadable file gives 2 even when another file also failed, so 2 outranks 1.
TEST(ScriptDriver, CommandLineAndFiles)
{
    EXPECT_EQ(run(kTestProgram, {}).code, 2);
    std::string good = write_script("good.scn", "load\nexpect panel 2 \"user\"\nexpect field separator 46\n");
    std::string bad = write_script("wrong.scn", "load\nexpect caption \"x\"\n");
    EXPECT_EQ(run(kTestProgram, {good}).code, 0);
    EXPECT_EQ(run(kTestProgram, {good, bad, good}).code, 1);
    Outcome missing = run(kTestProgram, {bad, good + ".none"});
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("good.scn.none: error: cannot read the file"), std::string::npos) << missing.err;
}

} // namespace
