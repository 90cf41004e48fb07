// The window's File menu as a person uses it: Ctrl+S saves the selected
// control into a bag file, Ctrl+O places one of the chosen class from a bag
// file, with the script runner's file rules and failures; what cannot act
// (nothing selected, no class chosen) is disabled.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <sstream>

#include "host/gui/window.h"
#include "tests/host/window_log.h"

namespace {

class WindowMenu : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window_ = std::make_unique<host::Window>();
        window_->ask_file = [this](const host::Window::FileQuestion& question) {
            questions_ << question.title;
            return answer_;
        };
        QVERIFY(window_->load_library(qEnvironmentVariable("GLINTBUTTON")));
        QVERIFY(window_->place("Glintbutton.GlintStyleButton"));
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        window_->form()->setFocus();
        window_->log()->clear();
        questions_.clear();
        answer_.clear();
    }
    void cleanup() { window_.reset(); }

    void the_file_menu_opens_and_saves_with_the_usual_keys()
    {
        QMenu* file = window_->menuBar()->findChild<QMenu*>();
        QVERIFY(file);
        QStringList entries;
        for (QAction* action : file->actions())
            entries << action->text() + " " + action->shortcut().toString();
        QCOMPARE(entries, QStringList({"&Load library... ", "&Open... Ctrl+O", "&Save... Ctrl+S"}));
    }

    void a_control_saved_and_opened_again_comes_back_whole()
    {
        type_value(*window_, "Caption", "\"&Saved\"");
        type_value(*window_, "GlintBtnStyle", "1");
        QString path = folder_.filePath("saved.bag");
        // The button has the focus; a cancelled question does nothing.
        QTest::mouseClick(window_->form(), Qt::RightButton, Qt::NoModifier,
                          window_->form()->placed().front()->position + QPoint(40, 12));
        window_->log()->clear();
        QTest::keyClick(window_->form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(questions_, QStringList({"Save GlintStyleButton1 into a bag file"}));
        QVERIFY(!QFile::exists(path));
        answer_ = path;
        QTest::keyClick(window_->form(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(window_->form(), Qt::Key_O, Qt::ControlModifier);
        // The keys are the window's: the button gets no press of them, only
        // their releases, as a host's menu keys leave them.
        QCOMPARE(lines(),
                 QStringList({"GlintStyleButton1: KeyUp 83 2", "GlintStyleButton1: KeyUp 17 0",
                              "saved GlintStyleButton1 into \"" + path + "\"", "GlintStyleButton1: KeyUp 83 2",
                              "GlintStyleButton1: KeyUp 17 0", "placed GlintStyleButton2 from \"" + path + "\"",
                              "GlintStyleButton1: KeyUp 79 2", "GlintStyleButton1: KeyUp 17 0"}));
        QCOMPARE(questions_.back(), "Place a Glintbutton.GlintStyleButton from a bag file");
        auto& placed = window_->form()->placed();
        QCOMPARE(placed.size(), std::size_t(2));
        QCOMPARE(placed[1]->control->saved_bag(), placed[0]->control->saved_bag());
        QCOMPARE(shown_value(*window_, "Caption"), "\"&Saved\"");
        // The file is what the script runner's `save` writes.
        QCOMPARE(runner_errors("load \"${GLINTBUTTON}\"\nregister\ncreate Glintbutton.GlintStyleButton\n"
                               "set Caption \"&Saved\"\nset GlintBtnStyle 1\nsave \"" +
                               folder_.filePath("runner.bag") + "\"\nexpect file \"" + path + "\" \"" +
                               folder_.filePath("runner.bag") + "\"\n"),
                 QString());
    }

    // Every failure logs the script runner's text for the same file; a
    // restore that fails in the control's own reading places the control as
    // far as it read, as the runner keeps it.
    void bag_file_failures_log_what_the_script_runner_says_data()
    {
        const QString bags = QFINDTESTDATA("bags");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("placed");
        QTest::newRow("open a missing file") << true << folder_.filePath("missing.bag") << false;
        QTest::newRow("open a folder") << true << bags << false;
        QTest::newRow("open a file that is no bag") << true << bags + "/not_a_bag.bag" << false;
        QTest::newRow("open a value that does not convert") << true << bags + "/bad_style.bag" << true;
        QTest::newRow("save into a folder") << false << folder_.path() << false;
        QTest::newRow("save into a missing folder") << false << folder_.filePath("no/such.bag") << false;
    }
    void bag_file_failures_log_what_the_script_runner_says()
    {
        QFETCH(bool, open);
        QFETCH(QString, path);
        QFETCH(bool, placed);
        answer_ = path;
        QTest::keyClick(window_->form(), open ? Qt::Key_O : Qt::Key_S, Qt::ControlModifier);
        QStringList logged = lines();
        QVERIFY(!logged.isEmpty());
        QCOMPARE(window_->form()->placed().size(), std::size_t(placed ? 2 : 1));
        QCOMPARE(logged.mid(1),
                 placed ? QStringList({"placed GlintStyleButton2 from \"" + path + "\""}) : QStringList());
        QString step = open ? "create Glintbutton.GlintStyleButton from \"" + path + "\""
                            : "create Glintbutton.GlintStyleButton\nsave \"" + path + "\"";
        QCOMPARE(runner_errors("load \"${GLINTBUTTON}\"\nregister\n" + step + "\n"), logged.front() + "\n");
    }

    // A control whose restore stopped midway would lose the keys it did not
    // read: saving it over the file it came from is refused as the runner
    // refuses it, and the file stays as it was.
    void a_restore_that_stopped_is_not_saved_over_its_file()
    {
        const QString path = folder_.filePath("partial.bag");
        QVERIFY(QFile::copy(QFINDTESTDATA("bags/style_is_text_after_caption.bag"), path));
        auto contents = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = contents();
        answer_ = path;
        QTest::keyClick(window_->form(), Qt::Key_O, Qt::ControlModifier);
        auto& placed = window_->form()->placed();
        QCOMPARE(placed.size(), std::size_t(2));
        QTest::mouseClick(window_->form(), Qt::RightButton, Qt::NoModifier, placed[1]->position + QPoint(40, 12));
        window_->log()->clear();
        QTest::keyClick(window_->form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(contents(), before);
        QStringList logged = lines();
        QVERIFY(!logged.isEmpty());
        QCOMPARE(runner_errors("load \"${GLINTBUTTON}\"\nregister\ncreate Glintbutton.GlintStyleButton from \"" +
                               path + "\"\nexpect error 13\nsave \"" + path + "\"\n"),
                 logged.filter("error").front() + "\n");
    }

    void with_nothing_selected_the_size_and_save_cannot_act()
    {
        auto boxes = window_->findChildren<QSpinBox*>();
        QPushButton* size = button("Size");
        QAction* save = action("&Save...");
        auto acting = [&] {
            return QList<bool>{boxes[0]->isEnabled(), boxes[1]->isEnabled(), size->isEnabled(), save->isEnabled()};
        };
        QCOMPARE(acting(), QList<bool>({true, true, true, true}));
        QCOMPARE(boxes[0]->text(), "1305 tw");
        // A click on the bare form selects nothing.
        QTest::mouseClick(window_->form(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
        QCOMPARE(acting(), QList<bool>({false, false, false, false}));
        QCOMPARE(boxes[0]->cleanText() + boxes[1]->cleanText(), QString());
        QTest::keyClick(window_->form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(questions_, QStringList());
        // Selected again, it shows its size.
        QTest::mouseClick(window_->form(), Qt::LeftButton, Qt::NoModifier,
                          window_->form()->placed().front()->position + QPoint(40, 12));
        QCOMPARE(acting(), QList<bool>({true, true, true, true}));
        QCOMPARE(boxes[0]->text() + " " + boxes[1]->text(), "1305 tw 360 tw");
    }

    void with_no_class_chosen_place_and_open_cannot_act()
    {
        host::Window empty;
        QCOMPARE(QList<bool>({button("Place", &empty)->isEnabled(), action("&Open...", &empty)->isEnabled()}),
                 QList<bool>({false, false}));
        QCOMPARE(QList<bool>({button("Place")->isEnabled(), action("&Open...")->isEnabled()}),
                 QList<bool>({true, true}));
    }

private:
    QPushButton* button(const QString& text, host::Window* window = nullptr) const
    {
        for (auto* button : (window ? window : window_.get())->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }
    QAction* action(const QString& text, host::Window* window = nullptr) const
    {
        for (auto* action : (window ? window : window_.get())->findChildren<QAction*>())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    QStringList lines() const { return log_lines(*window_); }

    QTemporaryDir folder_;
    std::unique_ptr<host::Window> window_;
    QStringList questions_; // the titles of the files asked for
    QString answer_;        // the file the person picks; empty: cancel
};

} // namespace

QTEST_MAIN(WindowMenu)
#include "window_menu.moc"
