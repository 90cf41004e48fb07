/*
 * Runs a test script against one control. The script is read, then parsed with the environment's
 * variables plus SCRIPT_DIR, and each step is dispatched through a table to a Runner method that
 * drives the loaded library and the created control. A step's Failure does not end the run at
 * once. It is held as pending, and only an `expect error` step directly after it may consume it;
 * any other next step, or the script's end, reports it and fails the run. Mismatches and other
 * exceptions stop the run at their own step. Each report goes to err with control characters
 * escaped.
 */
#include "host/runner.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "host/container.h"
#include "host/pngwrite.h"
#include "host/script.h"
#include "screen/screen.h"
#include "scripting/tokens.h"
#include "usercontrol/atomic_file.h"

// The process environment: a null-terminated array of NAME=value strings, read by variables.
extern char** environ;

namespace host {

namespace {

// An expectation that did not hold.
struct Mismatch {
    // These texts follow "expected:" and "got:" in the report; for line lists, lines_text has
    // already put each line on its own indented line.
    std::string expected;
    std::string got;
};

// Colour counts as a number here so that same can compare a colour with a whole number by its
// bits.
bool is_number(const com::Variant& v)
{
    using Type = com::Variant::Type;
    switch (v.type()) {
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
    case Type::Colour:
        return true;
    default:
        return false;
    }
}

// A colour's 32 bits, or a whole number's as a colour would hold them.
std::optional<std::uint32_t> colour_bits(const com::Variant& v)
{
    if (auto colour = v.get_if<com::Colour>())
        return colour->value;
    double d = v.to_double();
    // Only whole numbers between INT32_MIN and UINT32_MAX qualify; a negative one keeps its
    // two's-complement bits, so -1 gives 0xFFFFFFFF, while 2.5 gives no bits at all.
    if (d != std::floor(d) || d < INT32_MIN || d > UINT32_MAX)
        return std::nullopt;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(d));
}

// Numbers match by value whatever their width (a Single by its own
// precision; a colour by its 32 bits); everything else by its text form.
bool same(const com::Variant& expected, const com::Variant& got)
{
    using Type = com::Variant::Type;
    // When either side is not a number, both compare by text form, so a number and a non-number
    // match only when their texts are equal.
    if (!is_number(expected) || !is_number(got))
        return to_text(expected) == to_text(got);
    if (expected.type() == Type::Colour || got.type() == Type::Colour) {
        auto a = colour_bits(expected), b = colour_bits(got);
        // Both sides must yield bits: a fraction or an out-of-range number on either side never
        // matches a colour.
        return a && a == b;
    }
    // Comparing at float precision lets an expected Double 0.1 match a Single holding 0.1f, though
    // the two differ as doubles.
    if (expected.type() == Type::Single || got.type() == Type::Single)
        return static_cast<float>(expected.to_double()) == static_cast<float>(got.to_double());
    return expected.to_double() == got.to_double();
}

std::string lines_text(const std::vector<std::string>& lines)
{
    // An empty list shows as "(nothing)", so a report never has a blank expected or got.
    if (lines.empty())
        return "\n    (nothing)";
    std::string out;
    for (const auto& line : lines)
        out += "\n    " + line;
    return out;
}

std::vector<std::string> bag_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Each line is trimmed of blanks and carriage returns at both ends; blank lines and lines
    // whose first visible character is # are dropped, so bags compare line by line regardless of
    // spacing and comments.
    for (std::string line; std::getline(in, line);) {
        std::size_t start = line.find_first_not_of(" \t\r");
        if (start != std::string::npos && line[start] != '#')
            lines.push_back(line.substr(start, line.find_last_not_of(" \t\r") - start + 1));
    }
    return lines;
}

std::string read_file(const std::filesystem::path& path)
{
    try {
        return atomic::read_file(path);
    } catch (const std::runtime_error& error) {
        // Any read failure becomes the file-not-found Failure, with the underlying reason
        // appended, so an `expect error` step can catch it.
        throw Failure(com::from_failure(kFileNotFound),
                      describe(com::from_failure(kFileNotFound)) + " (" + error.what() + ")");
    }
}

// Writes a report to err, each line's control characters shown escaped: a
// text read from a file never acts on the terminal.
void report(std::ostream& err, const std::string& text)
{
    std::size_t start = 0;
    // Each line is escaped on its own and still ends in a newline; the piece after the last
    // newline, or the whole text when there is none, is written below.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        err << scripting::shown(std::string_view(text).substr(start, end - start)) << "\n";
    err << scripting::shown(std::string_view(text).substr(start)) << "\n";
}

