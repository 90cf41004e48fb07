// The window mirrors its form and sends every user action through the model.
#include "forms/qt/formview.h"
#include "forms/qt/frame.h"
#include "tests/qt/sample_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/qt/printers.h"
#include "tests/qt/recorder.h"

namespace {

class Window : public ::testing::Test {
protected:
    Window() : view(form)
    {
        form.set_message_service(&messages);
        form.load();
        view.show();
        view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        form.log.clear();
    }

    template <class W = QLineEdit>
    W* w(const char* name)
    {
        W* found = view.findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Clicks a text box (which takes the focus) and puts the caret at the end.
    QLineEdit* enter(const char* name)
    {
        QLineEdit* box = w(name);
        QTest::mouseClick(box, Qt::LeftButton);
        box->end(false);
        return box;
    }

    SampleForm form;
    view::FormView view;
    Recorder messages;
};

std::vector<std::string> logged(std::initializer_list<const char*> lines)
{
    return {lines.begin(), lines.end()};
}

TEST_F(Window, TypedKeysRunKeyPressThenInsertThenChange)
{
    QLineEdit* box = enter("Input");
    box->selectAll();
    form.log.clear();
    QTest::keyClicks(box, "1,5");
    EXPECT_EQ(form.Input.Text.get(), "1.5");
    EXPECT_EQ(box->text(), "1.5");
    EXPECT_EQ(box->cursorPosition(), 3);
    EXPECT_EQ(w("Result")->text(), "1.5"); // the model's write shows in the other box
    EXPECT_EQ(form.log, logged({"Input.KeyPress 49", "Input.Change 1", "Result.Change", "Input.KeyPress 44",
                                "Input.Change 1.", "Result.Change", "Input.KeyPress 53", "Input.Change 1.5",
                                "Result.Change"}));
    // A character typed over a selection replaces it, with one Change.
    box->setSelection(0, 2);
    form.log.clear();
    QTest::keyClicks(box, "2");
    EXPECT_EQ(box->text(), "25");
    EXPECT_EQ(form.log, logged({"Input.KeyPress 50", "Input.Change 25", "Result.Change"}));
    // Accented and other non-ASCII characters reach the model as typed.
    QKeyEvent accent(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, "é");
    QApplication::sendEvent(box, &accent);
    EXPECT_EQ(form.Input.Text.get(), "2é5");
}

TEST_F(Window, BackspaceDeleteAndEmptyingGoThroughTheModel)
{
    QLineEdit* box = enter("Input");
    form.Input.Text = "1234";
    box->setCursorPosition(2);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(form.Input.Text.get(), "134");
    EXPECT_EQ(box->cursorPosition(), 1);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "14");
    box->selectAll();
    form.log.clear();
    QTest::keyClick(box, Qt::Key_Delete);
    // The emptied box shows its message once and is reset to "0" by its handler.
    EXPECT_EQ(messages.prompts, std::vector<std::string>{"valeur non valide"});
    EXPECT_EQ(form.Input.Text.get(), "0");
    EXPECT_EQ(box->text(), "0");
    EXPECT_EQ(form.log, logged({"Input.Change ", "Input.Change 0", "Result.Change"}));
}

TEST_F(Window, PasteAndCutReplaceTheSelectionWithOneChange)
{
    QLineEdit* box = enter("Input");
    form.Input.Text = "123";
    box->setSelection(1, 1);
    QApplication::clipboard()->setText("4,5\nsuite");
    form.log.clear();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Ctrl+V reaches the key filter as code 22; the pasted text skips it; a
    // one-line box takes the first line only.
    EXPECT_EQ(form.Input.Text.get(), "14,53");
    EXPECT_EQ(box->cursorPosition(), 4);
    EXPECT_EQ(form.log, logged({"Input.KeyPress 22", "Input.Change 14,53", "Result.Change"}));
    form.log.clear();
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(form.log, logged({"Input.KeyPress 27"}));
    EXPECT_EQ(form.Input.Text.get(), "14,53");

    box->setSelection(0, 3);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "14,");
    EXPECT_EQ(form.Input.Text.get(), "53");
    // Undo would bring back a text the model never held: the box has none.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "53");
    // The context menu's paste goes the same way.
    QApplication::clipboard()->setText("9");
    box->setCursorPosition(2);
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* paste = menu->findChild<QAction*>("edit-paste");
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        menu->close();
    });
    QContextMenuEvent menu_request(QContextMenuEvent::Keyboard, box->rect().center(),
                                   box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &menu_request);
    EXPECT_EQ(form.Input.Text.get(), "539");
    // Edits the line edit makes on its own (the X11 middle-click paste inserts
    // this way) are taken back to the model's text.
    box->insert("x");
    EXPECT_EQ(box->text(), "539");
    EXPECT_EQ(form.Input.Text.get(), "539");
}

