// The window routes a person's mouse and keyboard to the control under the
// pointer or with the focus, as a host does.
#include <QApplication>
#include <QListWidget>
#include <QWindow>
#include <QScrollBar>
#include <QTableWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

#include "host/gui/window.h"
#include "tests/host/window_log.h"

namespace {

// A click of a mouse button, or a double click.
struct Press {
    // The mouse button to click.
    Qt::MouseButton button;
    // True sends a double click through QTest::mouseDClick; false sends a single click.
    bool twice;
};

} // namespace

// QTest::addColumn and QFETCH need QList<Press> registered as a metatype before it can be used as
// a data column.
Q_DECLARE_METATYPE(QList<Press>)

namespace {

// Each test starts with a new window holding one placed Probe and an empty log, so only the events
// the test itself causes are checked.
class WindowInput : public QObject {
    Q_OBJECT

private slots:
    // The Probe library's path comes from the PROBE environment variable.
    void init()
    {
        window_ = std::make_unique<host::Window>();
        QVERIFY(window_->load_library(qEnvironmentVariable("PROBE")));
        QVERIFY(window_->place("Probe.Probe"));
        window_->show();
        placed_ = window_->form()->placed().front().get();
        // The log is cleared after show(), so placing and showing the control leave nothing in it.
        window_->log()->clear();
    }
    void cleanup() { window_.reset(); }

    void a_click_focuses_presses_releases_and_clicks()
    {
        // An offset of (2, 3) pixels is reported as X 30, Y 45, which is 15 units per pixel. The
        // test with (-2, -1) below gives -30, -15 the same way.
        QPoint at = placed_->position + QPoint(2, 3);
        QTest::mouseClick(window_->form(), Qt::LeftButton, Qt::NoModifier, at);
        // GotFocus comes before MouseDown, and Click comes only after MouseUp.
        QCOMPARE(lines(), QStringList({"Probe1: GotFocus", "Probe1: MouseDown 1 0 30 45",
                                       "Probe1: MouseUp 1 0 30 45", "Probe1: Click"}));
    }

    // A person's clicks come through the window system, which tells a double
    // click from two clicks by their time stamps (given by the test, not
    // waited for): the window reports what the script runner reports for the
    // same input.
    void clicks_report_what_the_script_runner_reports_data()
    {
        QTest::addColumn<QList<Press>>("presses");
        QTest::addColumn<QString>("steps");
        QTest::newRow("double click") << QList<Press>{{Qt::LeftButton, true}} << "dblclick 30 45";
        QTest::newRow("click, then double click")
            << QList<Press>{{Qt::LeftButton, false}, {Qt::LeftButton, true}} << "click 30 45\ndblclick 30 45";
        // A right double click is expected as focus plus two separate down/up pairs with button 2,
        // with no Click or DblClick.
        QTest::newRow("right double click")
            << QList<Press>{{Qt::RightButton, true}}
            << "focus\nmousedown 2 0 30 45\nmouseup 2 0 30 45\nmousedown 2 0 30 45\nmouseup 2 0 30 45";
    }
    void clicks_report_what_the_script_runner_reports()
    {
        QFETCH(QList<Press>, presses);
        QFETCH(QString, steps);
        // The point is mapped to the window's coordinates because these events go to the window
        // handle rather than to the form.
        QPoint at = window_->form()->mapTo(window_.get(), placed_->position + QPoint(2, 3));
        // The pointer comes there first.
        QTest::mouseMove(window_->windowHandle(), at);
        // Cleared after the move, so the pointer's arrival is left out of the compared events.
        window_->log()->clear();
        for (const Press& press : presses) {
            if (press.twice)
                QTest::mouseDClick(window_->windowHandle(), press.button, Qt::NoModifier, at);
            else
                QTest::mouseClick(window_->windowHandle(), press.button, Qt::NoModifier, at);
        }
        // Drops the "Probe1: " prefix and indents each line by two spaces to build the script's
        // expect events block.
        QString events;
        for (const QString& line : lines())
            events += "  " + line.mid(QString("Probe1: ").size()) + "\n";
        // The runner loads the same library, creates a Probe and runs the equivalent steps. An
        // empty error string means the events it saw matched those the window logged.
        QCOMPARE(runner_errors("load \"${PROBE}\"\nregister\ncreate Probe.Probe\n" + steps + "\nexpect events\n" +
                               events + "end\n"),
                 QString());
    }

