// The floor the window is measured against: the same widgets as a bare Qt
// window, each of its kind at the same place with the text the loaded form
// shows, built and painted with no form behind them.
#pragma once

#include "forms/forms.h"

#include <QRect>
#include <QStringList>

#include <vector>

class QIODevice;
class QWidget;

namespace bare {

// A control of the loaded form as the bare window makes it.
struct Control {
    forms::Kind kind;
    int container; // index of its container in the description, -1 for the window
    int tab;       // its page when its container is the tab control
    QRect box;     // in pixels
    QString text;
    QStringList items; // a list's items, a tab control's captions
    int current;       // a list's item, a tab control's tab
};

struct Window {
    QSize size;
    std::vector<Control> controls;
};

// The window the loaded form shows, and the same description written to and
// read back from a file, for a process that builds the bare window alone.
Window describe(const forms::Form& form);
void write(const Window& window, QIODevice& out);
Window read(QIODevice& in);

// The bare window, not yet shown; the caller owns it.
QWidget* build(const Window& window);

} // namespace bare