TEST_F(Window, LockedBoxTakesTheFocusButNotTyping)
{
    QLineEdit* box = enter("Result");
    EXPECT_EQ(form.focused(), &form.Result);
    EXPECT_TRUE(box->isReadOnly());
    form.log.clear();
    QTest::keyClicks(box, "7");
    QTest::keyClick(box, Qt::Key_Backspace);
    QApplication::clipboard()->setText("8");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.Result.Text.get(), "0");
    EXPECT_EQ(box->text(), "0");
    EXPECT_TRUE(form.log.empty());
}

TEST_F(Window, ModelWritesShowWithoutFeedingBack)
{
    form.Input.Text = "42";
    EXPECT_EQ(w("Input")->text(), "42");
    form.Units.ListIndex = 2;
    EXPECT_EQ(w<QComboBox>("Units")->currentIndex(), 2);
    form.Check.Value = 1;
    EXPECT_TRUE(w<QCheckBox>("Check")->isChecked());
    form.OptB.Value = true;
    EXPECT_TRUE(w<QRadioButton>("OptB")->isChecked());
    EXPECT_FALSE(w<QRadioButton>("OptA")->isChecked());
    // Each write ran its handler once: nothing came back from the widgets.
    EXPECT_EQ(form.log,
              logged({"Input.Change 42", "Result.Change", "Units.Click 2", "Check.Click 1", "OptB.Click"}));

    form.Note.Caption = "a < b";
    EXPECT_EQ(w<QLabel>("Note")->text(), "a < b");
    EXPECT_EQ(w<QLabel>("Note")->textFormat(), Qt::PlainText);
    form.Check.Visible = false;
    EXPECT_FALSE(w<QCheckBox>("Check")->isVisible());
    form.Units.Enabled = false;
    EXPECT_FALSE(w<QComboBox>("Units")->isEnabled());
    form.Input.BackColor = 0x0000FF; // 0xBBGGRR: red
    EXPECT_EQ(w("Input")->palette().color(QPalette::Base), QColor(255, 0, 0));
    form.Caption = "Nouveau titre";
    EXPECT_EQ(view.windowTitle(), "Nouveau titre");
}

// A check box fills its box with its back colour; a command button shows its
// picture and a black face at its heaviest weight; a disabled box's text is
// the system's grey text.
TEST_F(Window, ButtonsAndDisabledTextShowTheirLook)
{
    form.Check.BackColor = 0xE0E0E0;
    QImage shot = w<QCheckBox>("Check")->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 2, shot.height() / 2), QColor(0xE0, 0xE0, 0xE0));
    form.Go.Picture = "user.xpm";
    form.Go.Font = forms::Font{.name = "Arial Black"};
    EXPECT_FALSE(w<QPushButton>("Go")->icon().isNull());
    EXPECT_EQ(w<QPushButton>("Go")->font().weight(), QFont::Black);
    form.Input.Enabled = false;
    EXPECT_EQ(w("Input")->palette().color(QPalette::Disabled, QPalette::Text), QColor(0x80, 0x80, 0x80));
}

