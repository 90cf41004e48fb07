// Pictures of the window, for a person to look at; the checks catch a blank,
// mis-sized or mis-drawn window.
#include "forms/qt/formview.h"
#include "tests/qt/printers.h"
#include "tests/qt/sample_form.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

std::size_t colours_in(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace

// The sample window on its opening tab: its size and page colour; the strip
// and the status bar as they paint themselves, at their places; the opening
// page's frame caption drawn; each box of the page whole at its place, each
// showing its text; the picture drawn; and no other tab's page.
TEST(Screenshot, SampleWindowOnItsOpeningTab)
{
    SampleForm form;
    view::FormView view(form);
    form.load();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QImage shot = view.grab().toImage();
    ASSERT_TRUE(shot.save(SCREENSHOT_DIR "/window-sample.png"));
    EXPECT_EQ(shot.size(), QSize(706, 621));
    // The opening tab's frame is painted in its colour (0xC0C0C0).
    EXPECT_EQ(shot.pixelColor(600, 400), QColor(0xC0, 0xC0, 0xC0));

    auto inside = [&](const QWidget* w) { return QRect(w->mapTo(&view, QPoint(0, 0)), w->size()); };
    // The widget's own picture, within `inset` pixels of its edge, is the window's there.
    auto shows = [&](QWidget* w, int inset) {
        const QRect within = w->rect().adjusted(inset, inset, -inset, -inset);
        return shot.copy(within.translated(inside(w).topLeft())) ==
               w->grab().toImage().convertToFormat(shot.format()).copy(within);
    };
    auto* strip = view.findChild<view::TabStrip*>();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(shows(strip, 0));
    EXPECT_TRUE(shows(view.findChild<QWidget*>("Status"), 0));
    EXPECT_EQ(inside(view.findChild<QWidget*>("Status")).bottom(), shot.height() - 1);

    const std::size_t opening = static_cast<std::size_t>(form.Tabs.Tab.get());
    for (std::size_t i = 0; i < form.pages.size(); ++i)
        EXPECT_EQ(view.widget(*form.pages[i])->isVisible(), i == opening) << i;
    auto* page = static_cast<QGroupBox*>(view.widget(*form.pages[opening]));
    EXPECT_GT(inside(page).top(), inside(strip).bottom());
    // Its caption, dark over the frame's top border.
    const QFontMetrics metrics(page->font());
    const QImage caption = shot.copy(QRect(inside(page).topLeft() + QPoint(8, 0),
                                           QSize(metrics.horizontalAdvance(page->title()), metrics.height())));
    int dark = 0;
    for (int y = 0; y < caption.height(); ++y)
        for (int x = 0; x < caption.width(); ++x)
            dark += caption.pixelColor(x, y).value() < 0x60;
    EXPECT_GT(dark, 10 * page->title().size());

    // Within their frames' rounded corners, which show what lies under the box.
    for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_TRUE(shows(box, 2));
        EXPECT_EQ(colours_in(shot.copy(inside(box).adjusted(4, 4, -4, -4))) > 1, !box->text().isEmpty())
            << box->text().toStdString();
    }
    auto* picture = view.findChild<QLabel*>("Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(colours_in(shot.copy(inside(picture))), 2u);
}

TEST(QtPrinters, SizesPointsAndBoxesPrintAsTheirNumbers)
{
    EXPECT_EQ(testing::PrintToString(QSize(706, 621)), "706 x 621");
    EXPECT_EQ(testing::PrintToString(QPoint(8, -126)), "(8, -126)");
    EXPECT_EQ(testing::PrintToString(QRect(16, 32, 160, 27)), "160 x 27 at (16, 32)");
}
