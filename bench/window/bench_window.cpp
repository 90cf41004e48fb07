// From nothing to the first painted window, offscreen: building the form,
// its view and its widgets, the load, and a full paint of the window; and
// the same widgets as a bare Qt window, the floor to compare it with.
#include "forms/qt/formview.h"
#include "mesurane/formconvert.h"
#include "tests/qt/sample_form.h"
#include "system/system.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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

template <class Form>
void bare_first_paint(benchmark::State& state)
{
    Form form;
    form.load();
    for (auto _ : state) {
        QWidget window;
        window.resize(view::pixels(form.ClientWidth), view::pixels(form.ClientHeight));
        std::map<const forms::Control*, QWidget*> widgets;
        std::map<const forms::Control*, QTabWidget*> tabs;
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
        window.show();
        QPixmap painted = window.grab();
        benchmark::DoNotOptimize(painted);
    }
}

BENCHMARK_TEMPLATE(first_paint, SampleForm)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(first_paint, Formconvert)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(bare_first_paint, Formconvert)->Unit(benchmark::kMillisecond);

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
