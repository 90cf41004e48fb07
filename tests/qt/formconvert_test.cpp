// The converter's own window, typed into through its widgets.
#include "forms/qt/formview.h"
#include "forms/qt/frame.h"
#include "forms/qt/label.h"
#include "forms/qt/statusbar.h"
#include "mesurane/formconvert.h"
#include "mesurane/qt/start.h"
#include "system/system.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/qt/printers.h"
#include "tests/qt/recorder.h"
#include "tests/system/locale_guard.h"

namespace {

// How a test meets the window's messages: recorded, or in the window's own
// modal boxes, which the user answers as soon as they show.
enum class Messages { Recorded, InBoxes };

// The window as the program opens it (mesurane::Startup), under a locale with the given separator.
struct Converter {
    explicit Converter(const char* separator, Messages shown = Messages::Recorded) : locale(separator)
    {
        startup = std::make_unique<mesurane::Startup>();
        form = &startup->form;
        window = &startup->window;
        if (shown == Messages::Recorded) {
            form->set_message_service(&messages);
        } else {
            QObject::connect(&answer, &QTimer::timeout, [this] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    messages.prompts.push_back(box->text().toStdString());
                    titles.push_back(box->windowTitle().toStdString());
                    box->grab().save(QString(SCREENSHOT_DIR "/message-%1.png").arg(messages.prompts.size()));
                    box->button(QMessageBox::Ok)->click();
                }
            });
            answer.start(5);
        }
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    ~Converter() { startup.reset(); }

    template <class W = QLineEdit>
    W* w(const char* name)
    {
        W* found = window->findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The user shows a tab by clicking it: it is the one shown, its page's frame with it.
    void show_tab(int tab)
    {
        auto* strip = window->findChild<view::TabStrip*>();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tab_rect(tab).center());
        ASSERT_EQ(form->SSTab1.Tab.get(), tab);
    }
    void show_tab(const Window::Tab& tab)
    {
        show_tab(tab.index());
        EXPECT_TRUE(window->widget(tab.frame())->isVisible()) << tab.frame().name();
    }

