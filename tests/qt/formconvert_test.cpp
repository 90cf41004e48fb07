// The converter's own window, typed into through its widgets.
#include "mesurane/formconvert.h"
#include "mesurane/qt/formview.h"
#include "system/system.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/qt/recorder.h"

namespace {

// The window as the program opens it, under a locale with the given separator.
struct Converter {
    explicit Converter(const char* separator)
    {
        sys::override_decimal_separator(separator);
        sys::init_runtime_locale();
        form = std::make_unique<Formconvert>();
        window = std::make_unique<view::FormView>(*form);
        form->set_message_service(&messages);
        form->load();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    ~Converter()
    {
        window.reset();
        sys::override_decimal_separator(std::nullopt);
        sys::init_runtime_locale();
    }

    template <class W = QLineEdit>
    W* w(const char* name)
    {
        W* found = window->findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The user shows a tab by clicking it.
    void show_tab(int tab)
    {
        auto* strip = window->findChild<view::TabStrip*>();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tab_rect(tab).center());
    }

    // The user opens a list and chooses an item with the keyboard.
    void choose(const char* list, int index)
    {
        auto* combo = w<QComboBox>(list);
        QTest::mouseClick(combo, Qt::LeftButton);
        combo->view()->setCurrentIndex(combo->model()->index(index, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
    }

    // The user clicks into a box, selects its text and types over it.
    QLineEdit* type_over(const char* box, const char* keys)
    {
        QLineEdit* edit = w(box);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, keys);
        return edit;
    }

    std::unique_ptr<Formconvert> form;
    std::unique_ptr<view::FormView> window;
    Recorder messages;
};

TEST(Converter, OpensOnTabThreeWithEveryListSelected)
{
    Converter c(".");
    EXPECT_EQ(c.window->windowTitle(), "Mesurane de données physiques");
    EXPECT_EQ(c.window->size(), QSize(706, 621));
    EXPECT_EQ(c.form->SSTab1.Tab.get(), 3);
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
        c.show_tab(0);
        c.choose("Combo_donné_longueur", 14);     // mile
        c.choose("Combo_resultat_longueur", 11);  // kilomètres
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
    c.show_tab(0);
    QLineEdit* box = c.type_over("Textdon_longueur", "12");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(c.messages.prompts, std::vector<std::string>{"Longueur saisie non valide"});
    EXPECT_EQ(box->text(), "0");
    EXPECT_EQ(c.form->longueurs.Textdon_longueur.Text.get(), "0");
    EXPECT_EQ(c.w("Textresult_longueur")->text(), "0");
}

// The radius frame's caption heads its five boxes: each run of words over its
// box, inside the frame, at the window's ordinary size; the caption is kept.
TEST(Converter, RadiusFrameHeadsItsFiveColumns)
{
    Converter c(".");
    c.show_tab(0);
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
        EXPECT_LT(head.bottom(), box.top());                            // above it
        EXPECT_GE(head.left(), box.left() - 4);                         // not over its neighbours'
        EXPECT_LE(head.right(), box.right() + 4);
        EXPECT_GT(head.top(), 1);                                       // inside the frame's border
        EXPECT_LT(box.bottom(), view->height() - 2);
    }
}

// Pictures of the opening tab and of the built tabs, for a person to look at.
TEST(Converter, Screenshots)
{
    Converter c(",");
    for (int tab : {3, 0, 1, 2}) {
        c.show_tab(tab);
        QImage shot = c.window->grab().toImage();
        EXPECT_EQ(shot.size(), QSize(706, 621));
        EXPECT_TRUE(shot.save(QString(SCREENSHOT_DIR "/window-tab%1.png").arg(tab)));
    }
}

} // namespace