std::string format_float(float value)
{
    // Uses the text form the script uses for values, so layout numbers print as `get` would print
    // a Single.
    return to_text(com::Variant(value));
}

// What `layout` prints: the control's size, then one indented line per child
// (name, kind, left, top, width, height in twips, picture or caption).
std::vector<std::string> layout_lines(const Control& control)
{
    auto [width, height] = control.extent();
    std::vector<std::string> lines{control.class_name() + " " + format_float(width) + " x " +
                                   format_float(height)};
    // Child lines start with two spaces, which expect_layout strips. Hidden children gain
    // "hidden", children with a picture gain it, and only Labels gain their caption in value text
    // form.
    for (const auto& child : control.children()) {
        std::string line = "  " + child.name + " " + child.kind + " " + format_float(child.left) + " " +
                           format_float(child.top) + " " + format_float(child.width) + " " +
                           format_float(child.height);
        if (!child.visible)
            line += " hidden";
        if (!child.picture.empty())
            line += " " + child.picture;
        if (child.kind == "Label")
            line += " " + to_text(com::Variant(child.caption));
        lines.push_back(line);
    }
    return lines;
}

// Holds one library and at most one control across the steps. A step that needs one before it
// exists gets a plain exception from control() or library(), which ends the run rather than
// becoming a Failure a script could expect.
class Runner {
public:
    Runner(std::ostream& out) : out_(out) {}

    // Runs one step; throws Failure (a failing step), Mismatch, or
    // std::exception (a fault the script cannot expect).
    void run(const Step& step);
    void expect_error(const Step& step, const std::optional<Failure>& pending);

private:
    using Action = void (Runner::*)(const Step&);
    // Maps every op except ExpectError to its method; run looks each step's op up here.
    static const std::map<Op, Action> kActions;

    Control& control()
    {
        if (!control_)
            throw std::runtime_error("no control: create one first");
        return *control_;
    }
    Library& library()
    {
        if (!library_)
            throw std::runtime_error("no library: load one first");
        return *library_;
    }

    // The library and the control's life.
    void load(const Step& step) { library_ = container_.load(step.path); }
    void register_server(const Step&) { check(library().DllRegisterServer(), "register"); }
    void unregister_server(const Step&) { check(library().DllUnregisterServer(), "unregister"); }
    void create(const Step& step);
    void release(const Step&) { control().release(); }

    // Properties, size, saving and what the control shows.
    void size(const Step& step) { control().size(f32(step, 0), f32(step, 1)); }
    void set(const Step& step) { control().set(step.name, step.value); }
    void get(const Step& step) { out_ << step.name << " = " << to_text(control().get(step.name)) << "\n"; }
    void save(const Step& step) { control().Save(step.path); }
    void layout(const Step& step);
    void render(const Step& step);

    // Input.
    void focus(const Step&) { control().focus(); }
    void blur(const Step&) { control().blur(); }
    void mouse_down(const Step& step)
    {
        control().mouse_down(i16(step, 0), i16(step, 1), f32(step, 2), f32(step, 3));
    }
    void mouse_move(const Step& step)
    {
        control().mouse_move(i16(step, 0), i16(step, 1), f32(step, 2), f32(step, 3));
    }
    void mouse_up(const Step& step) { control().mouse_up(i16(step, 0), i16(step, 1), f32(step, 2), f32(step, 3)); }
    void click(const Step& step) { control().click(f32(step, 0), f32(step, 1)); }
    void dblclick(const Step& step) { control().dblclick(f32(step, 0), f32(step, 1)); }
    void key_down(const Step& step) { control().key_down(i16(step, 0), i16(step, 1)); }
    void key_up(const Step& step) { control().key_up(i16(step, 0), i16(step, 1)); }
    void key_press(const Step& step) { control().key_press(i16(step, 0)); }
    void alt(const Step& step);

    // Expectations.
    void expect(const Step& step);
    void expect_events(const Step& step) { expect_lines(step, control().take_log()); }
    void expect_bag(const Step& step) { expect_lines(step, bag_lines(control().saved_bag())); }
    void expect_layout(const Step& step);
    void expect_file(const Step& step);
    void expect_pixel(const Step& step);

    // These narrow the step's parsed numbers by plain casts; the step must carry a number at index
    // i.
    static std::int16_t i16(const Step& step, std::size_t i) { return static_cast<std::int16_t>(step.numbers[i]); }
    static float f32(const Step& step, std::size_t i) { return static_cast<float>(step.numbers[i]); }
    static void expect_lines(const Step& step, const std::vector<std::string>& got)
    {
        // Compares the lists exactly and in order; on any difference both lists go into the
        // report.
        if (got != step.block)
            throw Mismatch{lines_text(step.block), lines_text(got)};
    }

