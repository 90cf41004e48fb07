/*
 * The Qt window over the container: a form area that draws each placed control from the pixels it
 * renders and turns Qt's mouse and key events into the container's input calls, beside a class
 * list, a log and a property table. Every call into a control made through FormArea::run is
 * guarded: a throw is logged, each control's log is moved into the window's log, the images and
 * mouse grab are renewed, and a property notice refills the table. Three members decide mouse
 * routing: pressed_ (who gets moves and the release), left_pressed_ (who a double click may belong
 * to) and double_clicked_ (whether the next left release still clicks).
 */
#include "host/gui/window.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <clocale>
#include <map>

#include "host/script.h"
#include "screen/screen.h"

namespace host {

namespace {

// A bit mask of the modifiers: Shift 1, Ctrl 2, Alt 4, so Shift+Ctrl gives 3; other modifiers add
// nothing.
std::int16_t shift_of(Qt::KeyboardModifiers modifiers)
{
    return static_cast<std::int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                                     (modifiers & Qt::ControlModifier ? 2 : 0) |
                                     (modifiers & Qt::AltModifier ? 4 : 0));
}

// The single button a press or release is about, with the same bits as buttons_of; any other
// button gives 0.
std::int16_t button_of(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// Every button held at once, as a mask: left and middle held give 5. Moves report this set, not
// one button.
std::int16_t buttons_of(Qt::MouseButtons buttons)
{
    return static_cast<std::int16_t>((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                                     (buttons & Qt::MiddleButton ? 4 : 0));
}

// The Windows key code of a key, 0 for keys that have none here.
std::int16_t key_code_of(int key)
{
    // Qt's codes for A–Z and 0–9 equal their ASCII codes, which are also their Windows key codes
    // (Key_A is 65), so they pass through.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<std::int16_t>(key);
    // F1 to F12 are consecutive in both: F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<std::int16_t>(112 + key - Qt::Key_F1);
    // Built once, on the first call. Return and the keypad's Enter both give 13.
    static const std::map<int, std::int16_t> codes = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},      {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
        {Qt::Key_Home, 36},     {Qt::Key_Left, 37},    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},  {Qt::Key_Delete, 46},
    };
    // Keys absent here give 0, which the key handlers take as no key_down or key_up.
    auto code = codes.find(key);
    return code == codes.end() ? 0 : code->second;
}

// The character a key types, 0 for none: Ctrl with a letter types its control
// character (Ctrl+U 21), as on Windows; Alt types nothing.
std::int16_t character_of(const QKeyEvent* event)
{
    Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::AltModifier)
        return 0;
    // Ctrl+A gives 1 and Ctrl+Z gives 26.
    if ((modifiers & Qt::ControlModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return static_cast<std::int16_t>(event->key() - Qt::Key_A + 1);
    QString text = event->text();
    // Only a single ASCII character counts; empty text, several characters or a character of 128
    // and up give 0, so no key_press is sent.
    return text.size() == 1 && text[0].unicode() < 128 ? static_cast<std::int16_t>(text[0].unicode()) : 0;
}

// Copies line by line through scanLine, since a QImage line may be wider than width pixels; each
// 32-bit pixel is stored as it is. The index is computed in size_t so y * width is not done in
// int.
QImage image_of(const com::Rgba& rgba)
{
    QImage image(rgba.width, rgba.height, QImage::Format_RGBA8888);
    for (int y = 0; y < rgba.height; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < rgba.width; ++x)
            line[x] = rgba.pixels[static_cast<std::size_t>(y) * rgba.width + x];
    }
    return image;
}

} // namespace

// ---------------------------------------------------------------- form area

FormArea::FormArea(QWidget* parent) : QWidget(parent)
{
    // Strong focus lets the form take the keyboard, which it passes to the focused control; mouse
    // tracking delivers moves with no button held, so hover moves reach controls.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(screen::rgb(screen::kButtonFace))); // a form's face
    setPalette(palette);
    setMinimumSize(480, 320);
}