TEST_F(Window, UserChoicesGoThroughTheModel)
{
    auto* units = w<QComboBox>("Units");
    form.Units.ListIndex = 0;
    QTest::mouseClick(units, Qt::LeftButton); // the list takes the focus (and opens)
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    form.log.clear();
    QTest::keyClick(units, Qt::Key_Down);
    EXPECT_EQ(form.Units.ListIndex.get(), 1);
    EXPECT_EQ(form.log, logged({"Units.Click 1"}));

    form.log.clear();
    QTest::mouseClick(w<QCheckBox>("Check"), Qt::LeftButton);
    EXPECT_EQ(form.Check.Value.get(), 1);
    EXPECT_EQ(form.log, logged({"Check.GotFocus", "Check.Click 1"}));

    QTest::mouseClick(w<QRadioButton>("OptB"), Qt::LeftButton);
    EXPECT_TRUE(form.OptB.Value.get());
    EXPECT_FALSE(form.OptA.Value.get());
    EXPECT_FALSE(w<QRadioButton>("OptA")->isChecked());

    QTest::mouseClick(w<QPushButton>("Go"), Qt::LeftButton);
    EXPECT_EQ(w<QLabel>("Note")->text(), "calculé");
}

TEST_F(Window, FocusMovesRaiseLostFocusThenGotFocus)
{
    enter("Input");
    enter("Other");
    EXPECT_EQ(form.log, logged({"Input.GotFocus", "Input.LostFocus", "Other.GotFocus"}));
    // Tab moves the focus as a click does.
    form.log.clear();
    QTest::keyClick(w("Other"), Qt::Key_Backtab);
    EXPECT_EQ(form.focused(), &form.Result);
    EXPECT_EQ(form.log, logged({"Other.LostFocus", "Result.GotFocus"}));
    // The model moves the focus: the widget follows, nothing runs twice.
    form.log.clear();
    form.Input.SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), w("Input"));
    EXPECT_EQ(form.log, logged({"Input.GotFocus"}));
    // Hiding the focused box moves Qt's focus on, not the model's.
    form.log.clear();
    form.Input.Visible = false;
    EXPECT_EQ(form.focused(), &form.Input);
    EXPECT_TRUE(form.log.empty());
}

TEST_F(Window, TabStripShowsTwelveTabsInTwoRowsAndSwitchesThroughTheModel)
{
    auto* strip = view.findChild<view::TabStrip*>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->rows(), 2);
    EXPECT_EQ(strip->tab_rect(0).height(), 59); // 882 twips
    // The selected tab's row (tab 3's: the first) lies next to the page, under the other.
    EXPECT_EQ(strip->tab_rect(0).top(), strip->tab_rect(6).bottom() + 1);
    EXPECT_EQ(strip->tab_rect(3).bottom(), strip->height() - 1);
    EXPECT_EQ(strip->tab_rect(5).right(), strip->width() - 1);
    EXPECT_EQ(strip->tab_rect(11).right(), strip->width() - 1);
    auto* pages = view.findChild<QStackedWidget*>();
    EXPECT_EQ(pages->currentIndex(), 3);
    EXPECT_TRUE(w<QGroupBox>("Page3")->isVisible());
    EXPECT_EQ(w<QGroupBox>("Page3")->title(), "Masse et Accélérations");

    enter("Input");
    form.log.clear();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tab_rect(7).center());
    EXPECT_EQ(form.Tabs.Tab.get(), 7);
    EXPECT_EQ(pages->currentIndex(), 7);
    // The rows turned round: the second row now lies next to the page.
    EXPECT_EQ(strip->tab_rect(6).top(), strip->tab_rect(0).bottom() + 1);
    EXPECT_EQ(strip->tab_rect(7).bottom(), strip->height() - 1);
    EXPECT_FALSE(w("Input")->isVisible());
    // The tab control takes the focus from the box; no control gets it.
    EXPECT_EQ(form.focused(), nullptr);
    EXPECT_EQ(form.log, logged({"Input.LostFocus"}));
    QTest::keyClick(strip, Qt::Key_Left);
    EXPECT_EQ(form.Tabs.Tab.get(), 6);
    form.Tabs.Tab = 0;
    EXPECT_TRUE(w("Elsewhere")->isVisible());
}

