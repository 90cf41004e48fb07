/*
 * Turns a loaded form into a flat description of its controls, writes that description through
 * QDataStream and reads it back, and builds plain Qt widgets from it. A control's container is
 * named by its position in form.controls(), so describe, write, read and build must all keep that
 * same order. build makes every widget before it parents any, so a container may come after its
 * children in the list.
 */
#include "bench/window/bare.h"

#include "forms/qt/values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <map>

namespace bare {

namespace {

// The text a kind shows: Text for a text box, Caption for the other listed kinds; combo boxes, tab
// controls and every other kind get an empty string, since their text is in items or nowhere.
QString text_of(const forms::Control& c)
{
    switch (c.kind()) {
    case forms::Kind::TextBox:
        return view::qt(static_cast<const forms::TextBox&>(c).Text);
    case forms::Kind::CheckBox:
        return view::qt(static_cast<const forms::CheckBox&>(c).Caption);
    case forms::Kind::OptionButton:
        return view::qt(static_cast<const forms::OptionButton&>(c).Caption);
    case forms::Kind::CommandButton:
        return view::qt(static_cast<const forms::CommandButton&>(c).Caption);
    case forms::Kind::Label:
        return view::qt(static_cast<const forms::Label&>(c).Caption);
    case forms::Kind::Frame:
        return view::qt(static_cast<const forms::Frame&>(c).Caption);
    default:
        return {};
    }
}

// Makes one unparented widget per kind, and the caller owns it until build parents it. A timer
// gets nullptr, and so does any kind value this switch does not list, such as an out-of-range
// number from read.
QWidget* widget_of(const Control& c)
{
    switch (c.kind) {
    case forms::Kind::TextBox:
        return new QLineEdit(c.text);
    case forms::Kind::ComboBox: {
        auto* w = new QComboBox;
        w->addItems(c.items);
        w->setCurrentIndex(c.current);
        return w;
    }
    case forms::Kind::CheckBox:
        return new QCheckBox(c.text);
    case forms::Kind::OptionButton:
        return new QRadioButton(c.text);
    case forms::Kind::CommandButton:
        return new QPushButton(c.text);
    case forms::Kind::Label:
        return new QLabel(c.text);
    case forms::Kind::Frame:
        return new QGroupBox(c.text);
    case forms::Kind::Image:
    case forms::Kind::StatusBar:
        return new QLabel;
    case forms::Kind::Line:
        return new QWidget;
    case forms::Kind::TabControl: {
        auto* w = new QTabWidget;
        for (const QString& caption : c.items)
            w->addTab(new QWidget, caption);
        w->setCurrentIndex(c.current);
        return w;
    }
    case forms::Kind::Timer:
        return nullptr;
    }
    return nullptr;
}

} // namespace

Window describe(const forms::Form& form)
{
    Window out{QSize(view::pixels(form.ClientWidth), view::pixels(form.ClientHeight)), {}};
    // Since C++17 the right side is evaluated first, so size() is read before operator[] inserts:
    // the first control gets 0, the second 1.
    std::map<const forms::Control*, int> index;
    for (const forms::Control* c : form.controls())
        index[c] = static_cast<int>(index.size());
    for (const forms::Control* c : form.controls()) {
        // A container that is not in form.controls() makes index.at throw std::out_of_range; items
        // stay empty and current stays -1 except for the two kinds below.
        Control d{
            c->kind(),
            c->container() ? index.at(c->container()) : -1,
            c->tab(),
            QRect(view::pixels(c->Left), view::pixels(c->Top), view::pixels(c->Width), view::pixels(c->Height)),
            text_of(*c),
            {},
            -1};
        if (c->kind() == forms::Kind::ComboBox) {
            auto& list = static_cast<const forms::ComboBox&>(*c);
            for (const std::string& item : list.List)
                d.items << view::qt(item);
            d.current = list.ListIndex;
        } else if (c->kind() == forms::Kind::TabControl) {
            auto& tabs = static_cast<const forms::TabControl&>(*c);
            for (const std::string& caption : tabs.TabCaption)
                d.items << view::qt(caption);
            d.current = tabs.Tab;
        }
        out.controls.push_back(d);
    }
    return out;
}

// The field order here is the format: read takes the same fields in the same order, each integer
// as qint32.
void write(const Window& window, QIODevice& out)
{
    QDataStream s(&out);
    s << window.size << qint32(window.controls.size());
    for (const Control& c : window.controls)
        s << qint32(c.kind) << qint32(c.container) << qint32(c.tab) << c.box << c.text << c.items
          << qint32(c.current);
}

Window read(QIODevice& in)
{
    QDataStream s(&in);
    Window window;
    qint32 count = 0;
    s >> window.size >> count;
    // The loop ends after count controls or once the stream reports an error; a negative count
    // reads none.
    for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        Control c{};
        qint32 kind = 0, container = 0, tab = 0, current = 0;
        s >> kind >> container >> tab >> c.box >> c.text >> c.items >> current;
        c.kind = static_cast<forms::Kind>(kind);
        c.container = container;
        c.tab = tab;
        c.current = current;
        window.controls.push_back(c);
    }
    return window;
}

// Makes every widget first, then gives each one its parent and its box. A null widget is skipped.
// A control whose container is out of range or has no widget goes onto the top window, which then
// owns every widget placed.
QWidget* build(const Window& window)
{
    auto* top = new QWidget;
    top->resize(window.size);
    std::vector<QWidget*> widgets;
    for (const Control& c : window.controls)
        widgets.push_back(widget_of(c));
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const Control& c = window.controls[i];
        if (!widgets[i])
            continue;
        QWidget* parent = top;
        if (c.container >= 0 && c.container < static_cast<int>(widgets.size()) && widgets[size_t(c.container)]) {
            parent = widgets[size_t(c.container)];
            // Inside a tab control a child goes onto page tab; when no such page exists, widget()
            // gives nullptr and the child stays on the tab control itself.
            if (auto* tabs = qobject_cast<QTabWidget*>(parent); tabs && tabs->widget(c.tab))
                parent = tabs->widget(c.tab);
        }
        widgets[i]->setParent(parent);
        widgets[i]->setGeometry(c.box);
    }
    return top;
}

} // namespace bare