// Returns whether the call finished without a throw. Every placed control's log is drained
// afterwards, not only the called one's, and a line starting "changed " marks a property notice
// that makes the table refill.
template <class Call>
bool FormArea::run(Call&& call)
{
    bool done = true;
    try {
        call();
    } catch (const std::exception& error) {
        done = false;
        emit logged(QString::fromStdString(error.what()));
    }
    bool notices = false;
    for (const auto& placed : placed_) {
        for (const auto& line : placed->control->take_log()) {
            notices = notices || line.rfind("changed ", 0) == 0;
            emit logged(placed->name + ": " + QString::fromStdString(line));
        }
    }
    // Re-rendering after each call keeps the images, and so hit testing and the capture grab, in
    // step with the controls.
    refresh();
    if (notices)
        emit properties_changed();
    return done;
}

Placed& FormArea::place(std::unique_ptr<Control> control, const QString& name)
{
    auto placed = std::make_unique<Placed>();
    placed->control = std::move(control);
    placed->name = name;
    // Stacks the new control 12 pixels below the lowest bottom: a control at y 12 with an image 30
    // high puts the next at 54; the first goes at 12.
    int top = 12;
    for (const auto& other : placed_)
        top = std::max(top, other->position.y() + other->image.height() + 12);
    placed->position = QPoint(12, top);
    // Added before run, so the run's log drain and refresh already include the new control and
    // give it its first image.
    placed_.push_back(std::move(placed));
    // The Placed lives in its own unique_ptr, so this reference stays good when placed_ grows.
    Placed& added = *placed_.back();
    run([&] {
        // The host sizes a new control: its own size, which lays it out.
        auto [width, height] = added.control->extent();
        added.control->size(width, height);
    });
    // Selecting fires selection_changed, which fills the property table for the new control.
    select(&added);
    return added;
}

void FormArea::select(Placed* placed)
{
    selected_ = placed;
    emit selection_changed();
    update();
}

void FormArea::refresh()
{
    for (const auto& placed : placed_) {
        try {
            // A control whose render fails keeps an empty image: it is not drawn and hit() never
            // finds it.
            placed->image = image_of(placed->control->render());
        } catch (const std::exception& error) {
            placed->image = QImage();
            emit logged(placed->name + ": " + QString::fromStdString(error.what()));
        }
    }
    // While a control holds the capture, the form takes the mouse's moves
    // wherever the pointer goes, off the form too.
    bool held = captor() != nullptr;
    if (held && mouseGrabber() != this)
        grabMouse();
    else if (!held && mouseGrabber() == this)
        releaseMouse();
    update();
}

void FormArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const auto& placed : placed_)
        painter.drawImage(placed->position, placed->image);
    if (selected_) {
        painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        // A dashed frame a few pixels outside the selected control's image.
        painter.drawRect(QRect(selected_->position, selected_->image.size()).adjusted(-3, -3, 2, 2));
    }
}

// The topmost control with a visible pixel under the point: transparent
// pixels are no part of a control.
Placed* FormArea::hit(QPoint point) const
{
    // Walks from the last placed, which is drawn last and so lies on top.
    for (auto placed = placed_.rbegin(); placed != placed_.rend(); ++placed) {
        QPoint inside = point - (*placed)->position;
        const QImage& image = (*placed)->image;
        // The bounds test comes first: pixel() is only read inside the image.
        if (image.rect().contains(inside) && qAlpha(image.pixel(inside)) != 0)
            return placed->get();
    }
    return nullptr;
}

// The control that holds the mouse capture, if any.
Placed* FormArea::captor() const
{
    for (const auto& placed : placed_) {
        // The first control that says it holds the capture wins; one whose answer throws counts as
        // not holding it.
        try {
            if (placed->control->has_capture())
                return placed.get();
        } catch (const std::exception&) {}
    }
    return nullptr;
}

// A pressed control keeps the mouse until the release; else a control that
// holds the capture gets every move; else the one under the pointer.
Placed* FormArea::mouse_target(QPoint point) const
{
    if (pressed_)
        return pressed_;
    if (Placed* placed = captor())
        return placed;
    return hit(point);
}

