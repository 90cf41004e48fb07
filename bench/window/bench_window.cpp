// From nothing to the first painted window, offscreen: building the form,
// its view and its widgets, the load, and a full paint of the window; and
// the same widgets as a bare Qt window, the floor to compare it with. Then a
// key typed into a box of the shown window, up to the repaint of what it
// changed: the radius box (whose frame has column heads and whose results
// fill four boxes), the length box, and a box of the bare window.
#include "forms/qt/formview.h"
#include "mesurane/formconvert.h"
#include "tests/qt/sample_form.h"
#include "system/system.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <map>

#include <benchmark/benchmark.h>

namespace {

template <class Form>
void first_paint(benchmark::State& state)
{
    for (auto _ : state) {
        Form form;
        view::FormView window(form);
        form.load();
        window.show();
        QPixmap painted = window.grab();
        benchmark::DoNotOptimize(painted);
    }
}

// The floor the window is measured against: the same widgets as a bare Qt
// window, each of its kind at the same place with the text the loaded form
// shows, built and painted with no form behind them.
QWidget* bare_widget(const forms::Control& c)
{
    switch (c.kind()) {
    case forms::Kind::TextBox:
        return new QLineEdit(QString::fromStdString(static_cast<const forms::TextBox&>(c).Text));
    case forms::Kind::ComboBox: {
        auto& list = static_cast<const forms::ComboBox&>(c);
        auto* w = new QComboBox;
        for (const std::string& item : list.List)
            w->addItem(QString::fromStdString(item));
        w->setCurrentIndex(list.ListIndex);
        return w;
    }
    case forms::Kind::CheckBox:
        return new QCheckBox(QString::fromStdString(static_cast<const forms::CheckBox&>(c).Caption));
    case forms::Kind::OptionButton:
        return new QRadioButton(QString::fromStdString(static_cast<const forms::OptionButton&>(c).Caption));
    case forms::Kind::CommandButton:
        return new QPushButton(QString::fromStdString(static_cast<const forms::CommandButton&>(c).Caption));
    case forms::Kind::Label:
        return new QLabel(QString::fromStdString(static_cast<const forms::Label&>(c).Caption));
    case forms::Kind::Frame:
        return new QGroupBox(QString::fromStdString(static_cast<const forms::Frame&>(c).Caption));
    case forms::Kind::Image:
    case forms::Kind::StatusBar:
        return new QLabel;
    case forms::Kind::Line:
        return new QWidget;
    case forms::Kind::Timer:
    case forms::Kind::TabControl:
        return nullptr;
    }
    return nullptr;
}

// The bare window of a loaded form: its widgets, each at its place.
struct BareWindow {
    QWidget window;
    std::map<const forms::Control*, QWidget*> widgets;
    std::map<const forms::Control*, QTabWidget*> tabs;

    explicit BareWindow(const forms::Form& form)
    {
        window.resize(view::pixels(form.ClientWidth), view::pixels(form.ClientHeight));
        for (const forms::Control* c : form.controls()) {
            if (c->kind() == forms::Kind::TabControl) {
                auto* w = new QTabWidget(&window);
                for (const std::string& caption : static_cast<const forms::TabControl*>(c)->TabCaption)
                    w->addTab(new QWidget, QString::fromStdString(caption));
                w->setCurrentIndex(static_cast<const forms::TabControl*>(c)->Tab);
                widgets[c] = w;
                tabs[c] = w;
            } else if (QWidget* w = bare_widget(*c)) {
                widgets[c] = w;
            }
        }
        for (auto& [c, w] : widgets) {
            const forms::Control* container = c->container();
            QWidget* parent = !container ? &window
                              : tabs.contains(container) ? tabs[container]->widget(c->tab())
                                                         : widgets[container];
            w->setParent(parent);
            w->setGeometry(view::pixels(c->Left), view::pixels(c->Top), view::pixels(c->Width),
                           view::pixels(c->Height));
        }
    }
};

template <class Form>
void bare_first_paint(benchmark::State& state)
{
    Form form;
    form.load();
    for (auto _ : state) {
        BareWindow bare(form);
        bare.window.show();
        QPixmap painted = bare.window.grab();
        benchmark::DoNotOptimize(painted);
    }
}

// One key into a widget, and the repaint of what it changed.
void press(QWidget* w, Qt::Key key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &up);
    QApplication::processEvents();
}

// Keys typed into a box holding "1", each one an iteration: a 2, then
// Backspace, so that the box runs between two valid values.
void type_keys(benchmark::State& state, QWidget* box)
{
    box->setFocus();
    QApplication::processEvents();
    bool two = true;
    for (auto _ : state) {
        if (two)
            press(box, Qt::Key_2, "2");
        else
            press(box, Qt::Key_Backspace, "");
        two = !two;
    }
}

void key_in_box(benchmark::State& state, forms::TextBox& (*box_of)(Formconvert&))
{
    Formconvert form;
    view::FormView window(form);
    form.load();
    form.SSTab1.Tab = 0;
    box_of(form).Text = "1";
    window.show();
    QApplication::processEvents();
    QWidget* box = window.widget(box_of(form));
    static_cast<QLineEdit*>(box)->end(false);
    type_keys(state, box);
}

void key_in_radius_box(benchmark::State& state)
{
    key_in_box(state, [](Formconvert& form) -> forms::TextBox& { return form.longueurs.Text_don_ray_lon; });
}

void key_in_length_box(benchmark::State& state)
{
    key_in_box(state, [](Formconvert& form) -> forms::TextBox& { return form.longueurs.Textdon_longueur; });
}

void key_in_bare_box(benchmark::State& state)
{
    Formconvert form;
    form.load();
    form.SSTab1.Tab = 0;
    BareWindow bare(form);
    bare.tabs.at(&form.SSTab1)->setCurrentIndex(0);
    auto* box = static_cast<QLineEdit*>(bare.widgets.at(&form.longueurs.Text_don_ray_lon));
    box->setText("1");
    bare.window.show();
    QApplication::processEvents();
    type_keys(state, box);
}

BENCHMARK_TEMPLATE(first_paint, SampleForm)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(first_paint, Formconvert)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(bare_first_paint, Formconvert)->Unit(benchmark::kMillisecond);
BENCHMARK(key_in_radius_box)->Unit(benchmark::kMicrosecond);
BENCHMARK(key_in_length_box)->Unit(benchmark::kMicrosecond);
BENCHMARK(key_in_bare_box)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sys::init_runtime_locale();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
