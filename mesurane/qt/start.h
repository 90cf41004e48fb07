// The converter's start-up as a program: the application, the locale rules of
// numbers, the form and its window, up to the event loop.
#pragma once

#include "forms/qt/formview.h"
#include "mesurane/formconvert.h"

class QObject;

namespace mesurane {

// The converter as the program opens it, once the application exists: the C
// library's numbers back to the C rules (Qt gave it the user's locale; the
// run time applies the user's decimal separator itself), the window's icon,
// then the form, its window, and the form loaded after its window exists,
// before it shows. The program and the tests start the converter through it.
struct NumberRules {
    NumberRules();
};

// The rules are a base: they are in force before the form is built.
class Startup : private NumberRules {
public:
    Startup();

    Formconvert form;
    view::FormView window{form};
};

// Runs the converter's window until it closes. A watcher, when given, sees
// every event of the window (an instrument timing its first paint uses it).
int run(int argc, char** argv, QObject* watcher = nullptr);

} // namespace mesurane
