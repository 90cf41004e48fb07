/*
 * Tests the GUID text form, the conversions of com::Variant, the property bag file format and the
 * registry file, with most of the weight on how bag::write replaces a file that already exists.
 * Each test that touches files works in its own folder from temp_dir, and the FileReplace and
 * Registry fixtures remove that folder afterwards. Tests that need another identity or a save
 * killed midway fork a child, which changes user through saved_as_user or installs a system-call
 * filter through die_at. The child reports only through its exit status, which the parent reads
 * with waitpid. Tests that change the locale, umask or ownership set them back or run the change
 * only in a child.
 */
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

#include <cstddef>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "usercontrol/bagfile.h"
#include "usercontrol/com.h"
#include "usercontrol/registry.h"
#include "runtime/runtime.h"
#include "tests/runtime/failure_of.h"

using com::Variant;

namespace {

// Builds the path from the process id and the running test's name, so parallel processes and
// separate tests never share a folder; it reads the current test's info, so it only works while a
// test is running.
std::filesystem::path temp_dir()
{
    auto dir =
        std::filesystem::temp_directory_path() / ("controls_test_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears whatever an earlier run with the same pid and test name left, so the folder always
    // starts empty.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

TEST(Guid, TextFormRoundTripsAndRejectsOtherForms)
{
    com::Guid g{0x5B1E2C41, 0x7A3D, 0x4E21, {0x9C, 0x6F, 0x0D, 0x8A, 0x1B, 0x2C, 0x3D, 0x01}};
    // Output is upper-case hex in braces with hyphens after groups of 8, 4, 4 and 4 digits;
    // lower-case input parses back to the same value.
    EXPECT_EQ(com::to_string(g), "{5B1E2C41-7A3D-4E21-9C6F-0D8A1B2C3D01}");
    EXPECT_EQ(com::parse_guid("{5b1e2c41-7a3d-4e21-9c6f-0d8a1b2c3d01}"), g);
    // Refused forms: empty text, empty braces, no braces, a non-hex letter G in the last group,
    // and the first hyphen moved one digit right so the first group has nine digits.
    for (const char* bad : {"", "{}", "5B1E2C41-7A3D-4E21-9C6F-0D8A1B2C3D01",
                            "{5B1E2C41-7A3D-4E21-9C6F-0D8A1B2C3D0G}", "{5B1E2C417-A3D-4E21-9C6F-0D8A1B2C3D01}"})
        EXPECT_FALSE(com::parse_guid(bad)) << bad;
}

TEST(Variant, IntegerConversions)
{
    // Each row gives the expected failure code of to_integer and of to_long, where 0 means the
    // call must succeed, and the 16- and 32-bit results, which are compared only when that call
    // succeeds.
    struct Case {
        Variant value;
        int integer_failure; // of to_integer
        std::int16_t integer;
        int long_failure; // of to_long
        std::int32_t long_value;
    };
    // Worked cases: 32767.5 rounds half to even up to 32768, one past the 16-bit maximum, so
    // to_integer fails while to_long gives 32768; 2147483648.0 is one past the 32-bit maximum and
    // fails both; true becomes -1; strings are trimmed and may use an exponent or a decimal point,
    // but "1,5" fails.
    const Case cases[] = {
        {Variant(), 0, 0, 0, 0},
        {Variant(std::int16_t(-7)), 0, -7, 0, -7},
        {Variant(true), 0, -1, 0, -1},
        {Variant(2.5), 0, 2, 0, 2}, // halves to even
        {Variant(3.5f), 0, 4, 0, 4},
        {Variant(-2.5), 0, -2, 0, -2},
        {Variant(2.6), 0, 3, 0, 3},
        {Variant(32767.5), 6, 0, 0, 32768},
        {Variant(std::int32_t(40000)), 6, 0, 0, 40000},
        {Variant(-32768.4), 0, -32768, 0, -32768},
        {Variant(2147483648.0), 6, 0, 6, 0},
        {Variant(std::nan("")), 6, 0, 6, 0},
        {Variant(" 12 "), 0, 12, 0, 12},
        {Variant("1e3"), 0, 1000, 0, 1000},
        {Variant("7.5"), 0, 8, 0, 8},
        {Variant("True"), 0, -1, 0, -1},
        {Variant("abc"), 13, 0, 13, 0},
        {Variant(""), 13, 0, 13, 0},
        {Variant("1,5"), 13, 0, 13, 0},
        {Variant(com::Font{}), 13, 0, 13, 0},
        {Variant(com::Colour{0x8000000Cu}), 6, 0, 0, static_cast<std::int32_t>(0x8000000Cu)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.to_text());
        std::int16_t i = 0;
        std::int32_t l = 0;
        // failure_of returns the code of a raised failure, or 0 when there is none; the lambdas
        // store their result into i and l by reference.
        EXPECT_EQ(failure_of([&] { i = c.value.to_integer(); }), c.integer_failure);
        EXPECT_EQ(failure_of([&] { l = c.value.to_long(); }), c.long_failure);
        if (!c.integer_failure) {
            EXPECT_EQ(i, c.integer);
        }
        if (!c.long_failure) {
            EXPECT_EQ(l, c.long_value);
        }
    }
}

TEST(Variant, OtherConversions)
{
    // Text converts to a boolean whatever its letter case, while "yes" fails with the same code as
    // other text that is no number.
    EXPECT_TRUE(Variant(std::int16_t(2)).to_bool());
    EXPECT_FALSE(Variant("false").to_bool());
    EXPECT_TRUE(Variant("TRUE").to_bool());
    EXPECT_EQ(failure_of([] { Variant("yes").to_bool(); }), 13);
    // 1e300 is above the largest single-precision value, so to_single fails with the same code as
    // the integer overflows above.
    EXPECT_EQ(failure_of([] { Variant(1e300).to_single(); }), 6);
    EXPECT_EQ(Variant(8.25f).to_text(), "8.25");
    EXPECT_EQ(Variant(true).to_text(), "True");
    EXPECT_EQ(Variant(std::int32_t(-5)).to_text(), "-5");
    com::Font tahoma{"Tahoma", 8.25, 400, 0, false, false, false};
    // A font's text form is its name alone, yet converting the variant back gives an equal font;
    // plain text cannot become a font.
    EXPECT_EQ(Variant(tahoma).to_text(), "Tahoma");
    EXPECT_EQ(Variant(tahoma).to_font(), tahoma);
    EXPECT_EQ(failure_of([] { Variant("Tahoma").to_font(); }), 424);
    // A long converts to a colour that keeps its numeric value.
    EXPECT_EQ(Variant(std::int32_t(255)).to_colour().value, 255u);
}

TEST(Bag, EveryTypeRoundTripsThroughTheFile)
{
    // One entry of every variant kind, including a text whose quotes, backslash, newline and tab
    // the file form must escape, and a key with blanks in it.
    bag::PropertyBag b;
    b.set("Empty", Variant());
    b.set("Integer", Variant(std::int16_t(-32768)));
    b.set("Long", Variant(std::int32_t(7)));
    b.set("Boolean", Variant(false));
    b.set("Single", Variant(0.1f));
    b.set("Double", Variant(-1.0 / 3));
    b.set("Text", Variant("a \"quoted\" \\ text\nwith\ttabs & = signs"));
    b.set("Font", Variant(com::Font{"Liberation Sans", 12.75, 700, 2, true, false, true}));
    b.set("Colour", Variant(com::Colour{0x8000000Cu}));
    b.set("Key with blanks", Variant(""));
    auto dir = temp_dir();
    bag::write(dir / "b.bag", b);
    bag::PropertyBag back = bag::read(dir / "b.bag");
    // Equal entries means that keys, their order and their values all survive a write and a read.
    EXPECT_EQ(back.entries(), b.entries());
    // A colour is written as &H and eight hex digits; Single 0.1 is written in the shortest form
    // that reads back as the same float, not as its longer decimal expansion.
    EXPECT_EQ(bag::format_value(*back.find("Colour")), "Colour &H8000000C");
    EXPECT_EQ(bag::format_value(*back.find("Single")), "Single 0.1");
    std::filesystem::remove_all(dir);
}

TEST(Bag, NumbersReadAndWriteTheSameUnderAFrenchLocale)
{
    // A process running under a locale whose decimal separator is ",": the
    // bag file and the conversions of values keep ".".
    if (!std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "the fr_FR.UTF-8 locale is not installed (scripts/install-deps.sh generates it)";
    // From here the whole process runs under the French locale; the checks below never return
    // early, so the last line always sets "C" back.
    bag::PropertyBag b;
    b.set("Single", Variant(8.25f));
    b.set("Double", Variant(-1.5e-7));
    b.set("Font", Variant(com::Font{"Tahoma", 8.25, 400, 0, false, false, false}));
    const std::string text = bag::format(b);
    // The file keeps "." and writes a Double with a lower-case exponent of two digits; a Font is
    // written as its quoted name followed by its numeric fields.
    EXPECT_EQ(text, "Single = Single 8.25\nDouble = Double -1.5e-07\nFont = Font \"Tahoma\" 8.25 400 0 0 0 0\n");
    auto dir = temp_dir();
    bag::write(dir / "b.bag", b);
    EXPECT_EQ(bag::read(dir / "b.bag").entries(), b.entries());
    std::filesystem::remove_all(dir);
    // Parsing text values also ignores the locale: "2.5" reads as 2.5, and the French form "2,5"
    // fails.
    EXPECT_EQ(Variant("2.5").to_double(), 2.5);
    EXPECT_EQ(Variant(" -1.5E+3 ").to_long(), -1500);
    EXPECT_EQ(failure_of([] { Variant("2,5").to_double(); }), 13);
    EXPECT_EQ(Variant(8.25f).to_text(), "8.25");
    // to_text uses an upper-case E with a signed two-digit exponent, unlike the file form; 1234567
    // times 100 is 123456700, shown with seven significant digits as 1.234567E+08.
    EXPECT_EQ(Variant(-1.5e-7).to_text(), "-1.5E-07");
    EXPECT_EQ(Variant(1234567.0f * 100).to_text(), "1.234567E+08");
    std::setlocale(LC_ALL, "C");
}

TEST(Bag, ReadWithDefaultAndWriteInPlace)
{
    bag::PropertyBag b;
    Variant out;
    // For a key that is absent, ReadProperty hands out the default and still reports S_OK.
    EXPECT_EQ(b.ReadProperty("Caption", Variant("x"), &out), com::S_OK);
    EXPECT_EQ(out, Variant("x"));
    b.WriteProperty("A", Variant(std::int16_t(1)), Variant(std::int16_t(1))); // a default is stored too
    b.WriteProperty("B", Variant(true), Variant(true));
    // Writing A again replaces its value where it already stands, so A still comes before B in the
    // formatted text.
    b.WriteProperty("A", Variant(std::int16_t(2)), Variant(std::int16_t(0)));
    EXPECT_EQ(bag::format(b), "A = Integer 2\nB = Boolean True\n");
    // A null output pointer is reported as E_POINTER instead of being written through.
    EXPECT_EQ(b.ReadProperty("A", Variant(), nullptr), com::E_POINTER);
}

TEST(Bag, BadLinesFailNamingTheLine)
{
    // Each pair holds a bad text and a fragment that the BagError message must contain: 2147483648
    // is one past the 32-bit maximum, 1e39 is above the float maximum of about 3.4e38, &H123456789
    // has nine hex digits (more than 32 bits), and the second Font line lacks its last field.
    const std::pair<const char*, const char*> cases[] = {
        {"A = Long 1\nno equals sign\n", "line 2"},
        {"A = Long\n", "value is missing"},
        {"A = Long 2147483648\n", "out of range"},
        {"A = Integer 1.5\n", "not an integer"},
        {"A = Boolean yes\n", "True or False"},
        {"A = Text \"open\n", "not closed"},
        {"A = Text \"x\" y\n", "after the value"},
        {"A = Text \"\\q\"\n", "unknown escape"},
        {"A = Single 1e39\n", "out of range"},
        {"A = Double nan\n", "not a number"},
        {"A = Font \"T\" 0 400 0 0 0 0\n", "font size"},
        {"A = Font \"T\" 8 400 0 0 0\n", "missing"},
        {"A = Colour FF\n", "not a colour"},
        {"A = Colour &H123456789\n", "not a colour"},
        {"A = Vector 1\n", "unknown type"},
        {" = Long 1\n", "key"},
        {"A = Long 1\nA = Long 2\n", "twice"},
    };
    for (auto [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            bag::parse(text);
            // Reached only when parse accepts the text, which counts as a failure.
            ADD_FAILURE() << "accepted";
        } catch (const bag::BagError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    // Lines starting with #, empty lines, lines of only blanks and CRLF endings are all skipped,
    // leaving the one entry.
    EXPECT_EQ(bag::parse("# note\n\r\n  \nA = Long 1\r\n").entries().size(), 1u);
    // A missing file raises an error instead of reading as an empty bag.
    EXPECT_THROW(bag::read("/nonexistent/dir/x.bag"), bag::BagError);
    // A folder is no bag: it must not read as an empty one.
    EXPECT_THROW(bag::read(std::filesystem::temp_directory_path()), bag::BagError);
}

TEST(Bag, ByteOrderMarkIsSkipped)
{
    // Editors save UTF-8 with a byte order mark: the first key is still the first key.
    bag::PropertyBag b = bag::parse("\xEF\xBB\xBFGlintBtnStyle = Long 1\nCaption = Text \"x\"\n");
    // ASSERT stops the test before a null result of find is dereferenced below.
    ASSERT_NE(b.find("GlintBtnStyle"), nullptr);
    EXPECT_EQ(*b.find("GlintBtnStyle"), Variant(std::int32_t(1)));
    EXPECT_EQ(b.entries().size(), 2u);
    // Only the whole mark, and only at the very start.
    EXPECT_EQ(bag::parse("\xEF\xBB"
                         "A = Long 1\n")
                  .find("A"),
              nullptr);
    // Here and just above, each literal is split after its last \x escape, because a key starting
    // with a hex letter such as A or B would otherwise join the escape. Half a mark stays in the
    // key, so "A" alone is not found, and a mark after the start becomes part of the second key.
    EXPECT_NE(bag::parse("A = Long 1\n\xEF\xBB\xBF"
                         "B = Long 2\n")
                  .find("\xEF\xBB\xBF"
                        "B"),
              nullptr);
    // A file that holds only the mark reads as an empty bag.
    EXPECT_TRUE(bag::parse("\xEF\xBB\xBF").entries().empty());
}

TEST(Bag, ManyKeysKeepTheirOrderAndTheirValues)
{
    // 200 000 keys (about 5 MB): every one found, in file order, and a key that
    // comes twice still refused, naming its line.
    constexpr int kKeys = 200000;
    std::string text;
    // Keys Key0 to Key199999, one per line, each holding its own index as a Long.
    for (int i = 0; i < kKeys; ++i)
        text += "Key" + std::to_string(i) + " = Long " + std::to_string(i) + "\n";
    bag::PropertyBag b = bag::parse(text);
    ASSERT_EQ(b.entries().size(), std::size_t(kKeys));
    // Checks both position and lookup at the first, second, middle and last key.
    for (int i : {0, 1, kKeys / 2, kKeys - 1}) {
        EXPECT_EQ(b.entries()[std::size_t(i)].first, "Key" + std::to_string(i));
        ASSERT_NE(b.find("Key" + std::to_string(i)), nullptr);
        EXPECT_EQ(*b.find("Key" + std::to_string(i)), Variant(std::int32_t(i)));
    }
    // set on an existing key changes entry 7 in place, so the size stays the same.
    b.set("Key7", Variant(true)); // in place
    EXPECT_EQ(b.entries()[7].second, Variant(true));
    EXPECT_EQ(b.entries().size(), std::size_t(kKeys));
    // A key that is not there yet is appended at the end.
    b.set("Last", Variant(std::int16_t(1)));
    EXPECT_EQ(b.entries().back().first, "Last");
    EXPECT_EQ(b.find("Nothing"), nullptr);
    try {
        // The repeated Key123 is the 200001st line, and the message must name that line rather
        // than the first occurrence.
        bag::parse(text + "Key123 = Long 0\n");
        ADD_FAILURE() << "accepted";
    } catch (const bag::BagError& e) {
        EXPECT_NE(std::string(e.what()).find("line 200001: the key \"Key123\" comes twice"), std::string::npos)
            << e.what();
    }
}

TEST(Bag, ArbitraryBytesNeverCrashTheParser)
{
    // The fixed seed makes every run try the same 20000 inputs, so a failing input can be rebuilt.
    std::mt19937 random(12345);
    const std::string sample = "Enabled = Boolean True\nFont = Font \"Tahoma\" 8.25 400 0 0 0 0\n"
                               "Caption = Text \"Glint\\\"&Button\"\nGlintBtnStyle = Long 7\n"
                               "C = Colour &H8000000C\nS = Single -1.5e+3\n";
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // Odd rounds damage the valid sample, and even rounds use up to 199 random bytes.
        if (round % 2) {
            // A valid file with a few bytes changed, cut or doubled.
            text = sample;
            // One to four edits; the loop stops early once the text is empty, which also keeps
            // random() % text.size() from dividing by zero.
            int edits = 1 + random() % 4;
            for (int e = 0; e < edits && !text.empty(); ++e) {
                std::size_t at = random() % text.size();
                switch (random() % 3) {
                case 0:
                    text[at] = static_cast<char>(random() % 256);
                    break;
                case 1:
                    // Removes 1 to 8 bytes; erase clamps the count at the end of the text.
                    text.erase(at, 1 + random() % 8);
                    break;
                case 2:
                    // Copies up to 7 bytes starting at the chosen spot and inserts them there,
                    // doubling them; a count of 0 inserts nothing, and substr clamps at the end.
                    text.insert(at, text.substr(at, random() % 8));
                    break;
                }
            }
        } else {
            text.resize(random() % 200);
            for (char& c : text)
                c = static_cast<char>(random() % 256);
        }
        try {
            // Only BagError is caught, so any other exception or a crash fails the test.
            bag::PropertyBag b = bag::parse(text);
            // What reads must write back to the same entries.
            EXPECT_EQ(bag::parse(bag::format(b)).entries(), b.entries());
        } catch (const bag::BagError&) {}
    }
}

// Saving a bag over what is already at its path.
class FileReplace : public ::testing::Test {
protected:
    // Each test gets its own temporary folder, which is removed after the test.
    void SetUp() override { dir_ = temp_dir(); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    static bag::PropertyBag one_entry()
    {
        bag::PropertyBag b;
        b.set("Caption", Variant("saved"));
        return b;
    }
    static std::string content(const std::filesystem::path& file)
    {
        // Reads the whole file in binary mode, so the bytes are compared exactly as written.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // lstat describes a symbolic link itself, not its target; on failure the EXPECT records it and
    // a zeroed stat is returned.
    static struct stat status(const std::filesystem::path& file)
    {
        struct stat st {};
        EXPECT_EQ(::lstat(file.c_str(), &st), 0) << file;
        return st;
    }
    std::filesystem::path dir_;
};

TEST_F(FileReplace, WhatIsNoRegularFileIsRefusedAndLeftAsItIs)
{
    // Each maker puts something that is no regular file at the path; false
    // when this user cannot make it.
    const std::pair<const char*, bool (*)(const std::filesystem::path&)> kinds[] = {
        {"a folder",
         [](const std::filesystem::path& p) {
             // The folder gets an entry inside it, so it is not empty.
             std::filesystem::create_directories(p / "inside");
             return true;
         }},
        {"a FIFO", [](const std::filesystem::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
        {"a device",
         [](const std::filesystem::path& p) {
             // Making a character device needs privilege, so for other users this returns false
             // and the kind is skipped.
             return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; // as /dev/null
         }},
    };
    for (auto [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        auto target = dir_ / "target";
        // Clears whatever the previous kind made at this path; the link is made again below.
        std::filesystem::remove_all(target);
        if (!make(target))
            continue;
        // Kept so the inode and mode after each refused write can be compared with it.
        const struct stat before = status(target);
        // The second path is a symbolic link holding the relative name "target", which resolves
        // inside dir_.
        for (auto path : {target, dir_ / "link"}) { // directly and through a link
            // remove returns false without throwing when there is nothing to remove, so the first
            // pass is fine.
            std::filesystem::remove(dir_ / "link");
            std::filesystem::create_symlink("target", dir_ / "link");
            try {
                bag::write(path, one_entry());
                ADD_FAILURE() << "written";
            } catch (const bag::BagError& e) {
                // The message must name the kind, as in "is a FIFO, not a regular file".
                EXPECT_NE(std::string(e.what()).find(std::string("is ") + kind + ", not a regular file"),
                          std::string::npos)
                    << e.what();
            }
            EXPECT_THROW(reg::save(path, {{"k", "v"}}), reg::RegistryError);
            const struct stat after = status(target);
            // The same inode and mode show that nothing replaced or changed the target; the loop
            // after this one accepts only a target.lock file left beside it.
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
        }
    }
    // Nothing was left behind beside it either.
    for (auto& entry : std::filesystem::directory_iterator(dir_))
        EXPECT_TRUE(entry.path().filename() == "target" || entry.path().filename() == "link" ||
                    entry.path().filename() == "target.lock")
            << entry.path();
}

TEST_F(FileReplace, AFileKeepsItsModeOwnerAndHardLinks)
{
    auto file = dir_ / "a.bag";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // chmod.
    std::ofstream(file) << "old\n";
    ::chmod(file.c_str(), 0640);
    // Only root may give a file to arbitrary ids, so the owner checks run only as root.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(file.c_str(), 12345, 54321), 0);
    }
    bag::write(file, one_entry());
    EXPECT_EQ(content(file), "Caption = Text \"saved\"\n");
    // The 07777 mask keeps the permission and set-id bits and drops the file-type bits.
    EXPECT_EQ(status(file).st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(status(file).st_uid, 12345u);
        EXPECT_EQ(status(file).st_gid, 54321u);
    }

    // A second name for the same file sees the new text; the two stay one file.
    std::filesystem::create_hard_link(file, dir_ / "b.bag");
    bag::PropertyBag longer = one_entry();
    longer.set("GlintBtnStyle", Variant(std::int32_t(1)));
    // Writing through the second name must change the shared inode, so the first name sees the
    // longer text and the two names stay one file.
    bag::write(dir_ / "b.bag", longer);
    EXPECT_EQ(content(file), "Caption = Text \"saved\"\nGlintBtnStyle = Long 1\n");
    // Writing shorter text after longer text checks that the rewrite truncates the file.
    bag::write(file, one_entry()); // shorter again: nothing of the longer text stays
    EXPECT_EQ(content(dir_ / "b.bag"), "Caption = Text \"saved\"\n");
    EXPECT_EQ(status(file).st_ino, status(dir_ / "b.bag").st_ino);
    EXPECT_EQ(status(file).st_nlink, 2u);
    EXPECT_EQ(status(file).st_mode & 07777, 0640u);
}

TEST_F(FileReplace, ANewFileTakesTheUsersUmask)
{
    // 0666 & ~077 gives 0600 and 0666 & ~002 gives 0664; to_string prints the mask in decimal, so
    // the files are new63.bag and new2.bag.
    for (mode_t mask : {mode_t(077), mode_t(002)}) {
        SCOPED_TRACE(mask);
        auto file = dir_ / ("new" + std::to_string(mask) + ".bag");
        // umask returns the previous mask, which is set back right after the write so the rest of
        // the process is not affected.
        mode_t old = ::umask(mask);
        bag::write(file, one_entry());
        ::umask(old);
        EXPECT_EQ(status(file).st_mode & 07777, 0666u & ~mask);
    }
}

TEST_F(FileReplace, AFileWhoseOwnerCannotBeKeptIsRewrittenWhereItIs)
{
    // As another user, in a folder anyone may write to, a file of root's that
    // anyone may write: a new file could not be given to root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a file of another owner";
    ::chmod(dir_.c_str(), 0777);
    auto file = dir_ / "shared.bag";
    std::ofstream(file) << "old\n";
    ::chmod(file.c_str(), 0666);
    // Recorded to show that the file is rewritten in place and not replaced by a new one.
    const ino_t inode = status(file).st_ino;
    // Only the child changes identity; it ends with _exit, which skips atexit handlers and static
    // destructors, so it does not run the parent's test teardown.
    pid_t child = ::fork();
    if (child == 0) {
        // The group must change before the user, because after setuid the process may no longer
        // change its group; exit code 2 marks this step failing and 1 marks a failed write.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        try {
            bag::write(file, one_entry());
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int result = -1;
    ASSERT_EQ(::waitpid(child, &result, 0), child);
    ASSERT_TRUE(WIFEXITED(result));
    ASSERT_EQ(WEXITSTATUS(result), 0);
    EXPECT_EQ(content(file), "Caption = Text \"saved\"\n");
    // The file still belongs to root, has the same inode and keeps mode 0666.
    EXPECT_EQ(status(file).st_uid, 0u);
    EXPECT_EQ(status(file).st_ino, inode);
    EXPECT_EQ(status(file).st_mode & 07777, 0666u);
}

// A user other than root, for what root may do and others may not: as root,
// the unused ids 65534 (the files given to them first); else this user.
constexpr uid_t kOtherUser = 65534;

void give_to_user(const std::filesystem::path& path)
{
    // Only root can hand files over; for other users the owner stays the current user, who is also
    // the user saved_as_user runs as. An ASSERT failure here returns only from this helper.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherUser), 0) << path;
    }
}

// Runs `save` in a child process as that user; true when it returned true.
template <class Save>
bool saved_as_user(Save save)
{
    // Failures that gtest records in the child never reach the parent, so `save` reports through
    // its return value and the exit status.
    pid_t child = ::fork();
    if (child == 0) {
        // setgroups drops the supplementary groups, which only works while still privileged, so it
        // comes before setgid and setuid; exit code 3 marks that this failed.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0))
            ::_exit(3);
        ::_exit(save() ? 0 : 1);
    }
    int result = -1;
    // True only for a normal exit with status 0; a signal, a failed identity change or a false
    // result all give false.
    return ::waitpid(child, &result, 0) == child && WIFEXITED(result) && WEXITSTATUS(result) == 0;
}

// Whether writing the bag fails with a message that holds `text`.
bool refused_saying(const std::filesystem::path& file, const bag::PropertyBag& b, const std::string& text)
{
    try {
        bag::write(file, b);
    } catch (const bag::BagError& e) {
        return std::string(e.what()).find(text) != std::string::npos;
    }
    // Also false when the write succeeds.
    return false;
}

TEST_F(FileReplace, AFileThisUserMayNotWriteIsRefusedAsCpRefusesIt)
{
    // The folder belongs to that user, so making a new file and renaming it over the old one would
    // be allowed; the refusal must come from the file's own permissions.
    give_to_user(dir_);
    auto file = dir_ / "protected.bag";
    std::ofstream(file) << "Caption = Text \"mine\"\n";
    ::chmod(file.c_str(), 0444);
    give_to_user(file);
    // Runs as the other user, because root could open the file anyway.
    EXPECT_TRUE(saved_as_user([&] { return refused_saying(file, one_entry(), "Permission denied"); }));
    EXPECT_EQ(content(file), "Caption = Text \"mine\"\n");
    EXPECT_EQ(status(file).st_mode & 07777, 0444u);
}

TEST_F(FileReplace, SetIdBitsStayWhenTheOwnerSaves)
{
    // Replaced, and rewritten where it is (a file with a second link).
    give_to_user(dir_);
    for (mode_t mode : {mode_t(04755), mode_t(02755), mode_t(06750)}) {
        for (bool linked : {false, true}) {
            SCOPED_TRACE(std::to_string(mode) + (linked ? " linked" : ""));
            auto file = dir_ / "program.bag";
            // Removes the previous round's second name, so the unlinked case really has a single
            // link.
            std::filesystem::remove(dir_ / "link.bag");
            std::ofstream(file) << "old\n";
            give_to_user(file);
            // chmod comes after give_to_user because changing the owner clears the set-id bits.
            ASSERT_EQ(::chmod(file.c_str(), mode), 0);
            if (linked)
                std::filesystem::create_hard_link(file, dir_ / "link.bag");
            EXPECT_TRUE(saved_as_user([&] {
                bag::write(file, one_entry());
                return true;
            }));
            EXPECT_EQ(content(file), "Caption = Text \"saved\"\n");
            // All bits, set-id included, must remain after the owner's save, both when the file is
            // replaced and when it is rewritten in place.
            EXPECT_EQ(status(file).st_mode & 07777, mode);
        }
    }
}

TEST_F(FileReplace, AFileKeepsItsAccessListAndExtendedAttributes)
{
    auto file = dir_ / "shared.bag";
    std::ofstream(file) << "old\n";
    ::chmod(file.c_str(), 0640);
    // Four bytes, with no trailing NUL; true only where the file system supports user attributes.
    const bool attributes = ::setxattr(file.c_str(), "user.note", "keep", 4, 0) == 0;
    // system returns 0 only when setfacl exists and succeeds; its error output is discarded.
    const bool acl = std::system(("setfacl -m u:65534:rw " + file.string() + " 2>/dev/null").c_str()) == 0;
    if (!attributes && !acl)
        GTEST_SKIP() << "neither extended attributes nor setfacl (package acl) on this system";
    // Returns the attribute's raw bytes, or "(none)" when it is absent or larger than the 256-byte
    // buffer.
    auto attribute = [&](const char* name) {
        char value[256];
        ssize_t n = ::getxattr(file.c_str(), name, value, sizeof value);
        return n < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(n));
    };
    // The access list is compared byte for byte in its attribute form.
    const std::string access_list = attribute("system.posix_acl_access");
    // Read after setfacl, which can change the group bits of the mode.
    const mode_t mode = status(file).st_mode & 07777;
    bag::write(file, one_entry());
    EXPECT_EQ(content(file), "Caption = Text \"saved\"\n");
    EXPECT_EQ(status(file).st_mode & 07777, mode);
    if (attributes) {
        EXPECT_EQ(attribute("user.note"), "keep");
    }
    if (acl) {
        EXPECT_EQ(attribute("system.posix_acl_access"), access_list);
    }
}

// Ends this process at its first call of the system call `number`, as a kill
// at that moment would; false when the system does not let it.
bool die_at(long number)
{
    // Four instructions: load the system-call number, then on a match fall through to the kill;
    // otherwise skip one instruction to the allow.
    sock_filter code[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(number), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(code)), code};
    const rlimit no_core{0, 0}; // the kill dumps no core
    // The no-new-privileges flag lets a process without privilege install the filter, and the &&
    // chain returns false at the first step that fails; the filter stays for the rest of the
    // process's life.
    return ::setrlimit(RLIMIT_CORE, &no_core) == 0 && ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST_F(FileReplace, ASaveKilledAtAnyStepLeavesTheOldFileOrTheNewAndNothingBeside)
{
    // The old bag much longer than the new one; saved over in one step and,
    // with a second link, where it is.
    bag::PropertyBag old_bag;
    // About 800 lines of old text against a single new line, so a half-done save would leave
    // visible old bytes.
    for (int i = 0; i < 800; ++i)
        old_bag.set("Key" + std::to_string(i), Variant("an old value that takes some room"));
    const bag::PropertyBag new_bag = one_entry();
    // System calls that a save may make; if the save never makes one of them, the child simply
    // finishes, and the checks below still hold.
    const std::pair<const char*, long> steps[] = {
        {"openat", SYS_openat},       {"flock", SYS_flock},         {"fchown", SYS_fchown},
        {"fallocate", SYS_fallocate}, {"pwrite64", SYS_pwrite64},   {"flistxattr", SYS_flistxattr},
        {"fchmod", SYS_fchmod},       {"ftruncate", SYS_ftruncate}, {"fsync", SYS_fsync},
        {"rename", SYS_rename},       {"renameat", SYS_renameat},   {"renameat2", SYS_renameat2},
        {"unlink", SYS_unlink},       {"close", SYS_close},
    };
    for (bool linked : {false, true}) {
        for (auto [name, number] : steps) {
            SCOPED_TRACE(std::string(name) + (linked ? " linked" : ""));
            // Each step starts from a fresh folder, so leftovers from the previous step's killed
            // save do not count.
            std::filesystem::remove_all(dir_);
            std::filesystem::create_directories(dir_);
            auto file = dir_ / "a.bag";
            bag::write(file, old_bag);
            if (linked)
                std::filesystem::create_hard_link(file, dir_ / "b.bag");
            pid_t child = ::fork();
            if (child == 0) {
                // Exit code 3 means only that the filter could not be installed, which skips the
                // test.
                if (!die_at(number))
                    ::_exit(3);
                try {
                    bag::write(file, new_bag);
                } catch (...) {
                    ::_exit(1);
                }
                ::_exit(0);
            }
            int result = -1;
            // Apart from code 3 the exit status is not judged, since a kill, an error or a normal
            // end are all allowed; only the file's state counts.
            ASSERT_EQ(::waitpid(child, &result, 0), child);
            if (WIFEXITED(result) && WEXITSTATUS(result) == 3)
                GTEST_SKIP() << "this system does not let a test filter its own system calls (seccomp)";
            // The file must hold exactly the old entries or the new ones, never a mix or a cut-off
            // text.
            const auto entries = bag::read(file).entries();
            EXPECT_TRUE(entries == old_bag.entries() || entries == new_bag.entries());
            // The next save leaves nothing beside the bag.
            bag::write(file, new_bag);
            EXPECT_EQ(bag::read(file).entries(), new_bag.entries());
            for (auto& entry : std::filesystem::directory_iterator(dir_))
                EXPECT_TRUE(entry.path().filename() == "a.bag" || entry.path().filename() == "b.bag")
                    << entry.path();
        }
    }
}

TEST_F(FileReplace, ANameAsLongAsTheSystemAllowsIsSavedAndReplaced)
{
    std::string accented;
    // 125 two-byte characters make a 250-byte name.
    for (int i = 0; i < 125; ++i)
        accented += "\xC3\xA9"; // é: a name of 250 bytes, cut for its temporary files between characters
    // 246 plus the 4 bytes of ".bag" make 250, and 255 bytes is the longest single name most Linux
    // file systems accept; temporary names derived from these must still fit.
    for (const std::string& name : {std::string(246, 'n') + ".bag", accented, std::string(255, 'm')}) {
        SCOPED_TRACE(name.size());
        auto file = dir_ / name;
        bag::write(file, one_entry());
        bag::PropertyBag longer = one_entry();
        longer.set("GlintBtnStyle", Variant(std::int32_t(1)));
        bag::write(file, longer);
        EXPECT_EQ(bag::read(file).entries(), longer.entries());
        std::filesystem::remove(file);
    }
    // Once each bag is removed, no temporary or lock file may remain.
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(FileReplace, AFileInAFolderThisUserCannotWriteIsRewrittenWhereItIs)
{
    auto file = dir_ / "a.bag";
    std::ofstream(file) << "old\n";
    give_to_user(file);
    give_to_user(dir_);
    const ino_t inode = status(file).st_ino;
    ::chmod(dir_.c_str(), 0555);
    const bool saved = saved_as_user([&] {
        bag::write(file, one_entry());
        return true;
    });
    ::chmod(dir_.c_str(), 0755);
    EXPECT_TRUE(saved);
    EXPECT_EQ(content(file), "Caption = Text \"saved\"\n");
    EXPECT_EQ(status(file).st_ino, inode);
}

class Registry : public ::testing::Test {
protected:
    // The registry lies in a "sub" folder that does not exist yet; TearDown removes the whole
    // temporary folder.
    void SetUp() override { file_ = temp_dir() / "sub" / "registry"; }
    void TearDown() override { std::filesystem::remove_all(file_.parent_path().parent_path()); }
    std::filesystem::path file_;
};

TEST_F(Registry, AddAndRemoveTouchOnlyTheirEntries)
{
    // The first add runs with neither the folder nor the file present, so add must create both.
    reg::add(file_, {{"CLSID\\{A}", "other"}, {"Other.Class\\CLSID", "{A}"}});
    reg::Entries mine{{"CLSID\\{B}", "mine"}, {"CLSID\\{B}\\Control", ""}, {"Mine.Class\\CLSID", "{B}"}};
    reg::add(file_, mine);
    // Two foreign entries plus three of its own make five.
    EXPECT_EQ(reg::load(file_).size(), 5u);
    reg::remove(file_, mine);
    EXPECT_EQ(reg::load(file_), (reg::Entries{{"CLSID\\{A}", "other"}, {"Other.Class\\CLSID", "{A}"}}));
    // Loading a file that does not exist gives an empty list.
    EXPECT_TRUE(reg::load(file_.parent_path() / "none").empty());
}

TEST_F(Registry, MalformedFileIsRefusedAndKept)
{
    std::filesystem::create_directories(file_.parent_path());
    // No equals sign, an empty key, a repeated key, and a lone carriage return inside a value.
    for (const char* text : {"no equals sign\n", "=value\n", "a=1\na=2\n", "a=b\rc\n"}) {
        SCOPED_TRACE(text);
        std::ofstream(file_, std::ios::binary) << text;
        EXPECT_THROW(reg::load(file_), reg::RegistryError);
        // add must also refuse instead of rewriting the malformed file.
        EXPECT_THROW(reg::add(file_, {{"k", "v"}}), reg::RegistryError);
        std::ifstream in(file_, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text); // untouched
    }
    // The file is line-based, so a value that contains a newline is refused.
    EXPECT_THROW(reg::save(file_, {{"k", "line\nbreak"}}), reg::RegistryError);
}

TEST_F(Registry, WhatIsNoRegularFileIsRefusedAtOnce)
{
    // A FIFO is not waited on, a device not read.
    std::filesystem::create_directories(file_.parent_path());
    // Opening a FIFO for reading would block until a writer came, and /dev/zero never ends, so
    // both must be refused before any read.
    ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
    for (const std::filesystem::path& path : {file_, std::filesystem::path("/dev/zero")}) {
        SCOPED_TRACE(path);
        try {
            reg::load(path);
            ADD_FAILURE() << "read";
        } catch (const reg::RegistryError& e) {
            EXPECT_NE(std::string(e.what()).find(", not a regular file"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(reg::add(file_, {{"k", "v"}}), reg::RegistryError);
}

TEST_F(Registry, AByteOrderMarkAndCarriageReturnsAreRead)
{
    std::filesystem::create_directories(file_.parent_path());
    // Byte order mark, a comment line and CRLF endings.
    std::ofstream(file_, std::ios::binary)
        << "\xEF\xBB\xBF# registry\r\nCLSID\\{A}=other\r\nOther.Class\\CLSID={A}\r\n";
    EXPECT_EQ(reg::load(file_), (reg::Entries{{"CLSID\\{A}", "other"}, {"Other.Class\\CLSID", "{A}"}}));
    reg::add(file_, {{"k", "v"}});
    // The two entries that were read plus the added one make three.
    EXPECT_EQ(reg::load(file_).size(), 3u);
}

TEST_F(Registry, LibrariesRegisteringAtOnceKeepEveryEntry)
{
    // Several libraries register at the same moment, each its own entries:
    // every call succeeds and no entry is lost.
    constexpr int kWriters = 8, kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // Each round starts without a file, so the count below is exactly that round's entries.
        std::filesystem::remove(file_);
        std::vector<std::thread> writers;
        // Each thread writes only its own slot, so no two threads write the same element.
        std::vector<int> failures(kWriters, 0);
        for (int w = 0; w < kWriters; ++w)
            writers.emplace_back([&, w] {
                try {
                    std::string clsid = "{" + std::to_string(w) + "}";
                    reg::add(file_,
                             {{"CLSID\\" + clsid, "class"}, {"Lib" + std::to_string(w) + ".Class\\CLSID", clsid}});
                } catch (const reg::RegistryError&) {
                    failures[std::size_t(w)] = 1;
                }
            });
        for (auto& t : writers)
            t.join();
        EXPECT_EQ(std::count(failures.begin(), failures.end(), 1), 0);
        reg::Entries entries = reg::load(file_);
        // Eight writers with two entries each make 16.
        EXPECT_EQ(entries.size(), std::size_t(2 * kWriters));
    }
    // Removing at once as well.
    std::vector<std::thread> removers;
    for (int w = 0; w < kWriters; ++w)
        removers.emplace_back([&, w] {
            std::string clsid = "{" + std::to_string(w) + "}";
            // Writers 1, 3, 5 and 7 remove their two entries, passing empty values, which leaves
            // 8; removal is expected to go by key.
            if (w % 2)
                reg::remove(file_, {{"CLSID\\" + clsid, ""}, {"Lib" + std::to_string(w) + ".Class\\CLSID", ""}});
        });
    for (auto& t : removers)
        t.join();
    EXPECT_EQ(reg::load(file_).size(), std::size_t(kWriters));
}

TEST_F(Registry, ALinkedFileIsUpdatedThroughItsLink)
{
    // The registry path is a symbolic link (to a file kept elsewhere): the
    // target takes the entries and the link stays a link.
    auto elsewhere = file_.parent_path().parent_path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directories(file_.parent_path());
    reg::save(elsewhere / "registry", {{"CLSID\\{A}", "other"}});
    // The relative target is resolved from "sub", the folder holding the link.
    std::filesystem::create_symlink("../elsewhere/registry", file_);
    reg::add(file_, {{"CLSID\\{B}", "mine"}});
    EXPECT_TRUE(std::filesystem::is_symlink(file_));
    EXPECT_EQ(reg::load(elsewhere / "registry"), (reg::Entries{{"CLSID\\{A}", "other"}, {"CLSID\\{B}", "mine"}}));
    reg::remove(file_, {{"CLSID\\{A}", ""}});
    EXPECT_TRUE(std::filesystem::is_symlink(file_));
    // Loading through the link reads the target.
    EXPECT_EQ(reg::load(file_), (reg::Entries{{"CLSID\\{B}", "mine"}}));
    // A link to a file that does not exist yet: the file is made where the link points.
    std::filesystem::remove(elsewhere / "registry");
    // The link now dangles, and add must create the file at the place the link names.
    reg::add(file_, {{"k", "v"}});
    EXPECT_TRUE(std::filesystem::is_symlink(file_));
    EXPECT_EQ(reg::load(elsewhere / "registry"), (reg::Entries{{"k", "v"}}));
}

TEST_F(Registry, FileLocationFollowsTheEnvironment)
{
    setenv("ORVEK_REGISTRY_FILE", "/tmp/x/registry", 1);
    // The explicit file variable takes precedence over the others.
    EXPECT_EQ(reg::registry_file(), "/tmp/x/registry");
    unsetenv("ORVEK_REGISTRY_FILE");
    setenv("XDG_CONFIG_HOME", "/tmp/config", 1);
    // With that variable unset, XDG_CONFIG_HOME is used with a fixed subfolder and file name; when
    // neither is set, HOME/.config is used.
    EXPECT_EQ(reg::registry_file(), "/tmp/config/orvek/registry");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(reg::registry_file(), "/home/u/.config/orvek/registry");
}
