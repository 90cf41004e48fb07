#include "forms/qt/formview.h"

#include "forms/qt/boxbutton.h"
#include "forms/qt/frame.h"
#include "forms/qt/image.h"
#include "forms/qt/label.h"
#include "forms/qt/line.h"
#include "forms/qt/list.h"
#include "forms/qt/statusbar.h"
#include "forms/qt/tabview.h"
#include "forms/qt/textbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace view {

FormView::FormView(forms::Form& form, QWidget* parent)
    : QWidget(parent),
      form_(form),
      messages_(this, [this] { message_closed(); })
{
    // The controls keep their places: the window keeps its size, as a dialog does.
    setFixedSize(pixels(form.ClientWidth), pixels(form.ClientHeight));
    if (!parent)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setPalette(screen_palette());
    // The controls' own font is the window's: made in it, they need no font
    // worked out of their own, and no other face is looked up for them.
    setFont(view::font(forms::Font{}));
    setAutoFillBackground(true);
    if (!form.icon.empty())
        setWindowIcon(QIcon(picture_path(form.icon)));
    // Each control is made in its container, after it and brought up to date
    // at once (containers may follow their controls in the form's order), so
    // that it takes its container's font as it is made and no font has to be
    // worked out again in controls a container already holds.
    std::vector<forms::Control*> outer_first = form.controls();
    auto depth = [](const forms::Control* c) {
        int d = 0;
        for (; c->container(); c = c->container())
            ++d;
        return d;
    };
    std::stable_sort(outer_first.begin(), outer_first.end(),
                     [&](const forms::Control* a, const forms::Control* b) { return depth(a) < depth(b); });
    for (forms::Control* c : outer_first) {
        if (QWidget* w = create(*c, container_widget(*c))) {
            w->setObjectName(qt(c->name()));
            w->installEventFilter(this);
            widgets_[c] = w;
            controls_[w] = c;
        }
        sync(*c);
    }
    form_changed(form);
    form.set_observer(this);
    form.set_message_service(&messages_);
}

FormView::~FormView()
{
    form_.set_observer(nullptr);
    form_.set_message_service(nullptr);
    // The widgets go first, while their events still find a whole view.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete w;
}