    // The user opens a list and chooses an item with the keyboard.
    void choose(const char* list, int index)
    {
        auto* combo = w<QComboBox>(list);
        EXPECT_TRUE(combo->isVisible()) << list; // on the tab shown
        QTest::mouseClick(combo, Qt::LeftButton);
        combo->view()->setCurrentIndex(combo->model()->index(index, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
    }

    // The user clicks into a box, selects its text and types over it.
    QLineEdit* type_over(const char* box, const char* keys)
    {
        QLineEdit* edit = w(box);
        EXPECT_TRUE(edit->isVisible()) << box; // on the tab shown
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, keys);
        return edit;
    }

    LocaleGuard locale;
    std::unique_ptr<mesurane::Startup> startup; // as the program starts it
    Formconvert* form;
    view::FormView* window;
    Recorder messages;
    std::vector<std::string> titles; // of the boxes answered
    QTimer answer;
};

TEST(Converter, OpensOnTabThreeWithEveryListSelected)
{
    Converter c(".");
    EXPECT_EQ(c.window->windowTitle(), "Mesurane de données physiques");
    EXPECT_EQ(c.window->size(), QSize(706, 621));
    EXPECT_EQ(c.form->SSTab1.Tab.get(), 3);
    EXPECT_EQ(c.form->masses.tab.index(), 3);
    EXPECT_TRUE(c.w<QWidget>("Frame38")->isVisible());
    for (QComboBox* list : c.window->findChildren<QComboBox*>())
        EXPECT_GE(list->currentIndex(), 0) << list->objectName().toStdString();
    EXPECT_TRUE(c.messages.prompts.empty());
}

TEST(Converter, TypedSeparatorIsTheLocalesInBothLocales)
{
    struct Case {
        const char* separator;
        const char* keys;
        const char* shown;
        const char* result; // 1.5 mile in kilometres
    };
    for (const Case& t : {Case{".", "1,5", "1.5", "2.4135"}, Case{",", "1.5", "1,5", "2,4135"}}) {
        SCOPED_TRACE(t.separator);
        Converter c(t.separator);
        c.show_tab(c.form->longueurs.tab);
        c.choose("Combo_donné_longueur", 14);    // mile
        c.choose("Combo_resultat_longueur", 11); // kilomètres
        QLineEdit* box = c.type_over("Textdon_longueur", t.keys);
        EXPECT_EQ(box->text(), t.shown);
        EXPECT_EQ(c.form->longueurs.Textdon_longueur.Text.get(), t.shown);
        EXPECT_EQ(c.w("Textresult_longueur")->text(), t.result);
        EXPECT_TRUE(c.messages.prompts.empty());
    }
}

TEST(Converter, EmptiedBoxShowsItsMessageAndZero)
{
    Converter c(".");
    c.show_tab(c.form->longueurs.tab);
    QLineEdit* box = c.type_over("Textdon_longueur", "12");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(c.messages.prompts, std::vector<std::string>{"Longueur saisie non valide"});
    EXPECT_EQ(box->text(), "0");
    EXPECT_EQ(c.form->longueurs.Textdon_longueur.Text.get(), "0");
    EXPECT_EQ(c.w("Textresult_longueur")->text(), "0");
}

// The radius frame's heads stand over its five boxes: each head, the caption's
// words for its column, over its box, inside the frame, at the window's
// ordinary size; the caption is kept.
TEST(Converter, RadiusFrameHeadsItsFiveColumns)
{
    Converter c(".");
    c.show_tab(c.form->longueurs.tab);
    const forms::Frame& frame = c.form->longueurs.Frame5;
    auto* view = c.w<QGroupBox>("Frame5");
    EXPECT_EQ(view->title().toStdString(), frame.Caption.get());
    const std::vector<view::FormView::Head> heads = c.window->column_heads(frame);
    ASSERT_EQ(heads.size(), 5u);
    const char* boxes[] = {"Text_don_ray_lon", "Text_result_peri", "Text_result_disq", "Text_surf_sph",
                           "Text_result_sph"};
    const char* texts[] = {"entrez le rayon (unité)", "périmetre (unité)", "surface disque (unité ²)",
                           "surface sphère (unité ²)", "volume Sphère (unité cubes)"};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(texts[i]);
        const QRect box = c.w(boxes[i])->geometry();
        const QRect& head = heads[i].box;
        EXPECT_EQ(QString(heads[i].text).replace('\n', ' ').toStdString(), texts[i]);
        EXPECT_GE(heads[i].font.pointSizeF(), 12);
        EXPECT_LE(std::abs(head.center().x() - box.center().x()), 1); // centred over its box
        EXPECT_LT(head.bottom(), box.top());                          // above it
        EXPECT_GE(head.left(), box.left() - 4);                       // not over its neighbours'
        EXPECT_LE(head.right(), box.right() + 4);
        EXPECT_GT(head.top(), 1); // inside the frame's border
        EXPECT_LT(box.bottom(), view->height() - 2);
    }
}

// The other frames that declare heads show them too, and a frame that
// declares none (a caption and its remark in parentheses) shows its caption;
// a frame holding heads that need more room grows with them.
TEST(Converter, ColumnHeadsOfTheOtherTabs)
{
    Converter c(".");
    EXPECT_TRUE(c.window->column_heads(c.form->forces.Frame35).empty());
    EXPECT_EQ(c.window->column_heads(c.form->puissance.Frame12).size(), 3u);
    c.show_tab(c.form->temperature.tab);
    const auto heads = c.window->column_heads(c.form->temperature.Frame90);
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_EQ(heads[1].text.toStdString(), "longueur\n(m)");
    auto* frame = c.w<QGroupBox>("Frame90");
    auto* holder = c.w<QGroupBox>("Frame31");
    for (const auto& head : heads)
        EXPECT_LT(head.box.bottom(), c.w("Text_don_long_dilat")->y());
    EXPECT_GE(holder->height() - 1 - frame->geometry().bottom(), 6);
}