// Ctrl+Tab and Ctrl+Page Down show the next tab, Ctrl+Shift+Tab and Ctrl+Page
// Up the previous one, wrapping round, from a box or from the strip: the box
// left loses the focus as on a click on the tab, and the new page's first
// control takes it (the strip keeps it on a page without controls).
TEST_F(Window, CtrlTabAndCtrlPageKeysStepThroughTheTabs)
{
    form.Elsewhere.GotFocus = [this] { form.log.push_back("Elsewhere.GotFocus"); };
    form.Elsewhere.LostFocus = [this] { form.log.push_back("Elsewhere.LostFocus"); };
    auto* strip = view.findChild<view::TabStrip*>();
    enter("Input");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrl_shift = Qt::ControlModifier | Qt::ShiftModifier;
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int tab;
        const char* focus; // the control that holds it, else the strip
        std::vector<std::string> log;
    };
    const Step steps[] = {
        {Qt::Key_Tab, ctrl, 4, nullptr, {"Input.LostFocus"}},
        {Qt::Key_PageUp, ctrl, 3, "Input", {"Input.GotFocus"}},
        {Qt::Key_Backtab, ctrl_shift, 2, nullptr, {"Input.LostFocus"}},
        {Qt::Key_PageUp, ctrl, 1, nullptr, {}},
        {Qt::Key_Tab, ctrl_shift, 0, "Elsewhere", {"Elsewhere.GotFocus"}},
        {Qt::Key_PageUp, ctrl, 11, nullptr, {"Elsewhere.LostFocus"}},
        {Qt::Key_PageDown, ctrl, 0, "Elsewhere", {"Elsewhere.GotFocus"}},
        {Qt::Key_Backtab, ctrl_shift, 11, nullptr, {"Elsewhere.LostFocus"}},
        {Qt::Key_Tab, ctrl, 0, "Elsewhere", {"Elsewhere.GotFocus"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tab);
        form.log.clear();
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        EXPECT_EQ(form.Tabs.Tab.get(), step.tab);
        EXPECT_EQ(view.findChild<QStackedWidget*>()->currentIndex(), step.tab);
        EXPECT_EQ(form.focused(), step.focus ? form.find(step.focus) : nullptr);
        EXPECT_EQ(QApplication::focusWidget(), step.focus ? w<QWidget>(step.focus) : strip);
        EXPECT_EQ(form.log, step.log);
    }
    // The same events as a click on the tab.
    enter("Elsewhere");
    form.log.clear();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tab_rect(1).center());
    EXPECT_EQ(form.log, logged({"Elsewhere.LostFocus"}));
}

