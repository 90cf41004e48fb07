#include "mesurane/qt/start.h"

#include "forms/qt/formview.h"
#include "mesurane/formconvert.h"
#include "system/system.h"

#include <QApplication>
#include <QIcon>

#include <clocale>

namespace mesurane {

int run(int argc, char** argv, QObject* watcher)
{
    QApplication app(argc, argv);
    // Qt takes the user's locale for the C library; numbers keep the C rules,
    // the run time applies the user's decimal separator itself.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setWindowIcon(QIcon(":/mesurane.xpm"));
    sys::init_runtime_locale();

    Formconvert form;
    view::FormView window(form);
    form.load(); // after the window and its controls exist, before it shows
    if (watcher)
        window.installEventFilter(watcher);
    window.show();
    return app.exec();
}

} // namespace mesurane