    std::ostream& out_;
    Container container_;
    std::shared_ptr<Library> library_;
    std::unique_ptr<Control> control_;
};

const std::map<Op, Runner::Action> Runner::kActions = {
    {Op::Load, &Runner::load},
    {Op::Register, &Runner::register_server},
    {Op::Unregister, &Runner::unregister_server},
    {Op::Create, &Runner::create},
    {Op::Size, &Runner::size},
    {Op::Set, &Runner::set},
    {Op::Get, &Runner::get},
    {Op::Expect, &Runner::expect},
    {Op::ExpectEvents, &Runner::expect_events},
    {Op::ExpectBag, &Runner::expect_bag},
    {Op::ExpectFile, &Runner::expect_file},
    {Op::ExpectLayout, &Runner::expect_layout},
    {Op::ExpectPixel, &Runner::expect_pixel},
    {Op::Focus, &Runner::focus},
    {Op::Blur, &Runner::blur},
    {Op::MouseDown, &Runner::mouse_down},
    {Op::MouseMove, &Runner::mouse_move},
    {Op::MouseUp, &Runner::mouse_up},
    {Op::Click, &Runner::click},
    {Op::DblClick, &Runner::dblclick},
    {Op::KeyDown, &Runner::key_down},
    {Op::KeyUp, &Runner::key_up},
    {Op::KeyPress, &Runner::key_press},
    {Op::Alt, &Runner::alt},
    {Op::Save, &Runner::save},
    {Op::Layout, &Runner::layout},
    {Op::Render, &Runner::render},
    {Op::Release, &Runner::release},
};

// Every step but `expect error`, which runs through expect_error.
void Runner::run(const Step& step)
{
    auto action = kActions.find(step.op);
    // ExpectError has no entry here, so it reaches this throw only when a caller sends it to run
    // instead of expect_error.
    if (action == kActions.end())
        throw std::logic_error("expect error runs through expect_error");
    (this->*action->second)(step);
}

void Runner::create(const Step& step)
{
    // The old control goes before the new one is made, so if making it throws, no control is left.
    control_.reset();
    if (step.path.empty()) {
        control_ = container_.create(step.name);
        return;
    }
    // What was saved comes back, with the failure it gave when it was set.
    auto restored = container_.restore(step.name, step.path);
    // The control is kept even when the restore failed, so a script can `expect error` and then go
    // on inspecting what was read.
    control_ = std::move(restored.control);
    if (restored.failure)
        throw *restored.failure;
}

void Runner::layout(const Step&)
{
    for (const std::string& line : layout_lines(control()))
        out_ << line << "\n";
}

void Runner::render(const Step& step)
{
    com::Rgba image = control().render();
    // Byte b of each pixel is its bits from 8 * b up, lowest first: 0x80FF0000 gives the bytes 00
    // 00 FF 80.
    std::vector<std::uint8_t> bytes(image.pixels.size() * 4);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        for (int b = 0; b < 4; ++b)
            bytes[i * 4 + b] = static_cast<std::uint8_t>(image.pixels[i] >> (8 * b));
    try {
        write_png(step.path, image.width, image.height, bytes);
    } catch (const std::runtime_error& error) {
        // A PNG that cannot be written becomes the file-access Failure, which a script can expect.
        throw Failure(com::from_failure(kFileAccess),
                      describe(com::from_failure(kFileAccess)) + " (" + error.what() + ")");
    }
}

void Runner::alt(const Step& step)
{
    // The key reaches the control only when the control claims it; otherwise the step does
    // nothing.
    if (control().matches_access_key(i16(step, 0)))
        control().access_key(i16(step, 0));
}

void Runner::expect(const Step& step)
{
    com::Variant got = control().get(step.name);
    if (!same(step.value, got))
        throw Mismatch{to_text(step.value), to_text(got)};
}

void Runner::expect_layout(const Step& step)
{
    std::vector<std::string> got = layout_lines(control());
    // Drops the two-space indent of child lines so that they compare with unindented block lines.
    for (std::string& line : got)
        line = line.substr(line.find_first_not_of(' '));
    expect_lines(step, got);
}

void Runner::expect_file(const Step& step)
{
    // Both files are read whole, and a missing one is a Failure. The comparison uses the full
    // text, but the report shows both through bag_lines, so it omits blank and # lines.
    std::string first = read_file(step.path), second = read_file(step.path2);
    if (first != second)
        throw Mismatch{"\"" + step.path2 + "\" the same as \"" + step.path + "\":" + lines_text(bag_lines(first)),
                       lines_text(bag_lines(second))};
}