TEST_F(Window, SelectedTabIsJoinedToItsPageAndEveryCaptionHasRoom)
{
    auto* strip = view.findChild<view::TabStrip*>();
    ASSERT_NE(strip, nullptr);
    for (int tab : {3, 10, 0}) {
        SCOPED_TRACE(tab);
        form.Tabs.Tab = tab;
        QImage shot = strip->grab().toImage();
        const QColor page = strip->palette().color(QPalette::Window);
        const int foot = strip->height() - 1;
        // Under the selected tab the page's colour runs on; under the others
        // the page's edge closes them off, and their face is darker.
        EXPECT_EQ(shot.pixelColor(strip->tab_rect(tab).center().x(), foot), page);
        EXPECT_EQ(shot.pixelColor(strip->tab_rect(tab).center().x(), strip->tab_rect(tab).top() + 4), page);
        const int other = tab % 6 == 0 ? tab + 1 : tab - 1;
        EXPECT_NE(shot.pixelColor(strip->tab_rect(other).center().x(), foot), page);
        EXPECT_LT(
            shot.pixelColor(strip->tab_rect(other).center().x(), strip->tab_rect(other).top() + 4).lightness(),
            page.lightness());
    }
    // Each caption fits its tab on at most two lines, 6 pixels from either side.
    const QFontMetrics metrics(strip->font());
    for (std::size_t i = 0; i < form.Tabs.TabCaption.size(); ++i) {
        SCOPED_TRACE(i);
        QRect room = strip->tab_rect(static_cast<int>(i)).adjusted(6, 0, -6, 0);
        QRect text = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap,
                                          QString::fromStdString(form.Tabs.TabCaption[i]));
        EXPECT_LT(text.height(), 3 * metrics.height()); // two lines at most
        EXPECT_LE(text.width(), room.width());
    }
}

// A tab that opens a row of its own keeps a full row's share of the strip,
// from its left edge, instead of stretching across it; the full rows still
// span the strip, and a part-filled row's tabs take their turn next to the page.
TEST(TabStrip, PartFilledRowKeepsAFullRowsShare)
{
    // The sample's tabs and as many more as leave one tab alone in a new last row.
    struct OneTabAlone : SampleForm {
        std::vector<std::unique_ptr<forms::Frame>> more;
        OneTabAlone()
        {
            const forms::Frame& like = *pages[0];
            do {
                const int tab = static_cast<int>(Tabs.TabCaption.size());
                Tabs.TabCaption.push_back("Essai " + std::to_string(tab));
                auto& frame =
                    *more.emplace_back(std::make_unique<forms::Frame>(*this, "More" + std::to_string(tab)));
                frame.place(&Tabs, like.Left.get(), like.Top.get(), like.Width.get(), like.Height.get(), tab);
            } while (Tabs.TabCaption.size() % static_cast<std::size_t>(Tabs.TabsPerRow) != 1);
        }
    } form;
    view::FormView view(form);
    form.load();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* strip = view.findChild<view::TabStrip*>();
    ASSERT_NE(strip, nullptr);
    const int lone = static_cast<int>(form.Tabs.TabCaption.size()) - 1;
    EXPECT_EQ(strip->rows(), lone / form.Tabs.TabsPerRow + 1);
    int widest = 0;
    for (int i = 0; i < lone; ++i)
        widest = std::max(widest, strip->tab_rect(i).width());
    EXPECT_EQ(strip->tab_rect(lone).left(), 0);
    EXPECT_LE(strip->tab_rect(lone).width(), widest);
    EXPECT_GT(strip->tab_rect(lone).width(), 0);
    for (int last = form.Tabs.TabsPerRow - 1; last < lone; last += form.Tabs.TabsPerRow)
        EXPECT_EQ(strip->tab_rect(last).right(), strip->width() - 1) << last;
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tab_rect(lone).center());
    EXPECT_EQ(form.Tabs.Tab.get(), lone);
    EXPECT_EQ(strip->tab_rect(lone).bottom(), strip->height() - 1);
    EXPECT_TRUE(view.widget(*form.more.back())->isVisible());
}