QWidget* FormView::widget(const forms::Control& control) const
{
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* FormView::create(forms::Control& c, QWidget* parent)
{
    switch (c.kind()) {
    case forms::Kind::TextBox:
        return new TextBoxView(static_cast<forms::TextBox&>(c), parent);
    case forms::Kind::ComboBox: {
        auto& list = static_cast<forms::ComboBox&>(c);
        auto* w = new ListView(parent);
        connect(w, &QComboBox::activated, this, [this, &list](int index) {
            list.pick(index);
            sync(list);
        });
        return w;
    }
    case forms::Kind::CheckBox: {
        auto& box = static_cast<forms::CheckBox&>(c);
        auto* w = new BoxButton<QCheckBox>(parent);
        connect(w, &QCheckBox::clicked, this, [this, &box] {
            box.click();
            sync(box);
        });
        return w;
    }
    case forms::Kind::OptionButton: {
        auto& option = static_cast<forms::OptionButton&>(c);
        auto* w = new BoxButton<QRadioButton>(parent);
        w->setAutoExclusive(false); // the model clears the others of the container
        connect(w, &QRadioButton::clicked, this, [this, &option] {
            option.click();
            sync(option);
        });
        return w;
    }
    case forms::Kind::CommandButton: {
        auto& button = static_cast<forms::CommandButton&>(c);
        auto* w = new QPushButton(parent);
        connect(w, &QPushButton::clicked, this, [&button] { button.click(); });
        return w;
    }
    case forms::Kind::Label:
        return new LabelView(parent);
    case forms::Kind::Frame:
        return new FrameView(parent);
    case forms::Kind::Image:
        return new ImageView(parent);
    case forms::Kind::Line:
        return new LineView(static_cast<forms::Line&>(c), parent);
    case forms::Kind::StatusBar:
        return new StatusBarView(static_cast<forms::StatusBar&>(c), parent);
    case forms::Kind::TabControl: {
        auto& tabs = static_cast<forms::TabControl&>(c);
        auto* w = new TabView(tabs, parent);
        pages_[&tabs] = w->pages();
        controls_[w->strip()] = &tabs;
        w->strip()->installEventFilter(this);
        return w;
    }
    case forms::Kind::Timer: {
        auto& timer = static_cast<forms::Timer&>(c);
        auto* q = new QTimer(this);
        q->setObjectName(qt(c.name()));
        timers_[&timer] = q;
        connect(q, &QTimer::timeout, this, [&timer] { timer.tick(); });
        return nullptr;
    }
    }
    return nullptr;
}

QWidget* FormView::container_widget(const forms::Control& c) const
{
    const forms::Control* container = c.container();
    if (!container)
        return const_cast<FormView*>(this);
    if (container->kind() == forms::Kind::TabControl) {
        QStackedWidget* pages = pages_.at(static_cast<const forms::TabControl*>(container));
        if (c.tab() >= 0 && c.tab() < pages->count())
            return pages->widget(c.tab());
        qWarning("control %s: no tab %d on its tab control", c.name().c_str(), c.tab());
    }
    QWidget* w = widget(*container);
    return w ? w : const_cast<FormView*>(this);
}

void FormView::place(forms::Control& c)
{
    QWidget* w = widget(c);
    if (!w)
        return;
    int y_offset = 0; // on a tab, the page starts under the strip
    if (c.container() && c.container()->kind() == forms::Kind::TabControl)
        y_offset = -static_cast<TabView*>(widget(*c.container()))->strip_height();
    // In a frame with heads, under the heads.
    if (c.container() && c.container()->kind() == forms::Kind::Frame)
        if (auto* frame = static_cast<FrameView*>(widget(*c.container())))
            y_offset += frame->heads().room;
    if (c.kind() == forms::Kind::Line) {
        w->setGeometry(static_cast<LineView*>(w)->bounds(y_offset));
    } else if (c.kind() == forms::Kind::StatusBar) {
        // The status bar lies along the bottom of the window.
        int h = c.Height > 0 ? pixels(c.Height) : w->fontMetrics().height() + 8;
        w->setGeometry(0, height() - h, width(), h);
    } else if (c.kind() == forms::Kind::Label) {
        const QRect box(pixels(c.Left), pixels(c.Top) + y_offset, pixels(c.Width), pixels(c.Height));
        w->setGeometry(static_cast<LabelView*>(w)->shown_box(box));
    } else {
        // A frame grows by its heads' room and by what its controls' growth takes.
        auto* frame = c.kind() == forms::Kind::Frame ? static_cast<FrameView*>(w) : nullptr;
        int grown = frame ? frame->heads().room + frame->growth() : 0;
        w->setGeometry(pixels(c.Left), pixels(c.Top) + y_offset, pixels(c.Width), pixels(c.Height) + grown);
    }
}

void FormView::sync(forms::Control& c)
{
    QWidget* w = widget(c);
    if (c.kind() == forms::Kind::Timer) {
        // A timer runs at its interval; it ticks the model, which skips ticks while disabled.
        QTimer& q = *timers_.at(&c);
        int interval = static_cast<forms::Timer&>(c).Interval;
        if (interval <= 0)
            q.stop();
        else if (!q.isActive() || q.interval() != interval)
            q.start(interval);
        return;
    }
    if (!w)
        return;
    QSignalBlocker block(w);
    if (const QFont font = view::font(c.Font); font != w->font())
        w->setFont(font);
    w->setEnabled(c.Enabled);
    switch (c.kind()) {
    case forms::Kind::TextBox:
        set_colours(w, QPalette::Base, QPalette::Text, c);
        static_cast<TextBoxView*>(w)->sync();
        break;
    case forms::Kind::ComboBox: {
        auto& list = static_cast<forms::ComboBox&>(c);
        auto* box = static_cast<QComboBox*>(w);
        set_colours(w, QPalette::Base, QPalette::Text, c);
        QStringList items;
        for (const std::string& item : list.List)
            items << qt(item);
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        if (items != shown) {
            box->clear();
            box->addItems(items);
        }
        box->setCurrentIndex(list.ListIndex >= 0 && list.ListIndex < box->count() ? list.ListIndex.get() : -1);
        break;
    }
    case forms::Kind::CheckBox: {
        auto& check = static_cast<forms::CheckBox&>(c);
        w->setAutoFillBackground(true);
        set_colours(w, QPalette::Window, QPalette::WindowText, c);
        static_cast<QCheckBox*>(w)->setText(qt(check.Caption));
        static_cast<QCheckBox*>(w)->setChecked(check.Value != 0);
        break;
    }
    case forms::Kind::OptionButton: {
        auto& option = static_cast<forms::OptionButton&>(c);
        w->setAutoFillBackground(true);
        set_colours(w, QPalette::Window, QPalette::WindowText, c);
        static_cast<QRadioButton*>(w)->setText(qt(option.Caption));
        static_cast<QRadioButton*>(w)->setChecked(option.Value);
        break;
    }
    case forms::Kind::CommandButton: {
        auto& button = static_cast<forms::CommandButton&>(c);
        set_colours(w, QPalette::Button, QPalette::ButtonText, c);
        static_cast<QPushButton*>(w)->setText(qt(button.Caption));
        if (picture_changed(w, button.Picture))
            static_cast<QPushButton*>(w)->setIcon(QIcon(picture_path(button.Picture)));
        break;
    }
    case forms::Kind::Label: {
        auto& label = static_cast<forms::Label&>(c);
        auto* l = static_cast<QLabel*>(w);
        l->setAutoFillBackground(!label.Transparent);
        set_colours(w, QPalette::Window, QPalette::WindowText, c);
        l->setWordWrap(label.WordWrap);
        l->setAlignment(alignment(label.Alignment) | (label.VerticalCentre ? Qt::AlignVCenter : Qt::AlignTop));
        l->setText(qt(label.Caption));
        break;
    }
    case forms::Kind::Frame:
        w->setAutoFillBackground(true);
        set_colours(w, QPalette::Window, QPalette::WindowText, c);
        static_cast<QGroupBox*>(w)->setTitle(qt(static_cast<forms::Frame&>(c).Caption));
        follow_heads(c);
        break;
    case forms::Kind::Image:
        if (auto& image = static_cast<forms::Image&>(c); picture_changed(w, image.Picture))
            static_cast<ImageView*>(w)->set_picture(picture_path(image.Picture));
        break;
    case forms::Kind::StatusBar:
        set_colours(w, QPalette::Window, QPalette::WindowText, c);
        w->update();
        break;
    case forms::Kind::TabControl: {
        auto& tabs = static_cast<forms::TabControl&>(c);
        auto* view = static_cast<TabView*>(w);
        set_colours(w, QPalette::Window, QPalette::WindowText, c);
        for (int i = 0; i < view->pages()->count(); ++i)
            set_colours(view->pages()->widget(i), QPalette::Window, QPalette::WindowText, c);
        if (tabs.Tab >= 0 && tabs.Tab < view->pages()->count())
            view->pages()->setCurrentIndex(tabs.Tab);
        view->strip()->update();
        break;
    }
    case forms::Kind::Line:
        w->update();
        break;
    case forms::Kind::Timer:
        break;
    }
    place(c); // after what it shows: a label takes the width its text needs
    // A frame with heads follows its boxes and the controls around it.
    if (moves_heads(c))
        arrange_heads();
    w->setVisible(c.Visible);
    if (form_.focused() == &c && QApplication::focusWidget() != w) {
        w->setFocus(Qt::OtherFocusReason);
        hand_over(c);
    }
}

void FormView::hand_over(forms::Control& c)
{
    if (c.kind() == forms::Kind::TextBox)
        if (auto* box = static_cast<TextBoxView*>(widget(c)))
            box->select_whole();
}

void FormView::message_closed()
{
    // Once the action that showed the message has run to its end (a reset of
    // the box included), the box that then holds the focus is handed over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (forms::Control* c = form_.focused())
                hand_over(*c);
        },
        Qt::QueuedConnection);
}