// The work calculator writes its work into the energy converter; entering
// the energy box clears the calculator.
TEST(Converter, WorkFeedsTheEnergyConverter)
{
    Converter c(",");
    c.show_tab(c.form->travail.tab);
    c.type_over("Text_force_trav", "10");
    c.type_over("Text_angl_trav", "60");
    c.type_over("Text_long_trav", "2.5");
    EXPECT_EQ(c.w<QLabel>("Label_comp_trav")->text(), "5");
    EXPECT_EQ(c.w<QLabel>("Label_dist_trav")->text(), "2,5");
    EXPECT_EQ(c.w("Text_result_don")->text(), "12,5");
    EXPECT_EQ(c.w("Text_result_trav")->text(), "12,5");
    EXPECT_TRUE(c.window->grab().toImage().save(SCREENSHOT_DIR "/window-tab4-work.png"));
    QTest::mouseClick(c.w("Text_result_don"), Qt::LeftButton);
    EXPECT_EQ(c.w("Text_force_trav")->text(), "0");
    EXPECT_EQ(c.w<QLabel>("Label_comp_trav")->text(), "0");
    EXPECT_EQ(c.w("Text_result_don")->text(), "0");
    EXPECT_TRUE(c.messages.prompts.empty());
}

// Typing a speed after a torque computes the power and shows the check box
// that chooses the driving value.
TEST(Converter, TorqueRelationFollowsTheBoxTypedIn)
{
    Converter c(".");
    c.show_tab(c.form->puissance.tab);
    auto* pilote = c.w<QCheckBox>("Check_puiss_pilote");
    c.type_over("Text_couple", "10");
    EXPECT_FALSE(pilote->isVisible());
    c.type_over("Text_vit_couple", "1000");
    EXPECT_TRUE(pilote->isVisible());
    EXPECT_FALSE(pilote->isChecked());
    EXPECT_EQ(c.w("Text_puiss_couple")->text(), "1047.12");
    EXPECT_TRUE(c.window->grab().toImage().save(SCREENSHOT_DIR "/window-tab7-torque.png"));
    EXPECT_TRUE(c.messages.prompts.empty());
}

// The triangle solver answers in its boxes, status label and check boxes as
// the user drives it through the widgets.
TEST(Converter, TriangleSolverThroughItsWidgets)
{
    Converter c(",");
    c.show_tab(c.form->angles.tab);
    c.type_over("Text_angl_trigo", "30");
    c.type_over("Text_hyp", "2");
    EXPECT_EQ(c.w("Text_adj")->text(), "1,7321");
    EXPECT_TRUE(c.w("Text_adj")->isReadOnly());
    EXPECT_EQ(c.w<QLabel>("Labelmess")->text(), "Parametres Ok");
    QTest::mouseClick(c.w<QCheckBox>("Check_opp"), Qt::LeftButton);
    EXPECT_EQ(c.messages.prompts, std::vector<std::string>{"2 valeurs pilotantes maximum"});
    for (const char* check : {"Check_ang", "Check_hyp", "Check_opp", "Check_adj"})
        EXPECT_FALSE(c.w<QCheckBox>(check)->isChecked()) << check;
    EXPECT_EQ(c.w("Text_angl_trigo")->text(), "0");
    EXPECT_EQ(c.w<QLabel>("Labelmess")->text(), "Parametres manquants");
}

// Across kinds with no density the message comes back at every recomputation
// and sends the focus to the density box: the user answers it, types a
// density where the focus is, and the flow converts.
TEST(Converter, DensityMessageLeadsToTheDensityBox)
{
    Converter c(".");
    c.show_tab(c.form->longueurs.tab_volumes);
    c.type_over("Textdensité", "0");
    c.type_over("textdebitsaisit", "2");
    c.choose("Combo2", 25); // kg/sec, into m3/heure
    EXPECT_EQ(c.messages.prompts,
              std::vector<std::string>{"conversion debit masse/volume la densité doit etre entrée"});
    QLineEdit* density = c.w("Textdensité");
    EXPECT_EQ(QApplication::focusWidget(), density);
    density->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "4");
    EXPECT_EQ(density->text(), "4");
    EXPECT_EQ(c.w("Textresult")->text(), "1800");
    EXPECT_EQ(c.messages.prompts.size(), 1u);
}

