// For the container window's tests: the lines of its log, typing into its
// properties column as a person does, and what the script runner says of the
// same steps.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

#include "host/gui/window.h"
#include "host/runner.h"

inline QStringList log_lines(const host::Window& window)
{
    QString text = window.log()->toPlainText();
    return text.isEmpty() ? QStringList() : text.split('\n');
}

// The row of a property in the properties column, -1 when it has none.
inline int property_row(const host::Window& window, const QString& name)
{
    auto* table = window.findChild<QTableWidget*>();
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == name)
            return row;
    return -1;
}

// What the properties column shows for a property.
inline QString shown_value(const host::Window& window, const QString& name)
{
    int row = property_row(window, name);
    return row < 0 ? QString() : window.findChild<QTableWidget*>()->item(row, 1)->text();
}

// Types a value into a property's cell and presses Return, then lets the
// window fill the column again.
inline void type_value(host::Window& window, const QString& name, const QString& text)
{
    auto* table = window.findChild<QTableWidget*>();
    int row = property_row(window, name);
    QVERIFY2(row >= 0, qPrintable(name));
    table->setCurrentCell(row, 1);
    table->editItem(table->item(row, 1));
    auto* editor = table->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The cell takes the text once the key's event has returned; the window
    // fills the column again once the cell's signal has returned; the closed
    // editor goes, so that the next typing finds the new one.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The script runner's failures for a script ("" when every step ran and
// every expectation held), each without the "file:line: " it starts with.
inline QString runner_errors(const QString& script)
{
    QTemporaryDir folder;
    QString path = folder.filePath("steps.hs");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0)
        return "cannot write " + path;
    file.close();
    std::ostringstream out, err;
    host::run_script(path.toStdString(), out, err);
    QString errors = QString::fromStdString(err.str());
    return errors.remove(QRegularExpression("^" + QRegularExpression::escape(path) + ":\\d+: ",
                                            QRegularExpression::MultilineOption));
}