TEST_F(Window, PlacesControlsAtTheirTwipsInTheirContainers)
{
    EXPECT_EQ(view.size(), QSize(706, 621));
    QLineEdit* input = w("Input");
    EXPECT_EQ(input->parentWidget(), w<QGroupBox>("Page3"));
    EXPECT_EQ(input->geometry(), QRect(16, 32, 160, 27));
    // On a tab, positions count from the tab control's corner, strip included.
    EXPECT_EQ(w<QGroupBox>("Page3")->mapTo(&view, QPoint(0, 0)), QPoint(8, 126));
    QWidget* status = view.findChild<QWidget*>("Status");
    EXPECT_EQ(status->geometry(), QRect(0, 621 - 28, 706, 28));
    EXPECT_EQ(w<QLabel>("Picture")->size(), QSize(40, 40));
    EXPECT_FALSE(w<QLabel>("Picture")->pixmap().isNull());
    EXPECT_FALSE(view.windowIcon().isNull());
    EXPECT_EQ(w<QGroupBox>("Page3")->font().bold(), true);
    // MS Sans Serif and Book Antiqua come out in installed look-alikes.
    EXPECT_EQ(QFontInfo(status->font()).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(input->font()).family(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(input->font().pointSizeF(), 12);
}

TEST_F(Window, TimersTickTheModel)
{
    auto* timer = view.findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
    form.Timer1.Interval = 1;
    form.Timer1.Enabled = true; // tells the view
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.ticks > 0; }, 5000));
}

TEST(MessageBoxes, ShowsAModalBoxWithTheTitleAndOkOnly)
{
    SampleForm form;
    view::FormView view(form);
    view.show();
    QString title, text;
    int buttons = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        box->grab().save(SCREENSHOT_DIR "/message-box.png");
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(form.MsgBox("force non valide"), 1);
    EXPECT_EQ(title, "Essai");
    EXPECT_EQ(text, "force non valide");
    EXPECT_EQ(buttons, 1);
}

// A message box is a plain modal dialog, wide enough to show its title whole
// in a title bar beside the window's icon and close button, however short its
// prompt.
TEST(MessageBoxes, ShowTheirTitleWholeAndNothingToMinimiseOrMaximise)
{
    SampleForm form;
    form.title = "Mesurane";
    view::FormView view(form);
    view.show();
    QMessageBox* shown = nullptr;
    int width = 0;
    Qt::WindowFlags flags;
    bool modal = false;
    bool above = false; // a dialog of the window: it stays above it
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        width = shown->width();
        flags = shown->windowFlags();
        modal = shown->isModal();
        above = shown->windowHandle() && shown->windowHandle()->transientParent() == view.windowHandle();
        shown->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(form.MsgBox("x"), 1);
    ASSERT_NE(shown, nullptr);
    QFont bar = QApplication::font("QMdiSubWindowTitleBar");
    bar.setBold(true);
    const int bar_height = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_GE(width, QFontMetrics(bar).horizontalAdvance("Mesurane") + 2 * bar_height);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(above);
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

// The controls keep their places: the window cannot be resized or maximised.
TEST_F(Window, KeepsItsSize)
{
    const QSize size(706, 621);
    EXPECT_EQ(view.minimumSize(), size);
    EXPECT_EQ(view.maximumSize(), size);
    EXPECT_FALSE(view.windowFlags() & Qt::WindowMaximizeButtonHint);
    view.resize(900, 700);
    EXPECT_EQ(view.size(), size);
    view.showMaximized();
    EXPECT_EQ(view.size(), size);
}

} // namespace