// A box the program hands to the user takes what is typed as its new value:
// the density box that a message sends the focus to, and a box that a
// message resets to "0".
TEST(Converter, TypingAfterAMessageReplacesTheBoxsText)
{
    {
        Converter c(".");
        c.show_tab(c.form->viscosite.tab);
        c.choose("Combo_don_visc", 2); // m²/sec: kinematic, and no density given
        EXPECT_EQ(c.messages.prompts,
                  std::vector<std::string>{
                      "la masse volumique du fluide est nécéssaire au calcul de la viscosité cinematique"});
        QLineEdit* density = c.w("Text_mass_visc");
        ASSERT_EQ(QApplication::focusWidget(), density);
        QTest::keyClicks(density, "5");
        EXPECT_EQ(density->text(), "5");
        EXPECT_EQ(c.form->viscosite.Text_mass_visc.Text.get(), "5");
    }
    {
        Converter c(".", Messages::InBoxes);
        c.show_tab(c.form->longueurs.tab);
        QLineEdit* box = c.type_over("Textdon_longueur", "12");
        QTest::keyClicks(box, "a");
        EXPECT_EQ(c.messages.prompts, std::vector<std::string>{"Longueur saisie non valide"});
        EXPECT_EQ(box->text(), "0");
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->selectedText() == "0"; }));
        QTest::keyClicks(box, "7");
        EXPECT_EQ(box->text(), "7");
        EXPECT_EQ(c.form->longueurs.Textdon_longueur.Text.get(), "7");
        EXPECT_EQ(c.messages.prompts.size(), 1u);
    }
}

// The window's own boxes, under the program's title, a short message and two
// long ones; their pictures are for a person to look at.
TEST(Converter, MessagesShowInBoxesUnderTheProgramsTitle)
{
    Converter c(".", Messages::InBoxes);
    c.show_tab(c.form->longueurs.tab);
    QLineEdit* box = c.type_over("Textdon_longueur", "x");
    c.show_tab(c.form->longueurs.tab_volumes);
    c.type_over("Textdensité", "0");
    c.choose("Combo2", 25);
    c.show_tab(c.form->viscosite.tab);
    c.choose("Combo_don_visc", 2);
    EXPECT_EQ(c.messages.prompts,
              (std::vector<std::string>{
                  "Longueur saisie non valide", "conversion debit masse/volume la densité doit etre entrée",
                  "la masse volumique du fluide est nécéssaire au calcul de la viscosité cinematique"}));
    EXPECT_EQ(c.titles, std::vector<std::string>(3, "Mesurane"));
    EXPECT_EQ(box->text(), "0");
}

// The viscosity tab shows every caption whole at the window's ordinary size:
// each frame's caption on as many lines as it takes, each within the frame
// and all of them above its controls; each check box wide enough for its
// caption; and no two controls in a frame over each other.
TEST(Converter, ViscosityTabShowsEveryCaptionWholeAtTheOrdinarySize)
{
    Converter c(".");
    c.show_tab(c.form->viscosite.tab);
    auto* page = c.w<view::FrameView>("Frame74");
    const double ordinary = forms::Font{}.size;
    for (auto* frame : page->findChildren<view::FrameView*>()) {
        SCOPED_TRACE(frame->objectName().toStdString());
        EXPECT_EQ(frame->font().pointSizeF(), ordinary);
        const QFontMetrics metrics(frame->font());
        const QStringList lines = frame->caption_lines();
        EXPECT_EQ(lines.join(' ').simplified().toStdString(), frame->title().simplified().toStdString());
        for (const QString& line : lines)
            EXPECT_LE(8 + metrics.horizontalAdvance(line), frame->width() - 3) << line.toStdString();
        const QList<QWidget*> controls = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_GE(control->y(), lines.size() * metrics.height());
            for (QWidget* other : controls)
                EXPECT_TRUE(other == control || !other->geometry().intersects(control->geometry()))
                    << other->objectName().toStdString();
        }
    }
    for (auto* check : page->findChildren<QCheckBox*>()) {
        SCOPED_TRACE(check->objectName().toStdString());
        EXPECT_EQ(check->font().pointSizeF(), ordinary);
        EXPECT_GE(check->width(), check->sizeHint().width());
    }
    EXPECT_EQ(c.w<view::FrameView>("Frame75")->caption_lines().join('|').toStdString(),
              "entrez la densité Kg/m3|(pour la conversion viscosité dynamique/viscosité cinematique)");
}