// Does nothing for the control already focused; passing null only blurs. Blur and focus are
// separate runs, so a failing blur still moves the focus.
void FormArea::give_focus(Placed* placed)
{
    if (focused_ == placed)
        return;
    if (focused_)
        run([&] { focused_->control->blur(); });
    focused_ = placed;
    if (placed)
        run([&] { placed->control->focus(); });
}

// The point's offset from the control's top-left, in pixels, times kTwipsPerPixel: 5 pixels right
// of its left edge gives 5 * kTwipsPerPixel.
static QPointF twips(const Placed& placed, QPointF point)
{
    return (point - QPointF(placed.position)) * screen::kTwipsPerPixel;
}

void FormArea::mousePressEvent(QMouseEvent* event)
{
    // The form takes the keyboard on any press, even on empty space.
    setFocus();
    Placed* target = hit(event->position().toPoint());
    // Remembers the control of the latest left press for mouseDoubleClickEvent; a press of another
    // button clears it.
    left_pressed_ = event->button() == Qt::LeftButton ? target : nullptr;
    if (event->button() == Qt::LeftButton)
        double_clicked_ = false; // a left press is no double click's
    // A press on empty space clears the selection.
    select(target);
    if (!target)
        return;
    // The host gives the control the focus before it reports the press.
    give_focus(target);
    // From here until every button is up, moves and the release go to this control.
    pressed_ = target;
    QPointF at = twips(*target, event->position());
    run([&] {
        target->control->mouse_down(button_of(event->button()), shift_of(event->modifiers()),
                                    static_cast<float>(at.x()), static_cast<float>(at.y()));
    });
}

void FormArea::mouseMoveEvent(QMouseEvent* event)
{
    Placed* target = mouse_target(event->position().toPoint());
    if (!target)
        return;
    QPointF at = twips(*target, event->position());
    run([&] {
        target->control->mouse_move(buttons_of(event->buttons()), shift_of(event->modifiers()),
                                    static_cast<float>(at.x()), static_cast<float>(at.y()));
    });
}

void FormArea::mouseReleaseEvent(QMouseEvent* event)
{
    // The release goes to the pressed control, not to the one under the pointer; with no press
    // recorded it goes nowhere.
    Placed* target = pressed_;
    bool left = event->button() == Qt::LeftButton;
    // The release that ends a double click clicks no more.
    bool clicks = left && !double_clicked_;
    if (left)
        double_clicked_ = false;
    // While another button is still held, the pressed control keeps the mouse.
    if (event->buttons() == Qt::NoButton)
        pressed_ = nullptr;
    if (!target)
        return;
    QPointF at = twips(*target, event->position());
    // Released outside the pressed control: mouse_up only, no Click.
    bool over = hit(event->position().toPoint()) == target;
    run([&] {
        target->control->mouse_up(button_of(event->button()), shift_of(event->modifiers()),
                                  static_cast<float>(at.x()), static_cast<float>(at.y()));
        // A press and release over the same control is a click.
        if (over && clicks)
            target->control->click_notice();
    });
}

void FormArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second left press on the control the first one pressed is the
    // double click: no press, the double-click notification, and a release
    // that clicks no more, as a host reports it. Any other second press (the
    // other buttons, another control) is a press.
    Placed* target = hit(event->position().toPoint());
    // Qt delivers a double-click event in place of the second press, so every case that is no
    // double click is handled as an ordinary press.
    if (!target || event->button() != Qt::LeftButton || target != left_pressed_) {
        mousePressEvent(event);
        return;
    }
    left_pressed_ = nullptr;
    // The release that follows goes to this control, and double_clicked_ keeps it from clicking.
    pressed_ = target;
    double_clicked_ = true;
    run([&] { target->control->dblclick_notice(); });
}