// While the window is hidden (its start-up cascades), a control that changes
// is brought up to date once, when the window shows.
void FormView::control_changed(forms::Control& control)
{
    if (isVisible())
        sync(control);
    else
        pending_.insert(&control);
}

void FormView::form_changed(forms::Form& form)
{
    setWindowTitle(qt(form.Caption));
}

void FormView::showEvent(QShowEvent* e)
{
    for (forms::Control* c : std::exchange(pending_, {}))
        sync(*c);
    QWidget::showEvent(e);
    // The window opens with the focus where the model has it, else on the tab control.
    if (QWidget* w = form_.focused() ? widget(*form_.focused()) : nullptr) {
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (auto& [tabs, pages] : pages_)
        if (auto* view = static_cast<TabView*>(widget(*tabs)); view && view->isVisible())
            return view->strip()->setFocus(Qt::OtherFocusReason);
}

void FormView::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    for (forms::Control* c : form_.controls())
        if (c->kind() == forms::Kind::StatusBar)
            place(*c); // it keeps to the bottom of the window
}

bool FormView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (step_tab(*key, static_cast<QWidget*>(watched)))
            return true;
        bool ctrl = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (!ctrl && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            // The user moves the focus; Qt's own moves (away from a control
            // hidden or disabled by the model) are not the user's and raise nothing.
            tab_key_ = true;
            focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            tab_key_ = false;
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        focus_in(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
    }
    return QWidget::eventFilter(watched, event);
}