// Ctrl+Tab from a box goes round every tab and back, each time into a
// control of the tab shown; Ctrl+Page Up goes back the other way.
TEST(Converter, CtrlTabGoesRoundEveryTabIntoItsFirstControl)
{
    Converter c(",");
    c.type_over("Text_don_masse", "2");
    const int count = static_cast<int>(c.form->SSTab1.TabCaption.size());
    for (auto [key, step] : {std::pair(Qt::Key_Tab, 1), std::pair(Qt::Key_PageUp, -1)}) {
        for (int i = 1; i <= count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
            const int tab = ((3 + step * i) % count + count) % count;
            SCOPED_TRACE(tab);
            EXPECT_EQ(c.form->SSTab1.Tab.get(), tab);
            ASSERT_NE(c.form->focused(), nullptr);
            QWidget* focus = QApplication::focusWidget();
            EXPECT_EQ(focus, c.window->widget(*c.form->focused()));
            EXPECT_TRUE(focus->isVisible());
            const forms::Control* page = c.form->focused();
            while (page->container() != &c.form->SSTab1)
                page = page->container();
            EXPECT_EQ(page->tab(), tab);
        }
    }
    EXPECT_TRUE(c.messages.prompts.empty());
}

// The tab whose page holds a control.
int tab_of(const Formconvert& form, const forms::Control& control)
{
    const forms::Control* page = &control;
    while (page->container() != &form.SSTab1)
        page = page->container();
    return page->tab();
}

// A label shows a number on one line: broken only between words, nothing
// drawn under its lines; whole where its frame has room for it, else clipped
// at its own edge.
void expect_whole_numbers(const Converter& c, view::LabelView& label)
{
    SCOPED_TRACE(label.objectName().toStdString() + ": " + label.text().toStdString());
    const QFontMetrics metrics(label.font());
    const QStringList lines = label.lines(label.width());
    EXPECT_EQ(lines.join(' ').split(' ', Qt::SkipEmptyParts), label.text().split(' ', Qt::SkipEmptyParts));
    const int used = static_cast<int>(lines.size()) * metrics.height();
    const QImage shot = label.grab().toImage();
    int ink = 0, ink_under = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y).value() < 0x60)
                ++(y < used ? ink : ink_under);
    EXPECT_GT(ink, 0);
    EXPECT_EQ(ink_under, 0);
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int inner_right = label.parentWidget()->width() - 3;
    if (widest > label.width()) {
        EXPECT_EQ(label.width(), view::pixels(c.form->find(label.objectName().toStdString())->Width));
        EXPECT_GT(label.x() + widest, inner_right);
    } else {
        EXPECT_LT(label.geometry().right(), inner_right);
    }
}