void FormArea::keyPressEvent(QKeyEvent* event)
{
    // A key with code 0 gets no key_down but may still type a character.
    std::int16_t code = key_code_of(event->key());
    std::int16_t shift = shift_of(event->modifiers());
    // Alt with a control's access key: that control takes the focus and
    // gets the access-key notification.
    if ((event->modifiers() & Qt::AltModifier) && code != 18) {
        for (const auto& placed : placed_) {
            bool matches = false;
            // A control whose test throws counts as not matching.
            run([&] { matches = placed->control->matches_access_key(code); });
            if (matches) {
                select(placed.get());
                give_focus(placed.get());
                run([&] { placed->control->access_key(code); });
                return;
            }
        }
    }
    // With no focused control, keys go nowhere.
    if (!focused_)
        return;
    if (code)
        run([&] { focused_->control->key_down(code, shift); });
    // A typing key gets both: Shift+A sends key_down 65 with shift 1, then key_press 65; Ctrl+U
    // sends key_down 85 with shift 2, then key_press 21.
    if (std::int16_t character = character_of(event))
        run([&] { focused_->control->key_press(character); });
}

void FormArea::keyReleaseEvent(QKeyEvent* event)
{
    std::int16_t code = key_code_of(event->key());
    // Auto-repeat releases are dropped, so a held key gives repeated key_down but one key_up.
    if (event->isAutoRepeat() || !focused_ || !code)
        return;
    run([&] { focused_->control->key_up(code, shift_of(event->modifiers())); });
}

bool FormArea::focusNextPrevChild(bool)
{
    // Keeping Tab out of Qt's focus chain makes it arrive at keyPressEvent as code 9.
    return false; // Tab is a key for the focused control
}

// ---------------------------------------------------------------- window

Window::Window()
{
    // Qt gave the C library the user's locale for numbers when the
    // application started; the controls read and write numbers by the C
    // rules, as scripts and bag files write them, whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    setWindowTitle("Control container");
    auto* central = new QWidget;
    auto* columns = new QHBoxLayout(central);

    auto* left = new QVBoxLayout;
    auto* load = new QPushButton("Load library...");
    toolbox_ = new QListWidget;
    place_ = new QPushButton("Place");
    left->addWidget(load);
    left->addWidget(new QLabel("Classes"));
    left->addWidget(toolbox_);
    left->addWidget(place_);

    form_ = new FormArea;
    log_ = new QPlainTextEdit;
    log_->setReadOnly(true);
    // The log keeps its last 2000 lines; older ones are dropped.
    log_->setMaximumBlockCount(2000);
    auto* middle = new QSplitter(Qt::Vertical);
    middle->addWidget(form_);
    middle->addWidget(log_);
    middle->setStretchFactor(0, 3);
    middle->setStretchFactor(1, 1);

    auto* right = new QVBoxLayout;
    auto* size = new QHBoxLayout;
    width_ = new QSpinBox;
    height_ = new QSpinBox;
    for (QSpinBox* box : {width_, height_}) {
        // The size fields are in twips, from 0 to 100000.
        box->setRange(0, 100000);
        box->setSuffix(" tw");
        size->addWidget(box);
    }
    size_ = new QPushButton("Size");
    size->addWidget(size_);
    properties_ = new QTableWidget(0, 2);
    properties_->setHorizontalHeaderLabels({"Property", "Value"});
    properties_->horizontalHeader()->setStretchLastSection(true);
    // The names column takes the width of its longest name.
    properties_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    properties_->verticalHeader()->hide();
    right->addLayout(size);
    right->addWidget(properties_);

    columns->addLayout(left, 1);
    columns->addWidget(middle, 4);
    columns->addLayout(right, 2);
    setCentralWidget(central);
    resize(1100, 640);

    QMenu* file = menuBar()->addMenu("&File");
    QAction* load_action = file->addAction("&Load library...");
    open_ = file->addAction("&Open...");
    open_->setShortcut(QKeySequence::Open);
    save_ = file->addAction("&Save...");
    save_->setShortcut(QKeySequence::Save);

    // Every file prompt goes through ask_file; an empty answer, as from a cancelled dialog, makes
    // the callers do nothing. A question whose third value is true asks for a file to write.
    ask_file = [this](const FileQuestion& question) {
        return question.to_write ? QFileDialog::getSaveFileName(this, question.title, {}, question.filter)
                                 : QFileDialog::getOpenFileName(this, question.title, {}, question.filter);
    };
    auto load_asked = [this] {
        QString path = ask_file({"Load a control library", "Libraries (*.so)"});
        if (!path.isEmpty())
            load_library(path);
    };
    connect(load, &QPushButton::clicked, this, load_asked);
    connect(load_action, &QAction::triggered, this, load_asked);
    const QString bag_files = "Bag files (*.bag);;All files (*)";
    // A bag file is restored into a new instance of the class chosen in the list, so Open needs a
    // chosen class.
    connect(open_, &QAction::triggered, this, [this, bag_files] {
        if (auto* item = toolbox_->currentItem()) {
            QString path = ask_file({"Place a " + item->text() + " from a bag file", bag_files});
            if (!path.isEmpty())
                this->place(item->text(), path);
        }
    });
    connect(save_, &QAction::triggered, this, [this, bag_files] {
        if (Placed* placed = form_->selected()) {
            QString path = ask_file({"Save " + placed->name + " into a bag file", bag_files, true});
            if (!path.isEmpty())
                this->save(path);
        }
    });
    connect(place_, &QPushButton::clicked, this, [this] {
        if (auto* item = toolbox_->currentItem())
            this->place(item->text());
    });
    connect(toolbox_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { this->place(item->text()); });
    connect(toolbox_, &QListWidget::currentItemChanged, this, &Window::enable_actions);
    connect(size_, &QPushButton::clicked, this, [this] {
        if (Placed* placed = form_->selected()) {
            // After sizing, the table is refilled so the fields show the extent the control took.
            form_->run([&] {
                placed->control->size(static_cast<float>(width_->value()), static_cast<float>(height_->value()));
            });
            show_properties();
        }
    });
    connect(form_, &FormArea::logged, this, &Window::log_line);
    connect(form_, &FormArea::selection_changed, this, &Window::show_properties);
    connect(form_, &FormArea::properties_changed, this, &Window::show_properties);
    // cellChanged also fires while show_properties fills the table; filling_ makes property_edited
    // ignore those.
    connect(properties_, &QTableWidget::cellChanged, this, &Window::property_edited);
    enable_actions();
}