namespace {

// Frames that declare column heads, and one that does not.
struct HeadsForm : forms::Form {
    HeadsForm() : forms::Form("Heads")
    {
        ClientWidth = 6000;
        ClientHeight = 6000;
        Columns.place(nullptr, 120, 120, 4800, 900);
        Columns.Caption = "first (m)      second      third one (km)   ";
        Columns.Heads = {"first (m)", "second", "third one (km)"};
        for (int i = 0; i < 3; ++i)
            boxes[i].place(&Columns, 120 + 1560 * i, 300, 1440, 405);
        Below.place(nullptr, 120, 1320, 4800, 900);
        Below.Caption = "a   b   c";
        Below.Heads = {"a", "b", "c"}; // three heads over one box: a caption like any other
        Lone.place(&Below, 120, 300, 1440, 405);
        // Heads in a frame in a frame, with no room under either: the outer one grows.
        Outer.place(nullptr, 120, 2400, 4800, 1200);
        Outer.Caption = "Outer";
        Inner.place(&Outer, 120, 300, 4560, 780);
        Inner.Caption = "one   two";
        Inner.Heads = {"one", "two"};
        for (int i = 0; i < 2; ++i)
            pair[i].place(&Inner, 120 + 2280 * i, 300, 2160, 405);
        // A caption and its remark in parentheses, over two boxes, declaring no heads.
        Remark.place(nullptr, 120, 4200, 4800, 600);
        Remark.Caption = "a title    (and a remark)";
        for (int i = 0; i < 2; ++i)
            remarked[i].place(&Remark, 120 + 2280 * i, 300, 2160, 255);
    }
    forms::Frame Columns{*this, "Columns"};
    forms::TextBox boxes[3] = {{*this, "A"}, {*this, "B"}, {*this, "C"}};
    forms::Frame Below{*this, "Below"};
    forms::TextBox Lone{*this, "Lone"};
    forms::Frame Outer{*this, "Outer"};
    forms::Frame Inner{*this, "Inner"};
    forms::TextBox pair[2] = {{*this, "P"}, {*this, "Q"}};
    forms::Frame Remark{*this, "Remark"};
    forms::TextBox remarked[2] = {{*this, "R"}, {*this, "S"}};
};

} // namespace

TEST(FrameHeads, DeclaredHeadsHeadTheBoxesOfTheFramesFirstRow)
{
    HeadsForm form;
    view::FormView view(form);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* columns = view.findChild<QGroupBox*>("Columns");
    const auto heads = view.column_heads(form.Columns);
    ASSERT_EQ(heads.size(), 3u);
    const char* texts[] = {"first (m)", "second", "third one (km)"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(texts[i]);
        QRect box = view.findChild<QLineEdit*>(QString(QChar('A' + i)))->geometry();
        EXPECT_EQ(QString(heads[size_t(i)].text).replace('\n', ' ').toStdString(), texts[i]);
        EXPECT_LE(std::abs(heads[size_t(i)].box.center().x() - box.center().x()), 1);
        EXPECT_LT(heads[size_t(i)].box.bottom(), box.top());
        EXPECT_GT(heads[size_t(i)].box.top(), 1);
    }
    // The frame grew by the room its heads took: 6 pixels over them, 3 under
    // them, less the 20 over the boxes.
    int tallest = 0;
    for (const auto& head : heads)
        tallest = std::max(tallest, head.box.height());
    const int room = 6 + tallest + 3 - 20;
    EXPECT_GT(room, 3);
    EXPECT_EQ(view.findChild<QLineEdit*>("A")->y(), 20 + room);
    EXPECT_EQ(columns->height(), 60 + room);
    EXPECT_EQ(columns->title().toStdString(), form.Columns.Caption.get());
    // It grows no further than the frame under it, 6 pixels kept between them.
    form.Below.Top = (68 + 6 + 3) * 15;
    EXPECT_EQ(columns->height(), 60 + 3);
    EXPECT_EQ(view.findChild<QLineEdit*>("B")->y(), 20 + 3);
    form.Below.Top = 1320;
    EXPECT_EQ(columns->height(), 60 + room);
    // Heads that are not as many as the boxes: the caption is drawn.
    EXPECT_TRUE(view.column_heads(form.Below).empty());
    EXPECT_EQ(view.findChild<QLineEdit*>("Lone")->y(), 20);

    // The inner frame grows by its heads' room; the outer one, with 8 pixels
    // under the inner one, by the rest, keeping 6 of them.
    const auto inner = view.column_heads(form.Inner);
    ASSERT_EQ(inner.size(), 2u);
    const int inner_room = view.findChild<QLineEdit*>("P")->y() - 20;
    EXPECT_EQ(inner_room, 6 + inner[0].box.height() + 3 - 20);
    EXPECT_EQ(view.findChild<QGroupBox*>("Inner")->height(), 52 + inner_room);
    EXPECT_EQ(view.findChild<QGroupBox*>("Outer")->height(), 80 + inner_room - 2);
    EXPECT_TRUE(view.column_heads(form.Remark).empty());

    // No heads any more: the boxes back at their places; then heads again.
    form.Columns.Caption = "A frame";
    form.Columns.Heads = {};
    EXPECT_TRUE(view.column_heads(form.Columns).empty());
    EXPECT_EQ(view.findChild<QLineEdit*>("A")->y(), 20);
    EXPECT_EQ(columns->height(), 60);
    form.Columns.Caption = "one   two   three";
    form.Columns.Heads = {"one", "two", "three"};
    EXPECT_EQ(view.column_heads(form.Columns).size(), 3u);
    EXPECT_GT(view.findChild<QLineEdit*>("C")->y(), 20);
}