// Every label that shows a computed number, on every tab, with long values:
// first the work tab's own example (force 10, angle 45, length 2), whose
// component shows whole, then long values in every computed label. The
// pictures are for a person to look at.
TEST(Converter, ComputedNumbersStayWholeOnOneLine)
{
    Converter c(",");
    c.show_tab(c.form->travail.tab);
    c.type_over("Text_force_trav", "10");
    c.type_over("Text_angl_trav", "45");
    c.type_over("Text_long_trav", "2");
    auto* component = c.w<view::LabelView>("Label_comp_trav");
    EXPECT_EQ(component->text(), "7,07106781");
    EXPECT_EQ(component->lines(component->width()).size(), 1);
    EXPECT_GE(component->width(), component->fontMetrics().horizontalAdvance(component->text()));
    expect_whole_numbers(c, *component);

    struct Entry {
        const char* control;
        const char* keys; // none: the control is clicked
    };
    const Entry entries[] = {
        {"Optionaccel", nullptr},
        {"Text_don_accel_mass", "0,000123456789"},
        {"Text_force_trav", "1234,567"},
        {"Text_long_trav", "98765,43"},
        {"Text_don_force", "0,000123456789"},
        {"Text_don_temp_dilat", "1234,567"},
        {"Text_don_long_dilat", "98765,4321"},
    };
    for (const Entry& entry : entries) {
        c.show_tab(tab_of(*c.form, *c.form->find(entry.control)));
        if (entry.keys)
            c.type_over(entry.control, entry.keys);
        else
            QTest::mouseClick(c.w<QWidget>(entry.control), Qt::LeftButton);
    }
    std::set<std::string> checked;
    for (int tab = 0; tab < static_cast<int>(c.form->SSTab1.TabCaption.size()); ++tab) {
        c.show_tab(tab);
        EXPECT_TRUE(c.window->grab().toImage().save(QString(SCREENSHOT_DIR "/long-values-tab%1.png").arg(tab)));
        for (auto* label : c.window->findChildren<view::LabelView*>())
            if (label->isVisible() && label->text().contains(QRegularExpression("[0-9]"))) {
                expect_whole_numbers(c, *label);
                checked.insert(label->objectName().toStdString());
            }
    }
    for (const char* label : {"Label_ms²", "Label_force_trav", "Label_angl_trav", "Label_comp_trav",
                              "Label_dist_trav", "Label_newton_force", "Label_mm_temp"})
        EXPECT_TRUE(checked.count(label)) << label;
    EXPECT_TRUE(c.messages.prompts.empty());
}

// On every tab, every frame's caption leaves the frame's top-right corner
// and a piece of its top border showing.
TEST(Converter, EveryFrameShowsItsTopRightCorner)
{
    Converter c(",");
    for (int tab = 0; tab < static_cast<int>(c.form->SSTab1.TabCaption.size()); ++tab) {
        c.show_tab(tab);
        for (auto* frame : c.window->findChildren<view::FrameView*>()) {
            if (!frame->isVisible() || frame->title().isEmpty())
                continue;
            SCOPED_TRACE(frame->objectName().toStdString());
            const QImage shot = frame->grab().toImage();
            const int top = frame->heads().heads.isEmpty() ? QFontMetrics(frame->font()).height() / 2 : 0;
            for (int x = frame->width() - 6; x <= frame->width() - 3; ++x)
                EXPECT_EQ(shot.pixelColor(x, top), frame->palette().color(QPalette::Dark)) << x;
        }
    }
}

// Counts the paints of every widget it watches.
struct PaintCounter : QObject {
    std::map<QString, int> paints;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched->objectName()];
        return false;
    }
    int total() const
    {
        int n = 0;
        for (const auto& [name, count] : paints)
            n += count;
        return n;
    }
};

