// controlhost-gui [LIBRARY.so ...] [--place PROGID ...] [--grab FILE.png]
// Opens the container's window, loads and registers the libraries named and
// places the classes named. With --grab it writes a picture of the window
// and ends instead of waiting for a person.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextStream>

#include "host/gui/window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    host::Window window;
    QString grab;
    bool ok = true;
    QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if ((args[i] == "--place" || args[i] == "--grab") && i + 1 == args.size()) {
            QTextStream(stderr) << args[i] << " needs a value\n";
            return 2;
        }
        if (args[i] == "--place")
            ok = window.place(args[++i]) && ok;
        else if (args[i] == "--grab")
            grab = args[++i];
        else
            ok = window.load_library(args[i]) && ok;
    }
    window.show();
    if (grab.isEmpty())
        return app.exec();
    app.processEvents();
    QTextStream(stdout) << window.log()->toPlainText() << "\n";
    if (!window.grab().save(grab)) {
        QTextStream(stderr) << "cannot write " << grab << "\n";
        return 1;
    }
    return ok ? 0 : 1;
}