// A frame's widget on its own, for a frame of a form of its own.
struct LoneFrame {
    forms::Form form{"Lone"};
    forms::Frame model{form, "Frame"};
    view::FrameView frame{model, nullptr};
};

// A caption too long for its frame's top border shows whole on more lines:
// its last parenthesis (its remark) on the second, then any line still too
// long broken between its words; a word longer than the room stands alone.
TEST(FrameCaption, TooLongForTheTopBorderGoesOnMoreLines)
{
    LoneFrame lone;
    view::FrameView& frame = lone.frame;
    const QFontMetrics metrics(frame.font());
    struct Case {
        const char* caption;
        const char* widest; // the frame is made just wide enough for it (8 pixels at either end)
        const char* lines;  // separated by '|'
    };
    const Case cases[] = {
        {"a title  (a remark)", "a title  (a remark)", "a title  (a remark)"},
        {"a title     (a remark)", "(a remark)", "a title|(a remark)"},
        {"one two one two", "one two", "one two|one two"},
        {"ab (one two one two)", "(one two", "ab|(one two|one two)"},
        {"unbreakable word", "word", "unbreakable|word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        frame.setTitle(c.caption);
        frame.resize(8 + metrics.horizontalAdvance(c.widest) + 8, 80);
        EXPECT_EQ(frame.caption_lines().join('|').toStdString(), c.lines);
    }
    // The second line is drawn, under the first.
    frame.setTitle("a title     (a remark)");
    frame.resize(8 + metrics.horizontalAdvance("(a remark)") + 8, 80);
    const QImage shot = frame.grab().toImage();
    int dark = 0;
    for (int y = metrics.height(); y < 2 * metrics.height(); ++y)
        for (int x = 8; x < frame.width() - 3; ++x)
            dark += shot.pixelColor(x, y).value() < 0x60;
    EXPECT_GT(dark, 20);
}

// A caption over the top border leaves the frame's top-right corner and a
// piece of the border before it showing, however nearly it fills the border.
TEST(FrameCaption, LeavesTheTopRightCornerAndSomeBorder)
{
    LoneFrame lone;
    view::FrameView& frame = lone.frame;
    frame.setPalette(view::screen_palette());
    const QFontMetrics metrics(frame.font());
    frame.setTitle("angle  N O M (degrés)");
    const int fits = 8 + metrics.horizontalAdvance(frame.title()) + 8;
    for (int width = fits - 3; width <= fits + 3; ++width) {
        SCOPED_TRACE(width);
        frame.resize(width, 80);
        const QImage shot = frame.grab().toImage();
        const int top = metrics.height() / 2;
        for (int x = width - 6; x <= width - 3; ++x)
            EXPECT_EQ(shot.pixelColor(x, top), frame.palette().color(QPalette::Dark)) << x;
        EXPECT_EQ(frame.caption_lines().size(), width < fits ? 2 : 1);
    }
}