// Idle for a simulated minute, second by second, the window repaints its
// status bar once, when the time it shows turns to the next minute, and
// nothing else.
TEST(Converter, IdleMinuteRepaintsTheStatusBarOnceAtTheMinute)
{
    Converter c(",");
    auto* bar = c.w<view::StatusBarView>("StatusBar1");
    QDateTime now(QDate(2007, 1, 24), QTime(12, 11, 30));
    bar->set_clock([&now] { return now; });
    QCoreApplication::processEvents();
    PaintCounter counter;
    for (QWidget* w : c.window->findChildren<QWidget*>())
        w->installEventFilter(&counter);
    for (int second = 0; second < 60; ++second) {
        now = now.addSecs(1);
        bar->follow_clock();
        c.form->Timer1.tick();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(counter.paints["StatusBar1"], 1);
    EXPECT_EQ(counter.total(), 1);
    const QImage shot = bar->grab().toImage();
    EXPECT_TRUE(shot.save(SCREENSHOT_DIR "/status-bar.png"));
}

// An unticked "valeur pilotante" box greys its caption only: its square is
// drawn as a ticked box's is, and stays as dark-edged.
TEST(Converter, UntickedPressureBoxGreysItsCaptionOnly)
{
    Converter c(".");
    c.show_tab(c.form->pressions.tab);
    auto* driving = c.w<QCheckBox>("Check_pression");
    auto* computed = c.w<QCheckBox>("Check_surface_pression");
    ASSERT_TRUE(driving->isChecked());
    ASSERT_FALSE(computed->isChecked());
    ASSERT_TRUE(computed->isEnabled());
    QStyleOptionButton option;
    option.initFrom(computed);
    const QRect square = computed->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, computed);
    const QImage ticked = driving->grab().toImage(), unticked = computed->grab().toImage();
    auto darkest = [](const QImage& shot, const QRect& area) {
        int least = 255;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                least = std::min(least, shot.pixelColor(x, y).value());
        return least;
    };
    // The square's edges, the same on both and dark.
    for (int i = square.left(); i <= square.right(); ++i)
        EXPECT_EQ(unticked.pixelColor(i, square.top()), ticked.pixelColor(i, square.top()));
    for (int i = square.top(); i <= square.bottom(); ++i)
        EXPECT_EQ(unticked.pixelColor(square.left(), i), ticked.pixelColor(square.left(), i));
    EXPECT_LE(darkest(unticked, QRect(square.topLeft(), QSize(square.width(), 2))), 0x80);
    // The caption: grey on the unticked box, the button text's black on the ticked one.
    const QRect caption(square.right() + 3, 0, computed->width() - square.right() - 3, computed->height());
    EXPECT_EQ(darkest(unticked, caption), 0x80);
    EXPECT_LT(darkest(ticked, caption), 0x40);
}

// The 42 flows open as a scrolled list of about a dozen rows, under the box
// when there is room under it.
TEST(Converter, FlowListOpensAsAScrolledListUnderItsBox)
{
    Converter c(".");
    c.show_tab(c.form->longueurs.tab_volumes);
    auto* list = c.w<QComboBox>("Combo2");
    ASSERT_EQ(list->count(), 42);
    const QRect screen = list->screen()->availableGeometry();
    c.window->move(c.window->x(), screen.top() + 40 - list->mapToGlobal(QPoint(0, 0)).y() + c.window->y());
    QTest::mouseClick(list, Qt::LeftButton);
    QWidget* popup = list->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    const int rows = list->view()->viewport()->height() / list->view()->sizeHintForRow(0);
    EXPECT_GE(rows, 10);
    EXPECT_LE(rows, 14);
    EXPECT_GE(popup->geometry().top(), list->mapToGlobal(QPoint(0, list->height())).y() - 1);
    EXPECT_LE(popup->geometry().bottom(), screen.bottom());
    EXPECT_TRUE(list->view()->verticalScrollBar()->isVisible());
    popup->grab().save(SCREENSHOT_DIR "/flow-list.png");
    QTest::keyClick(list->view(), Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
}

// The lever's picture is read when its tab first shows, not at start-up.
TEST(Converter, LeverPictureIsReadWhenItsTabShows)
{
    Converter c(".");
    auto* lever = c.w<QLabel>("Image1");
    EXPECT_TRUE(lever->pixmap().isNull());
    c.show_tab(c.form->moment.tab);
    EXPECT_EQ(lever->pixmap().size(), QSize(1055, 558));
    EXPECT_EQ(lever->size(), QSize(531, 321)); // its upper left part, at its natural size
}

// Every tab through the user's own keys and clicks: a number typed into each
// box, the last item chosen in each list, each check box, option and button
// clicked. Every message is answered, the window stays up, and each box shows
// what the window's model holds.
TEST(Converter, EveryTabByKeysAndMouse)
{
    Converter c(",");
    for (forms::Control* frame : c.form->controls()) {
        if (frame->container() != &c.form->SSTab1)
            continue;
        c.show_tab(frame->tab());
        auto* page = c.w<QWidget>(frame->name().c_str());
        for (QLineEdit* box : page->findChildren<QLineEdit*>())
            if (box->isVisible() && !box->isReadOnly())
                c.type_over(box->objectName().toUtf8().constData(), "2,5");
        for (QComboBox* list : page->findChildren<QComboBox*>())
            if (list->isVisible() && list->isEnabled())
                c.choose(list->objectName().toUtf8().constData(), list->count() - 1);
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->isEnabled())
                QTest::mouseClick(button, Qt::LeftButton);
        for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
            auto* model = static_cast<forms::TextBox*>(c.form->find(box->objectName().toStdString()));
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(box->text().toStdString(), model->Text.get()) << model->name();
        }
    }
    EXPECT_TRUE(c.window->isVisible());
}

