// The container's window: a toolbox of the loaded libraries' classes, a form
// area where placed controls are painted from their rendered surfaces and
// receive the mouse and the keyboard, the selected control's properties, and
// the log of everything the controls report. Its File menu loads libraries,
// places a control from a bag file and saves the selected one into one.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "host/container.h"

class QAction;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace host {

// A placed control and where it lies on the form (pixels).
struct Placed {
    std::unique_ptr<Control> control;
    QString name; // "GlintStyleButton1"
    QPoint position;
    QImage image;
};

class FormArea : public QWidget {
    Q_OBJECT
public:
    explicit FormArea(QWidget* parent = nullptr);

    Placed& place(std::unique_ptr<Control> control, const QString& name);
    Placed* selected() const { return selected_; }
    void select(Placed* placed);
    std::vector<std::unique_ptr<Placed>>& placed() { return placed_; }
    // Renders every control again and repaints.
    void refresh();
    // Runs a call to a control; logs its failure; then logs what the
    // controls reported and repaints. False when the call failed.
    template <class Call>
    bool run(Call&& call);

signals:
    // Something the controls report, or a failure of a call to them.
    void logged(const QString& line);
    void selection_changed();
    void properties_changed(); // a control sent a property-changed notice

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    Placed* hit(QPoint point) const;
    Placed* captor() const;
    Placed* mouse_target(QPoint point) const;
    void give_focus(Placed* placed);

    std::vector<std::unique_ptr<Placed>> placed_;
    Placed* selected_ = nullptr;
    Placed* focused_ = nullptr;
    Placed* pressed_ = nullptr;      // holds the mouse while a button is down
    Placed* left_pressed_ = nullptr; // took the last left press: a double click there is its second press
    bool double_clicked_ = false;    // the left button is down for a double click: its release clicks no more
};

class Window : public QMainWindow {
    Q_OBJECT
public:
    Window();

    // Loads and registers a library and lists its classes; false (and a log
    // line) when that fails.
    bool load_library(const QString& path);
    // Places a new instance of a registered class, new or restored from a
    // bag file as the script runner's `create ... from` restores it; false
    // (and a log line) when that fails. A restore that fails in the control's
    // own reading places the control as far as it read.
    bool place(const QString& progid, const QString& bag_file = {});
    // Saves the selected control into a bag file as the script runner's
    // `save` does; false (and a log line) when that fails.
    bool save(const QString& bag_file);
    FormArea* form() const { return form_; }
    QPlainTextEdit* log() const { return log_; }

    // A file the window asks the person for: the dialog's title, its file
    // types, and whether the file is one to write.
    struct FileQuestion {
        QString title;
        QString filter;
        bool to_write = false;
    };
    // Asks for a file; an empty answer is a cancel. A file dialog unless
    // replaced (the tests answer in the person's place).
    std::function<QString(const FileQuestion&)> ask_file;

private:
    // Place and Open act on the chosen class, the size and Save on the
    // selected control: each is enabled only while what it acts on is there.
    void enable_actions();
    void show_properties();
    void property_edited(int row, int column);
    void log_line(const QString& line);

    Container container_;
    std::vector<std::shared_ptr<Library>> libraries_;
    FormArea* form_;
    QListWidget* toolbox_;
    QTableWidget* properties_;
    QSpinBox* width_;
    QSpinBox* height_;
    QPushButton* place_;
    QPushButton* size_;
    QAction* open_;
    QAction* save_;
    QPlainTextEdit* log_;
    bool filling_ = false;
};

} // namespace host
