/*
 * Tests for the sys layer's locale query and user-name call, and for how the runtime picks its
 * decimal separator. The SystemTest fixture records the locale variables in SetUp and restores
 * them in TearDown. TearDown also clears both sys overrides and resets the runtime separator to
 * '.', so each test can change the environment freely. Tests either set environment variables or
 * install an override, then call GetLocaleInfoA or GetUserNameA, directly or through separator().
 */
#include "runtime/runtime.h"
#include "system/system.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Saves the locale variables and the overrides, and puts them back.
class SystemTest : public ::testing::Test {
protected:
    // The indices here match saved_, because SetUp and TearDown walk both arrays together.
    static constexpr std::array<const char*, 3> kVariables = {"LC_ALL", "LC_NUMERIC", "LANG"};

    void SetUp() override
    {
        for (size_t i = 0; i < kVariables.size(); ++i) {
            const char* value = std::getenv(kVariables[i]);
            // nullopt records a variable that was unset, so TearDown removes it instead of setting
            // it to an empty value.
            saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    void TearDown() override
    {
        for (size_t i = 0; i < kVariables.size(); ++i)
            set(kVariables[i], saved_[i]);
        sys::override_decimal_separator(std::nullopt);
        sys::override_user_name(std::nullopt);
        rt::set_decimal_separator('.');
    }
    static void set(const char* variable, const std::optional<std::string>& value)
    {
        // The 1 lets setenv overwrite an existing value.
        if (value)
            setenv(variable, value->c_str(), 1);
        else
            unsetenv(variable);
    }
    // The separator as the locale query answers it; "<failed>" when it fails.
    static std::string separator()
    {
        char buffer[256];
        // Zeroing the buffer guarantees the strlen check below finds a terminator inside it.
        std::memset(buffer, 0, sizeof buffer);
        int count = sys::GetLocaleInfoA(sys::LOCALE_USER_DEFAULT, sys::LOCALE_SDECIMAL, buffer, sizeof buffer);
        if (count < 1)
            return "<failed>";
        // A successful count includes the NUL. For example, the answer "," returns 2 while strlen
        // gives 1.
        EXPECT_EQ(static_cast<size_t>(count), std::strlen(buffer) + 1);
        return std::string(buffer, static_cast<size_t>(count - 1));
    }

private:
    std::array<std::optional<std::string>, 3> saved_;
};

TEST_F(SystemTest, SeparatorFollowsTheFirstLocaleVariableSet)
{
    using V = std::optional<std::string>;
    struct Case {
        V lc_all, lc_numeric, lang;
        std::string expected;
    };
    // LC_ALL wins over LC_NUMERIC, which wins over LANG. For example, LC_ALL=fr_FR with the others
    // en_US still gives ",".
    const Case cases[] = {
        {{}, {}, {}, "."},
        {{}, {}, "fr_FR.UTF-8", ","},
        {{}, {}, "en_US.UTF-8", "."},
        {{}, {}, "C", "."},
        {{}, {}, "POSIX", "."},
        {{}, {}, "C.UTF-8", "."},
        {"en_US.UTF-8", {}, "fr_FR.UTF-8", "."},
        {"fr_FR.UTF-8", "en_US.UTF-8", "en_US.UTF-8", ","},
        {{}, "de_DE.UTF-8", "en_GB.UTF-8", ","},
        {"", "", "de_DE@euro", ","}, // empty variables are skipped
        {"C", {}, "fr_FR.UTF-8", "."},
        {{}, {}, "pt_BR", ","},
        {{}, {}, "fr", ","},
        {{}, {}, "xx_YY.UTF-8", "."}, // an unknown language
    };
    // Every case sets all three variables, so nothing carries over from the case before.
    for (const Case& c : cases) {
        set("LC_ALL", c.lc_all);
        set("LC_NUMERIC", c.lc_numeric);
        set("LANG", c.lang);
        EXPECT_EQ(separator(), c.expected)
            << "LC_ALL=" << c.lc_all.value_or("<unset>") << " LC_NUMERIC=" << c.lc_numeric.value_or("<unset>")
            << " LANG=" << c.lang.value_or("<unset>");
    }
}

TEST_F(SystemTest, LocaleQueryFailsWithoutTouchingTheBuffer)
{
    // With this override the answer is always ",". Success then depends only on the arguments each
    // case passes.
    sys::override_decimal_separator(",");
    struct Case {
        std::uint32_t locale;
        std::int32_t type;
        int size;
        int expected;
    };
    const Case cases[] = {
        {sys::LOCALE_USER_DEFAULT, sys::LOCALE_SDECIMAL, 2, 2},
        {sys::LOCALE_USER_DEFAULT, sys::LOCALE_SDECIMAL, 1, 0}, // no room for the NUL
        {sys::LOCALE_USER_DEFAULT, sys::LOCALE_SDECIMAL, 0, 0},
        {sys::LOCALE_USER_DEFAULT, sys::LOCALE_SDECIMAL, -5, 0},
        {sys::LOCALE_USER_DEFAULT, 15, 4, 0}, // another type
        {0x409, sys::LOCALE_SDECIMAL, 4, 0},  // another locale
    };
    for (const Case& c : cases) {
        // The '#' fill shows any byte the call writes. A failing call must leave all four
        // untouched.
        char buffer[4] = {'#', '#', '#', '#'};
        EXPECT_EQ(sys::GetLocaleInfoA(c.locale, c.type, buffer, c.size), c.expected)
            << "type " << c.type << " size " << c.size;
        // A success with size 2 writes ',' and NUL, and the third '#' shows nothing was written
        // past size.
        if (c.expected == 0)
            EXPECT_EQ(std::string(buffer, 4), "####");
        else
            EXPECT_EQ(std::string(buffer, 3), std::string(",\0#", 3));
    }
    // A null buffer fails even though the size leaves room.
    EXPECT_EQ(sys::GetLocaleInfoA(sys::LOCALE_USER_DEFAULT, sys::LOCALE_SDECIMAL, nullptr, 4), 0);
}

TEST_F(SystemTest, OverrideReplacesTheEnvironmentUntilReset)
{
    set("LC_ALL", "fr_FR.UTF-8");
    sys::override_decimal_separator(".");
    EXPECT_EQ(separator(), ".");
    // An empty override makes the query fail rather than fall back to the environment.
    sys::override_decimal_separator("");
    EXPECT_EQ(separator(), "<failed>");
    // Clearing the override brings back the LC_ALL value set above, fr_FR, so the answer is ",".
    sys::override_decimal_separator(std::nullopt);
    EXPECT_EQ(separator(), ",");
}

TEST_F(SystemTest, RuntimeSeparatorComesFromTheLocaleOrFallsBackToComma)
{
    struct Case {
        std::optional<std::string> answer;
        char expected;
    };
    const Case cases[] = {
        {".", '.'},      {",", ','}, {"'", '\''}, {"", ','}, // the query fails
        {"\u066B", ','},                                     // not one 8-bit character
        {"5", ','},                                          // numbers could not be read with it
        {" ", ','},
    };
    for (const Case& c : cases) {
        // Each case starts from the other separator, so the expected value can only come from
        // init_runtime_locale.
        rt::set_decimal_separator(c.expected == '.' ? ',' : '.');
        sys::override_decimal_separator(c.answer);
        sys::init_runtime_locale();
        EXPECT_EQ(rt::decimal_separator(), c.expected) << "answer \"" << c.answer.value_or("") << "\"";
    }
    sys::override_decimal_separator(std::nullopt);
    set("LC_ALL", "fr_FR.UTF-8");
    sys::init_runtime_locale();
    EXPECT_EQ(rt::decimal_separator(), ',');
    set("LC_ALL", "en_US.UTF-8");
    sys::init_runtime_locale();
    EXPECT_EQ(rt::decimal_separator(), '.');
}

TEST_F(SystemTest, UserNameMustFitWithItsNul)
{
    struct Case {
        std::string name;
        std::uint32_t size;
        bool fits;
    };
    // "Hélène" takes 7 bytes in UTF-8, so with its NUL it needs 9 and does not fit in 8.
    const Case cases[] = {
        {std::string(99, 'x'), 100, true},
        {std::string(100, 'x'), 100, false},
        {"abc", 4, true},
        {"abc", 3, false},
        {"Hélène", 9, true}, // the size counts bytes
        {"Hélène", 8, false},
    };
    for (const Case& c : cases) {
        sys::override_user_name(c.name);
        std::string buffer(128, '#');
        // size is read as the buffer's capacity and rewritten by the call. In every case it ends
        // as the name's byte length plus one.
        std::uint32_t size = c.size;
        int result = sys::GetUserNameA(buffer.data(), &size);
        EXPECT_EQ(result != 0, c.fits) << c.name.size() << " bytes into " << c.size;
        EXPECT_EQ(size, c.name.size() + 1);
        if (c.fits)
            EXPECT_EQ(buffer.substr(0, c.name.size() + 1), c.name + '\0');
        else
            EXPECT_EQ(buffer, std::string(128, '#'));
    }
}

TEST_F(SystemTest, UserNameFailures)
{
    char buffer[100] = {};
    std::uint32_t size = sizeof buffer;
    sys::override_user_name("");
    // An empty name fails and leaves size at 100.
    EXPECT_EQ(sys::GetUserNameA(buffer, &size), 0);
    EXPECT_EQ(size, 100u);
    sys::override_user_name("bob");
    EXPECT_EQ(sys::GetUserNameA(nullptr, &size), 0);
    EXPECT_EQ(sys::GetUserNameA(buffer, nullptr), 0);
}

TEST_F(SystemTest, RealUserNameIsTheEffectiveUsersLogonName)
{
    // The expected name is the effective user's password entry. The test is skipped when no such
    // entry exists.
    const passwd* entry = getpwuid(geteuid());
    if (!entry)
        GTEST_SKIP() << "no password entry for this user";
    char buffer[256] = {};
    std::uint32_t size = sizeof buffer;
    ASSERT_NE(sys::GetUserNameA(buffer, &size), 0);
    EXPECT_STREQ(buffer, entry->pw_name);
    EXPECT_EQ(size, std::strlen(entry->pw_name) + 1);
}

} // namespace