// Pictures of every tab, for a person to look at, and what they must show:
// nothing drawn over the tab strip, the tab's frame where the model places
// it with its caption, each of its boxes whole where the model places it
// (no other control over it), and a page of its own.
TEST(Converter, Screenshots)
{
    Converter c(",");
    auto* strip = c.window->findChild<view::TabStrip*>();
    ASSERT_NE(strip, nullptr);
    auto part = [](const QImage& shot, const QRect& area) { return shot.copy(area); };
    auto inside = [&](QWidget* w) { return QRect(w->mapTo(c.window, QPoint(0, 0)), w->size()); };
    const QRect tabs_area = inside(c.w<QWidget>("SSTab1"));
    QImage previous;
    for (int tab = 0; tab < static_cast<int>(c.form->SSTab1.TabCaption.size()); ++tab) {
        SCOPED_TRACE(tab);
        c.show_tab(tab);
        QImage shot = c.window->grab().toImage();
        EXPECT_EQ(shot.size(), QSize(706, 621));
        EXPECT_TRUE(shot.save(QString(SCREENSHOT_DIR "/window-tab%1.png").arg(tab)));
        EXPECT_EQ(part(shot, inside(strip)), strip->grab().toImage().convertToFormat(shot.format()));
        const forms::Control* frame = nullptr;
        for (const forms::Control* control : c.form->controls())
            if (control->container() == &c.form->SSTab1 && control->tab() == tab)
                frame = control;
        ASSERT_NE(frame, nullptr);
        auto* box = c.w<QGroupBox>(frame->name().c_str());
        ASSERT_TRUE(box->isVisible());
        const QRect placed(tabs_area.topLeft() + QPoint(view::pixels(frame->Left), view::pixels(frame->Top)),
                           QSize(view::pixels(frame->Width), view::pixels(frame->Height)));
        EXPECT_EQ(inside(box).topLeft(), placed.topLeft());
        EXPECT_GE(inside(box).height(), placed.height());
        EXPECT_GT(placed.top(), inside(strip).bottom());
        // Its caption, in the caption's colour, over the frame's top border.
        const QFontMetrics metrics(box->font());
        const QImage caption = part(shot, QRect(placed.topLeft() + QPoint(8, 0),
                                                QSize(metrics.horizontalAdvance(box->title()), metrics.height())));
        int dark = 0;
        for (int y = 0; y < caption.height(); ++y)
            for (int x = 0; x < caption.width(); ++x)
                dark += caption.pixelColor(x, y).value() < 0x60;
        EXPECT_GT(dark, 10 * box->title().size()) << box->title().toStdString();
        for (QLineEdit* edit : box->findChildren<QLineEdit*>()) {
            if (!edit->isVisible())
                continue;
            SCOPED_TRACE(edit->objectName().toStdString());
            // Within its frame's rounded corners, which show what lies under the box.
            const QRect within = edit->rect().adjusted(2, 2, -2, -2);
            EXPECT_EQ(part(shot, within.translated(inside(edit).topLeft())),
                      part(edit->grab().toImage().convertToFormat(shot.format()), within));
        }
        const QRect page(tabs_area.left(), inside(strip).bottom() + 1, tabs_area.width(),
                         tabs_area.bottom() - inside(strip).bottom());
        if (!previous.isNull()) {
            EXPECT_NE(part(shot, page), part(previous, page));
        }
        previous = shot;
    }
}

} // namespace