void Window::enable_actions()
{
    // Place and Open need a chosen class; the size fields and Save need a selected control.
    bool chosen = toolbox_->currentItem() != nullptr, selected = form_->selected() != nullptr;
    place_->setEnabled(chosen);
    open_->setEnabled(chosen);
    for (QWidget* widget : std::initializer_list<QWidget*>{width_, height_, size_})
        widget->setEnabled(selected);
    save_->setEnabled(selected);
}

void Window::log_line(const QString& line)
{
    log_->appendPlainText(line);
}

bool Window::load_library(const QString& path)
{
    try {
        auto library = container_.load(path.toStdString());
        // A library that fails to load or register is logged and not kept; its classes are only
        // added to the list when not already there.
        check(library->DllRegisterServer(), "register " + path.toStdString());
        for (const auto& progid : container_.progids(*library))
            if (toolbox_->findItems(QString::fromStdString(progid), Qt::MatchExactly).isEmpty())
                toolbox_->addItem(QString::fromStdString(progid));
        // The container keeps only weak references, so this holder keeps the library loaded while
        // the window lives.
        libraries_.push_back(library);
        // The classes' list is as wide as its longest name needs.
        toolbox_->setMinimumWidth(toolbox_->sizeHintForColumn(0) + 2 * toolbox_->frameWidth() +
                                  toolbox_->verticalScrollBar()->sizeHint().width());
        log_line("loaded " + path);
        // The first class becomes the chosen one, which enables Place and Open.
        if (!toolbox_->currentItem() && toolbox_->count() > 0)
            toolbox_->setCurrentRow(0);
        return true;
    } catch (const std::exception& error) {
        log_line(QString::fromStdString(error.what()));
        return false;
    }
}

