// Pictures of the window, for a person to look at; the checks catch a blank
// or mis-sized window.
#include "forms/qt/formview.h"
#include "tests/qt/sample_form.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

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
}
