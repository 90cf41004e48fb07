// The lines of the container window's log, for the window's tests.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

#include "host/gui/window.h"

inline QStringList log_lines(const host::Window& window)
{
    QString text = window.log()->toPlainText();
    return text.isEmpty() ? QStringList() : text.split('\n');
}