// Returns false for any failure; a restore that failed part way still places the control as far as
// it read and logs why.
bool Window::place(const QString& progid, const QString& bag_file)
{
    std::unique_ptr<Control> control;
    bool restored = true;
    try {
        if (bag_file.isEmpty()) {
            control = container_.create(progid.toStdString());
        } else {
            auto placed = container_.restore(progid.toStdString(), bag_file.toStdString());
            control = std::move(placed.control);
            if (placed.failure) {
                log_line(QString::fromStdString(placed.failure->what()));
                restored = false;
            }
        }
    } catch (const std::exception& error) {
        log_line(QString::fromStdString(error.what()));
        return false;
    }
    // The name is the class name with one more than the count of that class already placed: two of
    // a class Box placed make the next Box3.
    int count = 1;
    for (const auto& placed : form_->placed())
        count += placed->control->class_name() == control->class_name();
    QString name = QString::fromStdString(control->class_name()) + QString::number(count);
    form_->place(std::move(control), name);
    log_line("placed " + name + (bag_file.isEmpty() ? "" : " from \"" + bag_file + "\""));
    return restored;
}

bool Window::save(const QString& bag_file)
{
    Placed* placed = form_->selected();
    if (!placed)
        return false;
    // A failing save, such as one over the file a partial restore came from, is logged by run.
    if (!form_->run([&] { placed->control->Save(bag_file.toStdString()); }))
        return false;
    log_line("saved " + placed->name + " into \"" + bag_file + "\"");
    return true;
}

void Window::show_properties()
{
    Placed* placed = form_->selected();
    // Raised while the table is rebuilt, so the cell signals of the filling are ignored.
    filling_ = true;
    properties_->setRowCount(0);
    enable_actions();
    if (!placed) {
        // Nothing to size: the fields show no control's size.
        width_->clear();
        height_->clear();
    } else {
        try {
            auto [width, height] = placed->control->extent();
            width_->setValue(static_cast<int>(width));
            height_->setValue(static_cast<int>(height));
        } catch (const std::exception&) {}
        const auto& properties = placed->control->properties();
        properties_->setRowCount(static_cast<int>(properties.size()));
        for (int row = 0; row < static_cast<int>(properties.size()); ++row) {
            const PropertyInfo& p = properties[row];
            auto* name = new QTableWidgetItem(QString::fromStdString(p.name));
            name->setFlags(Qt::ItemIsEnabled);
            QString value;
            try {
                // Write-only properties show an empty value; a failing get shows its error text in
                // the cell.
                value = p.readable ? QString::fromStdString(to_text(placed->control->get(p.name))) : "";
            } catch (const std::exception& error) {
                value = QString::fromStdString(error.what());
            }
            auto* cell = new QTableWidgetItem(value);
            // Cells of read-only properties lose the editable flag.
            if (!p.writable)
                cell->setFlags(Qt::ItemIsEnabled);
            // An enumeration's members, as a hint for the value to type.
            for (const auto& e : placed->control->enums()) {
                // Only the enumeration named by the property's type gives a hint, such as "Align:
                // Left = 0; Right = 1;".
                if (e.name != p.type_name)
                    continue;
                QString hint = QString::fromStdString(e.name) + ":";
                for (const auto& [member, number] : e.members)
                    hint += QString(" %1 = %2;").arg(QString::fromStdString(member)).arg(number);
                name->setToolTip(hint);
                cell->setToolTip(hint);
            }
            properties_->setItem(row, 0, name);
            properties_->setItem(row, 1, cell);
        }
    }
    filling_ = false;
}

void Window::property_edited(int row, int column)
{
    Placed* placed = form_->selected();
    if (filling_ || column != 1 || !placed)
        return;
    const PropertyInfo& p = placed->control->properties().at(row);
    std::string text = properties_->item(row, 1)->text().toStdString();
    try {
        // A value text that does not parse throws ScriptError, logged with the property's name; a
        // failing set is logged as the control reports it.
        placed->control->set(p.name, parse_value(text));
    } catch (const ScriptError& error) {
        log_line(QString::fromStdString(p.name + ": " + error.what()));
    } catch (const std::exception& error) {
        log_line(QString::fromStdString(error.what()));
    }
    // The control's notices are drained here directly, since this set does not go through run.
    for (const auto& line : placed->control->take_log())
        log_line(placed->name + ": " + QString::fromStdString(line));
    form_->refresh();
    // The table is filled again once this cell's signal has returned.
    QMetaObject::invokeMethod(this, &Window::show_properties, Qt::QueuedConnection);
}

} // namespace host
