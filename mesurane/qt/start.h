// The converter's start-up as a program: the application, the locale rules of
// numbers, the form and its window, up to the event loop.
#pragma once

class QObject;

namespace mesurane {

// Runs the converter's window until it closes. A watcher, when given, sees
// every event of the window (an instrument timing its first paint uses it).
int run(int argc, char** argv, QObject* watcher = nullptr);

} // namespace mesurane
