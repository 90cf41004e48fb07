// A Glintbutton in the container's window, used as a person uses it: the
// skins it shows (read from the window's own picture) and the events it
// reports follow the mouse, the focus and the keys; resized, it lays out its
// pieces again. With WINDOW_SHOTS set to a folder, a picture of the window
// is written there after each step.
#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "host/gui/window.h"
#include "tests/host/window_log.h"

namespace {

// Row 2 of the button, the top edge's inner row, by state (the "N" skins).
const QRgb kNormal = qRgb(255, 255, 255), kOver = qRgb(253, 216, 137), kFocus = qRgb(188, 212, 246),
           kDown = qRgb(220, 216, 207);

class WindowButton : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window_ = std::make_unique<host::Window>();
        QVERIFY(window_->load_library(qEnvironmentVariable("GLINTBUTTON")));
        QVERIFY(window_->place("Glintbutton.GlintStyleButton"));
        window_->show();
        placed_ = window_->form()->placed().front().get();
        window_->log()->clear();
        QCOMPARE(placed_->image.size(), QSize(87, 24));
    }
    void cleanup() { window_.reset(); }

    void hovering_shows_the_mouse_over_it_and_leaving_takes_it_back()
    {
        move(middle());
        QCOMPARE(shown(), kOver);
        shot("hover");
        // The button holds the capture: the form takes the mouse, and the move
        // off the button comes to it.
        QCOMPARE(QWidget::mouseGrabber(), window_->form());
        move(middle() + QPoint(60, 0));
        QCOMPARE(shown(), kNormal);
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        move(middle() + QPoint(80, 0));
        QCOMPARE(lines(), QStringList({"GlintStyleButton1: MouseMove 0 0 615 97.5",
                                       "GlintStyleButton1: MouseMove 0 0 1545 180"}));
    }

    void moving_from_one_button_onto_another()
    {
        QVERIFY(window_->place("Glintbutton.GlintStyleButton"));
        host::Placed* second = window_->form()->placed().back().get();
        window_->log()->clear();
        move(middle());
        // The first move over the second button goes to the first, which holds
        // the capture and leaves; the next one enters the second.
        QPoint over_second = second->position + QPoint(43, 12);
        move(over_second);
        QCOMPARE(shown(), kNormal);
        move(over_second);
        QCOMPARE(shown(second), kOver);
        QCOMPARE(lines(), QStringList({"GlintStyleButton1: MouseMove 0 0 615 97.5",
                                       "GlintStyleButton1: MouseMove 0 0 645 720",
                                       "GlintStyleButton2: MouseMove 0 0 615 97.5"}));
    }

    void a_click_presses_then_clicks_and_leaves_the_focus_shown()
    {
        move(middle());
        QTest::mousePress(window_->form(), Qt::LeftButton, Qt::NoModifier, middle());
        QCOMPARE(shown(), kDown);
        shot("pressed");
        QTest::mouseRelease(window_->form(), Qt::LeftButton, Qt::NoModifier, middle());
        QCOMPARE(shown(), kFocus);
        // The next move over it shows the mouse over it; leaving, the focus.
        move(middle());
        QCOMPARE(shown(), kOver);
        move(middle() + QPoint(0, 40));
        QCOMPARE(shown(), kFocus);
        shot("focused");
        QCOMPARE(lines(),
                 QStringList({"GlintStyleButton1: MouseMove 0 0 615 97.5",
                              "GlintStyleButton1: MouseMove 0 0 -1 -1", "GlintStyleButton1: MouseDown 1 0 645 180",
                              "GlintStyleButton1: Click", "GlintStyleButton1: MouseMove 0 0 615 97.5",
                              "GlintStyleButton1: MouseMove 0 0 645 780"}));
    }

    void released_outside_it_clicks_all_the_same()
    {
        QTest::mousePress(window_->form(), Qt::LeftButton, Qt::NoModifier, middle());
        QPoint outside = middle() + QPoint(0, 30);
        move(outside, Qt::LeftButton);
        QCOMPARE(shown(), kFocus);
        QTest::mouseRelease(window_->form(), Qt::LeftButton, Qt::NoModifier, outside);
        QCOMPARE(lines().mid(2),
                 QStringList({"GlintStyleButton1: MouseMove 1 0 645 630", "GlintStyleButton1: Click"}));
    }

    void the_space_bar_ctrl_u_and_the_access_key_click()
    {
        QTest::mouseClick(window_->form(), Qt::RightButton, Qt::NoModifier, middle()); // the focus
        placed_->control->set("Caption", std::string("&Print"));
        placed_->control->take_log();
        window_->log()->clear();
        QTest::keyPress(window_->form(), Qt::Key_Space);
        QCOMPARE(shown(), kDown);
        QTest::keyRelease(window_->form(), Qt::Key_Space);
        QCOMPARE(shown(), kFocus);
        QTest::keyClick(window_->form(), Qt::Key_U, Qt::ControlModifier);
        QTest::keyClick(window_->form(), Qt::Key_Return);
        QCOMPARE(lines(), QStringList({"GlintStyleButton1: MouseDown 1 0 1 1", "GlintStyleButton1: KeyDown 32 0",
                                       "GlintStyleButton1: Click", "GlintStyleButton1: MouseMove 0 0 -1 -1",
                                       "GlintStyleButton1: KeyUp 32 0", "GlintStyleButton1: Click",
                                       "GlintStyleButton1: KeyUp 85 2", "GlintStyleButton1: KeyUp 17 0",
                                       "GlintStyleButton1: KeyUp 13 0"}));
        window_->log()->clear();
        // Alt+P: the window's access-key notice, then the key's release with Alt.
        QTest::keyClick(window_->form(), Qt::Key_P, Qt::AltModifier);
        QCOMPARE(lines(), QStringList({"GlintStyleButton1: Click", "GlintStyleButton1: Click",
                                       "GlintStyleButton1: KeyUp 80 4", "GlintStyleButton1: KeyUp 18 0"}));
    }

    void resized_it_lays_out_its_pieces_and_caption()
    {
        resize_to(3000, 600);
        QCOMPARE(placed_->image.size(), QSize(200, 40));
        shot("resized");
        QImage form = window_->form()->grab().toImage();
        QPoint at = placed_->position;
        const QRgb outline = qRgb(0, 60, 116), white = qRgb(255, 255, 255);
        for (QPoint corner : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 39), QPoint(199, 39)})
            QCOMPARE(form.pixel(at + corner), white);
        for (QPoint edge : {QPoint(100, 0), QPoint(100, 39), QPoint(0, 20), QPoint(199, 20)})
            QCOMPARE(form.pixel(at + edge), outline);
        // The caption's text, black, within the middle of the button.
        int dark = 0;
        for (int y = 14; y < 26; ++y)
            for (int x = 60; x < 140; ++x)
                dark += qGray(form.pixel(at + QPoint(x, y))) < 64;
        QVERIFY(dark > 20);
        // Below the least size: 225 twips each way.
        resize_to(100, 100);
        QCOMPARE(placed_->image.size(), QSize(15, 15));
        QCOMPARE(window_->findChildren<QSpinBox*>()[0]->value(), 225);
    }

