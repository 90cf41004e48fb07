// Pictures of our layer against those a real GDI made of the same figure scripts
// (tools/gdi-oracle), pixel for pixel:
// - golden/NAME.fig and NAME.png: figures chosen by hand, each showing one rule;
// - sweep/figures.txt and sweep/NAME.png: the seeded random sweep of every figure, pen and
//   brush (gdi-sweep made the script; sweep/make-sweep.sh remakes both).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/gdi/figure_script.h"

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A picture to check: its name, its script and the path of the real GDI's picture.
struct Golden {
    std::string name;
    std::string script;
    std::string png;
};

void PrintTo(const Golden& golden, std::ostream* out)
{
    *out << golden.name;
}

std::vector<Golden> hand_goldens()
{
    std::vector<Golden> goldens;
    for (const auto& entry : std::filesystem::directory_iterator(GDI_GOLDEN_DIR "/golden"))
        if (entry.path().extension() == ".fig") {
            const std::string base = entry.path().parent_path() / entry.path().stem();
            goldens.push_back({entry.path().stem(), read_file(base + ".fig"), base + ".png"});
        }
    std::sort(goldens.begin(), goldens.end(), [](const Golden& a, const Golden& b) { return a.name < b.name; });
    return goldens;
}

// The sweep's script cut at its "# case NAME" lines.
std::vector<Golden> sweep_goldens()
{
    std::vector<Golden> goldens;
    std::istringstream script(read_file(GDI_GOLDEN_DIR "/sweep/figures.txt"));
    std::string line;
    while (std::getline(script, line)) {
        if (line.rfind("# case ", 0) == 0) {
            const std::string name = line.substr(7);
            goldens.push_back({name, "", GDI_GOLDEN_DIR "/sweep/" + name + ".png"});
        } else if (!goldens.empty()) {
            goldens.back().script += line + "\n";
        }
    }
    return goldens;
}

class GoldenPicture : public testing::TestWithParam<Golden> {};

TEST_P(GoldenPicture, MatchesTheRealGdi)
{
    std::istringstream script(GetParam().script);
    const auto ours = gdi_test::render_script(script);
    const auto gdi = gdi_test::read_png(GetParam().png);
    ASSERT_EQ(ours->width(), gdi->width());
    ASSERT_EQ(ours->height(), gdi->height());
    std::string first;
    EXPECT_EQ(gdi_test::count_differences(*ours, *gdi, &first), 0) << "first difference at " << first;
}

std::string name_of(const testing::TestParamInfo<Golden>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Chosen, GoldenPicture, testing::ValuesIn(hand_goldens()), name_of);
INSTANTIATE_TEST_SUITE_P(Sweep, GoldenPicture, testing::ValuesIn(sweep_goldens()), name_of);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GoldenPicture);

} // namespace
