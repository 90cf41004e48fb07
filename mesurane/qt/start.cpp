/*
 * Creates the application, then a Startup whose base fixes the number rules before the form loads,
 * and runs the window's event loop.
 */
#include "mesurane/qt/start.h"

#include "system/system.h"

#include <QApplication>
#include <QIcon>

#include <clocale>

namespace mesurane {

NumberRules::NumberRules()
{
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setWindowIcon(QIcon(":/mesurane.xpm"));
    sys::init_runtime_locale();
}

Startup::Startup()
{
    form.load();
}

int run(int argc, char** argv, QObject* watcher)
{
    QApplication app(argc, argv);
    Startup converter;
    // With no watcher, the window gets no event filter.
    if (watcher)
        converter.window.installEventFilter(watcher);
    converter.window.show();
    return app.exec();
}

} // namespace mesurane