void FormView::keyPressEvent(QKeyEvent* event)
{
    // No control holds the focus.
    if (!step_tab(*event, this))
        QWidget::keyPressEvent(event);
}

namespace {

int tab_step(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::ControlModifier && mods != (Qt::ControlModifier | Qt::ShiftModifier))
        return 0;
    const bool shift = mods & Qt::ShiftModifier;
    switch (key.key()) {
    case Qt::Key_Tab:
        return shift ? -1 : 1;
    case Qt::Key_Backtab:
        return -1;
    case Qt::Key_PageDown:
        return shift ? 0 : 1;
    case Qt::Key_PageUp:
        return shift ? 0 : -1;
    default:
        return 0;
    }
}

} // namespace

bool FormView::step_tab(const QKeyEvent& key, QWidget* from)
{
    const int step = tab_step(key);
    if (step == 0)
        return false;
    forms::TabControl* tabs = nullptr;
    for (QWidget* w = from; w && w != this && !tabs; w = w->parentWidget())
        if (auto it = controls_.find(w); it != controls_.end() && it->second->kind() == forms::Kind::TabControl)
            tabs = static_cast<forms::TabControl*>(it->second);
    for (forms::Control* c : form_.controls())
        if (!tabs && c->kind() == forms::Kind::TabControl)
            tabs = static_cast<forms::TabControl*>(c);
    const int count = tabs ? static_cast<int>(tabs->TabCaption.size()) : 0;
    if (count == 0)
        return false;
    form_.set_focus(nullptr);
    tabs->Tab = ((tabs->Tab + step) % count + count) % count;
    QWidget* page = pages_.at(tabs)->currentWidget();
    // The first control the Tab key reaches on the page.
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        auto it = controls_.find(w);
        if (it != controls_.end() && page->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            form_.set_focus(it->second);
            return true;
        }
    }
    static_cast<TabView*>(widget(*tabs))->strip()->setFocus(Qt::OtherFocusReason);
    return true;
}

void FormView::focus_in(QWidget* w, Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        break;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        if (tab_key_)
            break;
        return;
    default:
        // The window activated again, a popup closed, the view followed the
        // model, a page came up: the focus stays where the model has it.
        return;
    }
    auto it = controls_.find(w);
    if (it == controls_.end())
        return;
    forms::Control* c = it->second;
    // The tab control holds the focus itself: the control left loses it.
    form_.set_focus(c->kind() == forms::Kind::TabControl ? nullptr : c);
}

} // namespace view
