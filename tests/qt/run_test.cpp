// The program's own start-up, mesurane::run, under a French locale: when the
// window first shows, the C library's numbers keep the C rules while the run
// time uses the user's comma, the form has been loaded (every list chosen, the
// user's name in the status bar) and the window opens on tab 3 with its icon.
// Exits 0 when all holds, 1 when something does not, 77 (skipped) where the
// French locale is not installed.
#include "mesurane/qt/start.h"

#include "runtime/runtime.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

class Check : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !checked_) {
            checked_ = true;
            // Once the window has shown.
            QMetaObject::invokeMethod(
                this, [this, watched] { check(dynamic_cast<view::FormView*>(watched)); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void check(view::FormView* window)
    {
        auto* form = window ? dynamic_cast<Formconvert*>(&window->form()) : nullptr;
        int failures = 0;
        auto expect = [&](bool holds, const char* what) {
            if (!holds) {
                std::printf("FAILED: %s\n", what);
                ++failures;
            }
        };
        expect(form != nullptr, "the window shows the converter's form");
        expect(std::strcmp(std::localeconv()->decimal_point, ".") == 0,
               "the C library's numbers keep the C rules");
        expect(rt::str(rt::Single(1.5f)) == "1,5", "the run time writes the user's comma");
        if (form) {
            expect(form->sep_decimal == std::string(","), "Form_Load read the user's separator");
            expect(form->SSTab1.Tab.get() == 3, "the window opens on tab 3");
            expect(form->StatusBar1.Panels[4].text == form->nom_utilisateur, "the user's name is in panel 5");
            for (QComboBox* list : window->findChildren<QComboBox*>())
                expect(list->currentIndex() >= 0, "every list shows its first choice");
        }
        expect(!QApplication::windowIcon().isNull(), "the window has its icon");
        QCoreApplication::exit(failures ? 1 : 0);
    }

    bool checked_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (!std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
        std::puts("fr_FR.UTF-8 is not installed");
        return 77;
    }
    std::setlocale(LC_ALL, "C");
    Check check;
    const int status = mesurane::run(argc, argv, &check);
    std::printf("%s\n", status == 0 ? "1 passed, 0 failed" : "0 passed, 1 failed");
    return status;
}