    void a_click_beside_the_control_reaches_nothing()
    {
        // A point 5 pixels right of the control's image, on its top row.
        QPoint beside = placed_->position + QPoint(placed_->image.width() + 5, 0);
        QTest::mouseClick(window_->form(), Qt::LeftButton, Qt::NoModifier, beside);
        QCOMPARE(lines(), QStringList());
    }

    void a_pressed_control_keeps_the_mouse_until_the_release()
    {
        // The press is at the control's own top-left corner.
        QTest::mousePress(window_->form(), Qt::LeftButton, Qt::NoModifier, placed_->position);
        window_->log()->clear();
        QPoint outside = placed_->position - QPoint(2, 1);
        // The left button is held during this move, which is sent straight to the form. The events
        // are still logged for the control even though the pointer has left it.
        QMouseEvent move(QEvent::MouseMove, outside, window_->form()->mapToGlobal(outside), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_->form(), &move);
        QTest::mouseRelease(window_->form(), Qt::LeftButton, Qt::NoModifier, outside);
        // Released away from the control: no click.
        QCOMPARE(lines(), QStringList({"Probe1: MouseMove 1 0 -30 -15", "Probe1: MouseUp 1 0 -30 -15"}));
    }

    void keys_go_to_the_focused_control_and_alt_to_its_access_key()
    {
        // Sets Keys to "k", which makes Alt+K this control's access key.
        placed_->control->set("Keys", std::string("k"));
        // The right click gives the control the focus; the log clear that follows drops the events
        // it causes.
        QTest::mouseClick(window_->form(), Qt::RightButton, Qt::NoModifier, placed_->position);
        window_->log()->clear();
        QTest::keyClick(window_->form(), Qt::Key_Space, Qt::ShiftModifier);
        // In the expected lines, Shift shows as key 16 with flag 1 and Alt as key 18 with flag 4.
        // Alt+K gives AccessKeyPress 107 instead of a KeyDown or KeyPress for K, but its KeyUp
        // still carries key 75.
        QTest::keyClick(window_->form(), Qt::Key_K, Qt::AltModifier);
        // The modifier keys are keys too, pressed before and released after.
        QCOMPARE(lines(), QStringList({"Probe1: KeyDown 16 1", "Probe1: KeyDown 32 1", "Probe1: KeyPress 32",
                                       "Probe1: KeyUp 32 1", "Probe1: KeyUp 16 0", "Probe1: KeyDown 18 4",
                                       "Probe1: AccessKeyPress 107", "Probe1: KeyUp 75 4", "Probe1: KeyUp 18 0"}));
    }

    // Both libraries' class names and every property name show whole.
    void class_and_property_names_show_whole()
    {
        // This test uses its own window with two other libraries instead of the fixture's window.
        host::Window window;
        QVERIFY(window.load_library(qEnvironmentVariable("GLINTBUTTON")));
        QVERIFY(window.load_library(qEnvironmentVariable("ORVEK3DFRAME")));
        QVERIFY(window.place("Orvek3Dframe.cOrvek3Dframe"));
        window.show();
        // Waits for the window to be exposed so the list's and table's widths are their laid-out
        // sizes.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* classes = window.findChild<QListWidget*>();
        // Two entries, one class from each loaded library.
        QCOMPARE(classes->count(), 2);
        QVERIFY(!classes->horizontalScrollBar()->isVisible());
        for (int i = 0; i < classes->count(); ++i) {
            QListWidgetItem* item = classes->item(i);
            // Each class name must fit inside the list's viewport without being cut off.
            QVERIFY2(classes->fontMetrics().horizontalAdvance(item->text()) < classes->viewport()->width(),
                     qPrintable(item->text()));
        }
        // The frame, selected, shows its properties.
        QTest::mouseClick(window.form(), Qt::LeftButton, Qt::NoModifier,
                          window.form()->placed().front()->position);
        auto* properties = window.findChild<QTableWidget*>();
        QVERIFY2(properties->rowCount() > 3, qPrintable(QString::number(properties->rowCount())));
        for (int row = 0; row < properties->rowCount(); ++row) {
            const QString name = properties->item(row, 0)->text();
            // A name needs its text width plus 6 pixels to fit within the first column.
            QVERIFY2(properties->fontMetrics().horizontalAdvance(name) + 6 <= properties->columnWidth(0),
                     qPrintable(name));
        }
    }

private:
    QStringList lines() const { return log_lines(*window_); }

    // The window owns the form and its placed controls. placed_ points into them and is valid only
    // until cleanup resets window_.
    std::unique_ptr<host::Window> window_;
    host::Placed* placed_ = nullptr;
};

} // namespace

QTEST_MAIN(WindowInput)
#include "window_input.moc"
