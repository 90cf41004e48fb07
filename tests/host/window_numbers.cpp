// The window under a French locale (run with LC_ALL=fr_FR.UTF-8), whose
// numbers take a decimal comma: Qt gives that locale to the C library when
// the application starts, and values typed and shown in the properties
// column, and bag files saved and opened, keep the numbers a script writes.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <locale.h>

#include "host/gui/window.h"
#include "tests/host/window_log.h"

namespace {

class WindowNumbers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        locale_t french = newlocale(LC_ALL_MASK, "fr_FR.UTF-8", locale_t{});
        if (!french)
            QSKIP("the fr_FR.UTF-8 locale is not installed (scripts/install-deps.sh installs it): "
                  "the window is not tried under a French locale");
        freelocale(french);
        QCOMPARE(QString(std::localeconv()->decimal_point), ",");
    }

    void init()
    {
        // Each window starts where the application left the C library: in
        // the user's locale.
        std::setlocale(LC_NUMERIC, "");
        window_ = std::make_unique<host::Window>();
        QVERIFY(window_->load_library(qEnvironmentVariable("GLINTBUTTON")));
        QVERIFY(window_->load_library(qEnvironmentVariable("ORVEK3DFRAME")));
        window_->show();
    }
    void cleanup() { window_.reset(); }

    void typed_values_read_and_show_as_a_script_writes_them_data()
    {
        QTest::addColumn<QString>("progid");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a font size") << "Glintbutton.GlintStyleButton"
                                     << "Font"
                                     << "font \"Tahoma\" 8.25 bold"
                                     << "font \"Tahoma\" 8.25 bold";
        QTest::newRow("a number as a caption") << "Glintbutton.GlintStyleButton"
                                               << "Caption"
                                               << "8.25"
                                               << "\"8.25\"";
        QTest::newRow("a text as a number") << "Orvek3Dframe.cOrvek3Dframe"
                                            << "shpThickness"
                                            << "\"3.5\""
                                            << "4";
    }
    void typed_values_read_and_show_as_a_script_writes_them()
    {
        QFETCH(QString, progid);
        QFETCH(QString, property);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QVERIFY(window_->place(progid));
        window_->log()->clear();
        type_value(*window_, property, typed);
        QCOMPARE(shown_value(*window_, property), shown);
        QCOMPARE(log_lines(*window_).filter("error"), QStringList());
    }

    void a_bag_keeps_a_fractional_font_size()
    {
        QVERIFY(window_->place("Glintbutton.GlintStyleButton"));
        type_value(*window_, "Font", "font \"Tahoma\" 8.25");
        QString path = folder_.filePath("font.bag");
        QVERIFY(window_->save(path));
        window_->log()->clear();
        QVERIFY(window_->place("Glintbutton.GlintStyleButton", path));
        QCOMPARE(log_lines(*window_), QStringList({"placed GlintStyleButton2 from \"" + path + "\""}));
        QCOMPARE(shown_value(*window_, "Font"), "font \"Tahoma\" 8.25");
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<host::Window> window_;
};

} // namespace

QTEST_MAIN(WindowNumbers)
#include "window_numbers.moc"