void Runner::expect_pixel(const Step& step)
{
    com::Rgba image = control().render();
    // Coordinates are pixels of the rendered image. One outside the image is a plain error that
    // ends the run; `expect error` cannot catch it.
    int x = static_cast<int>(step.numbers[0]), y = static_cast<int>(step.numbers[1]);
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        throw std::runtime_error("pixel " + std::to_string(x) + " " + std::to_string(y) + " lies outside the " +
                                 std::to_string(image.width) + " x " + std::to_string(image.height) + " render");
    std::uint32_t pixel = image.pixels[static_cast<std::size_t>(y) * image.width + x];
    const auto [red, green, blue] = screen::channels(pixel); // RGBA bytes in memory order
    // A pixel whose top byte is zero reads as "transparent" whatever its other bytes hold;
    // otherwise only the three colour channels count, so alpha from 1 to 255 makes no difference.
    std::string got = pixel >> 24 == 0
                          ? "transparent"
                          : std::to_string(red) + " " + std::to_string(green) + " " + std::to_string(blue);
    std::string expected = std::to_string(int(step.numbers[2])) + " " + std::to_string(int(step.numbers[3])) +
                           " " + std::to_string(int(step.numbers[4]));
    if (got != expected)
        throw Mismatch{expected, got};
}

void Runner::expect_error(const Step& step, const std::optional<Failure>& pending)
{
    // The number is compared with the pending Failure's number; on a mismatch, the failure's
    // message is shown as what was got.
    auto expected = static_cast<std::int64_t>(step.numbers[0]);
    if (!pending)
        throw Mismatch{"error " + std::to_string(expected), "no error"};
    if (pending->number() != expected)
        throw Mismatch{"error " + std::to_string(expected), pending->what()};
}

std::map<std::string, std::string> variables(const std::filesystem::path& script)
{
    std::map<std::string, std::string> names;
    // Each NAME=value entry becomes a variable; SCRIPT_DIR is set afterwards, so it overrides an
    // environment variable of that name.
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        std::size_t equals = text.find('=');
        if (equals != std::string::npos)
            names[text.substr(0, equals)] = text.substr(equals + 1);
    }
    std::filesystem::path folder = script.parent_path();
    // A bare file name has no parent folder, so "." stands for the current one.
    names["SCRIPT_DIR"] = folder.empty() ? "." : folder.string();
    return names;
}

} // namespace

RunResult run_script(const std::filesystem::path& script, std::ostream& out, std::ostream& err)
{
    const std::string file = script.string();
    std::string source;
    try {
        source = atomic::read_file(script);
    } catch (const std::runtime_error& error) {
        report(err, file + ": cannot read the script (" + error.what() + ")");
        return kUnreadable;
    }
    std::vector<Step> steps;
    try {
        steps = parse_script(source, variables(script));
    } catch (const ScriptError& error) {
        report(err, file + ":" + std::to_string(error.line()) + ": " + error.what());
        // A parse error is reported at the script line it names and counts as unreadable, like a
        // script that cannot be read.
        return kUnreadable;
    }

    Runner runner(out);
    std::optional<Failure> pending; // a failure that the next step may expect
    // The line of the step that raised the pending failure, where it is reported if nothing
    // expects it.
    int pending_line = 0;
    auto at = [&](int line) { return file + ":" + std::to_string(line) + ": "; };
    for (const Step& step : steps) {
        try {
            // An expect error step consumes the pending failure; with none pending it fails as a
            // mismatch.
            if (step.op == Op::ExpectError) {
                runner.expect_error(step, pending);
                pending.reset();
                continue;
            }
            // A failure that the very next step does not expect ends the run, reported at the line
            // of the step that failed.
            if (pending) {
                report(err, at(pending_line) + pending->what());
                return kFailed;
            }
            runner.run(step);
        } catch (const Failure& failure) {
            // A failing step does not end the run: its Failure waits here. Because a pending
            // failure ends the run before any other step runs, a held failure is never
            // overwritten.
            pending = failure;
            pending_line = step.line;
        } catch (const Mismatch& mismatch) {
            report(err, at(step.line) + "expectation failed\n  expected: " + mismatch.expected +
                            "\n  got:      " + mismatch.got);
            return kFailed;
        } catch (const std::exception& error) {
            report(err, at(step.line) + error.what());
            return kFailed;
        }
    }
    // A failure raised by the last step has no step after it to expect it, so it fails the run.
    if (pending) {
        report(err, at(pending_line) + pending->what());
        return kFailed;
    }
    return kPassed;
}

} // namespace host
