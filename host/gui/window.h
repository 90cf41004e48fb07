// The container's window: a toolbox of the loaded libraries' classes, a form
// area where placed controls are painted from their rendered surfaces and
// receive the mouse and the keyboard, the selected control's properties, and
// the log of everything the controls report.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QWidget>

#include <memory>
#include <vector>

#include "host/container.h"

class QListWidget;
class QPlainTextEdit;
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
    // Runs a call to a control; logs its failure; then logs what the
    // controls reported and repaints.
    template <class Call>
    void run(Call&& call);

    std::vector<std::unique_ptr<Placed>> placed_;
    Placed* selected_ = nullptr;
    Placed* focused_ = nullptr;
    Placed* pressed_ = nullptr; // holds the mouse while a button is down
};

class Window : public QMainWindow {
    Q_OBJECT
public:
    Window();

    // Loads and registers a library and lists its classes; false (and a log
    // line) when that fails.
    bool load_library(const QString& path);
    // Places a new instance of a registered class; false when that fails.
    bool place(const QString& progid);
    FormArea* form() const { return form_; }
    QPlainTextEdit* log() const { return log_; }

private:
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
    QPlainTextEdit* log_;
    bool filling_ = false;
};

} // namespace host
