/*
 * Makes two application-wide styles lazily. Each function keeps a guarded pointer in a static, and
 * shared creates the style on the first call and parents it to the application. If the style has
 * been destroyed, the next call makes it again.
 */
#include "forms/qt/styles.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace view {

namespace {

class ListStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        // A zero for the popup hint gives the scrolled list; every other hint is the base style's.
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// One style made on first use, owned by the application.
template <class Make>
QStyle* shared(QPointer<QStyle>& style, Make make)
{
    if (!style) {
        style = make();
        if (style) // else, the application's style
            style->setParent(qApp);
    }
    return style;
}

} // namespace

QStyle* classic_style()
{
    static QPointer<QStyle> style;
    return shared(style, [] { return QStyleFactory::create("Windows"); });
}

QStyle* list_style()
{
    static QPointer<QStyle> style;
    return shared(style, [] { return new ListStyle; });
}

} // namespace view
