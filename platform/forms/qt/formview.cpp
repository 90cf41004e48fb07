#include "forms/qt/formview.h"

#include "forms/qt/boxbutton.h"
#include "forms/qt/commandbutton.h"
#include "forms/qt/frame.h"
#include "forms/qt/image.h"
#include "forms/qt/label.h"
#include "forms/qt/line.h"
#include "forms/qt/list.h"
#include "forms/qt/statusbar.h"
#include "forms/qt/tabview.h"
#include "forms/qt/textbox.h"
#include "forms/qt/timer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStackedWidget>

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
        create(*c);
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

namespace {

// The widget of each kind of control (a QObject that is no widget for a timer).
using Maker = QObject* (*)(forms::Control&, QWidget* parent);

template <class View, class Model>
QObject* make(forms::Control& control, QWidget* parent)
{
    return new View(static_cast<Model&>(control), parent);
}

const std::map<forms::Kind, Maker> kViews = {
    {forms::Kind::TextBox, make<TextBoxView, forms::TextBox>},
    {forms::Kind::ComboBox, make<ListView, forms::ComboBox>},
    {forms::Kind::CheckBox, make<CheckBoxView, forms::CheckBox>},
    {forms::Kind::OptionButton, make<OptionButtonView, forms::OptionButton>},
    {forms::Kind::Label, make<LabelView, forms::Label>},
    {forms::Kind::Frame, make<FrameView, forms::Frame>},
    {forms::Kind::Image, make<ImageView, forms::Image>},
    {forms::Kind::Line, make<LineView, forms::Line>},
    {forms::Kind::CommandButton, make<CommandButtonView, forms::CommandButton>},
    {forms::Kind::Timer, make<TimerView, forms::Timer>},
    {forms::Kind::StatusBar, make<StatusBarView, forms::StatusBar>},
    {forms::Kind::TabControl, make<TabView, forms::TabControl>},
};

} // namespace

void FormView::create(forms::Control& c)
{
    QObject* made = kViews.at(c.kind())(c, container_widget(c));
    made->setObjectName(qt(c.name()));
    views_[&c] = dynamic_cast<ControlView*>(made);
    auto* w = qobject_cast<QWidget*>(made);
    if (!w)
        return;
    w->installEventFilter(this);
    widgets_[&c] = w;
    controls_[w] = &c;
    // The strip of a tab control takes the focus for it.
    if (auto* tabs = dynamic_cast<TabView*>(w)) {
        controls_[tabs->strip()] = &c;
        tabs->strip()->installEventFilter(this);
    }
}

QWidget* FormView::container_widget(const forms::Control& c) const
{
    const forms::Control* container = c.container();
    if (!container)
        return const_cast<FormView*>(this);
    if (auto* tabs = dynamic_cast<TabView*>(widget(*container))) {
        QStackedWidget* pages = tabs->pages();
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
    QWidget* container = c.container() ? widget(*c.container()) : nullptr;
    if (auto* tabs = dynamic_cast<TabView*>(container))
        y_offset = -tabs->strip_height();
    // In a frame with heads, under the heads.
    if (auto* frame = dynamic_cast<FrameView*>(container))
        y_offset += frame->heads().room;
    const QRect box(pixels(c.Left), pixels(c.Top) + y_offset, pixels(c.Width), pixels(c.Height));
    w->setGeometry(views_.at(&c)->shown_box(box));
}

void FormView::sync(forms::Control& c)
{
    ControlView* view = views_.at(&c);
    QWidget* w = widget(c);
    if (!w)
        return view->sync(); // a timer
    QSignalBlocker block(w);
    if (const QFont font = view::font(c.Font); font != w->font())
        w->setFont(font);
    w->setEnabled(c.Enabled);
    view->sync();
    if (dynamic_cast<FrameView*>(w))
        follow_heads(c);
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
    if (auto* box = dynamic_cast<TextBoxView*>(widget(c)))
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
    for (auto& [control, w] : widgets_)
        if (auto* tabs = dynamic_cast<TabView*>(w); tabs && tabs->isVisible())
            return tabs->strip()->setFocus(Qt::OtherFocusReason);
}

void FormView::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    for (forms::Control* c : form_.controls())
        if (!c->container())
            place(*c); // a status bar keeps to the bottom of the window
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
    TabView* view = nullptr;
    for (QWidget* w = from; w && w != this && !view; w = w->parentWidget())
        view = dynamic_cast<TabView*>(w);
    for (forms::Control* c : form_.controls())
        if (!view)
            view = dynamic_cast<TabView*>(widget(*c));
    if (!view)
        return false;
    auto& tabs = static_cast<forms::TabControl&>(*controls_.at(view));
    const int count = static_cast<int>(tabs.TabCaption.size());
    if (count == 0)
        return false;
    form_.set_focus(nullptr);
    tabs.Tab = ((tabs.Tab + step) % count + count) % count;
    QWidget* page = view->pages()->currentWidget();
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
    view->strip()->setFocus(Qt::OtherFocusReason);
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