private:
    // Types a size into the window's two boxes and presses its Size button.
    void resize_to(int width, int height)
    {
        auto boxes = window_->findChildren<QSpinBox*>();
        QCOMPARE(boxes.size(), 2);
        boxes[0]->setValue(width);
        boxes[1]->setValue(height);
        for (auto* button : window_->findChildren<QPushButton*>())
            if (button->text() == "Size")
                button->click();
    }
    QPoint middle() const { return placed_->position + QPoint(43, 12); }
    void move(QPoint to, Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent event(QEvent::MouseMove, to, window_->form()->mapToGlobal(to), Qt::NoButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(window_->form(), &event);
    }
    // The colour of a button's top edge as the window paints it.
    QRgb shown(const host::Placed* placed = nullptr) const
    {
        QImage form = window_->form()->grab().toImage();
        return form.pixel((placed ? placed : placed_)->position + QPoint(40, 2)) | 0xFF000000u;
    }
    void shot(const QString& name) const
    {
        QString folder = qEnvironmentVariable("WINDOW_SHOTS");
        if (!folder.isEmpty())
            window_->grab().save(folder + "/" + QTest::currentTestFunction() + "_" + name + ".png");
    }
    QStringList lines() const { return log_lines(*window_); }

    std::unique_ptr<host::Window> window_;
    host::Placed* placed_ = nullptr;
};

} // namespace

QTEST_MAIN(WindowButton)
#include "window_button.moc"
