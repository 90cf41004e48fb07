/*
 * Converts the form's values to Qt's: twips to rounded pixels, colours through the screen's rgb,
 * and font names to an installed face of the same kind. It also turns UTF-8 strings into QStrings,
 * picture names into resource or file paths, and the form's alignments into Qt's. set_colours and
 * picture_changed write to a widget only when something differs, so a sync that changes nothing
 * leaves the widget as it was.
 */
#include "forms/qt/values.h"

#include "screen/screen.h"

#include <QFontDatabase>
#include <QWidget>

#include <cmath>

namespace view {

int pixels(int twips)
{
    // Rounds the quotient to the nearest whole pixel, with halves going away from zero: 2.5
    // pixels' worth of twips gives 3, and -2.5 gives -3.
    return static_cast<int>(std::lround(twips / static_cast<double>(screen::kTwipsPerPixel)));
}

QColor colour(forms::Colour value)
{
    return QColor::fromRgb(screen::rgb(value));
}

namespace {

// The first of the faces that is installed, else the last: a font names one
// family, not a list, so that Qt looks up the fallbacks of that face alone.
QString installed(const QStringList& faces)
{
    // faces must not be empty, since back() on an empty list is undefined. Every call here passes
    // two faces.
    for (const QString& face : faces)
        if (QFontDatabase::hasFamily(face))
            return face;
    return faces.back();
}

} // namespace

QFont font(const forms::Font& f)
{
    // Names are matched without regard to case, so 'times new roman' maps to the serif face. Any
    // name in neither list takes the sans face.
    static const QStringList serif_faces = {"Book Antiqua", "Times New Roman", "Palatino Linotype",
                                            "Garamond",     "Georgia",         "Century Schoolbook"};
    static const QStringList mono_faces = {"Courier New", "Courier", "Fixedsys", "Lucida Console"};
    QString name = QString::fromStdString(f.name);
    QFont result;
    if (serif_faces.contains(name, Qt::CaseInsensitive)) {
        // Static, so the installed face is looked up once, for the first font of its kind, and
        // kept for the rest of the run.
        static const QString serif = installed({"Liberation Serif", "DejaVu Serif"});
        result.setFamily(serif);
        result.setStyleHint(QFont::Serif);
    } else if (mono_faces.contains(name, Qt::CaseInsensitive)) {
        static const QString mono = installed({"Liberation Mono", "DejaVu Sans Mono"});
        result.setFamily(mono);
        result.setStyleHint(QFont::Monospace);
    } else {
        // MS Sans Serif and the other sans faces of the design.
        static const QString sans = installed({"Liberation Sans", "DejaVu Sans"});
        result.setFamily(sans);
        result.setStyleHint(QFont::SansSerif);
    }
    // A size of zero or less keeps QFont's default point size.
    if (f.size > 0)
        result.setPointSizeF(f.size);
    result.setBold(f.bold);
    // A black face ("Arial Black") is its family at its heaviest weight.
    if (name.endsWith(" Black", Qt::CaseInsensitive))
        result.setWeight(QFont::Black);
    result.setItalic(f.italic);
    result.setUnderline(f.underline);
    return result;
}

QString qt(const std::string& s)
{
    return QString::fromStdString(s);
}

QString picture_path(const std::string& path)
{
    if (path.empty())
        return {};
    QString p = qt(path);
    // A name starting with ':' or '/' is kept as it is. Any other name becomes a resource, so
    // 'img/logo.png' gives ':/img/logo.png'.
    return p.startsWith(':') || p.startsWith('/') ? p : ":/" + p;
}

QPalette screen_palette()
{
    QPalette p;
    auto set = [&p](QPalette::ColorRole role, forms::Colour system) { p.setColor(role, colour(system)); };
    set(QPalette::Window, screen::kButtonFace);
    set(QPalette::WindowText, screen::kButtonText);
    set(QPalette::Button, screen::kButtonFace);
    set(QPalette::ButtonText, screen::kButtonText);
    set(QPalette::Base, screen::kWindowBackground);
    set(QPalette::AlternateBase, screen::kButtonFace);
    set(QPalette::Text, screen::kWindowText);
    set(QPalette::Highlight, screen::kHighlight);
    set(QPalette::HighlightedText, screen::kHighlightText);
    set(QPalette::Light, screen::kButtonHighlight);
    set(QPalette::Midlight, screen::kLight3D);
    set(QPalette::Mid, screen::kButtonShadow);
    set(QPalette::Dark, screen::kButtonShadow);
    set(QPalette::Shadow, screen::kDarkShadow3D);
    set(QPalette::ToolTipBase, screen::kInfoBackground);
    set(QPalette::ToolTipText, screen::kInfoText);
    // set gives a role the same colour in every group. Only the disabled text roles are then
    // changed to the grey text.
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, text, colour(screen::kGrayText));
    return p;
}

void set_colours(QWidget* w, QPalette::ColorRole back, QPalette::ColorRole text, const forms::Control& c)
{
    QPalette p = w->palette();
    p.setColor(back, colour(c.BackColor));
    p.setColor(QPalette::Active, text, colour(c.ForeColor));
    p.setColor(QPalette::Inactive, text, colour(c.ForeColor));
    // A disabled control's text is the scheme's grey text, which stays
    // readable on the design colours.
    p.setColor(QPalette::Disabled, text, colour(screen::kGrayText));
    // The palette is only set on a real change, so syncing unchanged colours causes no palette
    // change on the widget.
    if (p != w->palette())
        w->setPalette(p);
}

bool picture_changed(QWidget* w, const std::string& picture)
{
    const QString path = picture_path(picture);
    // The widget's 'picture' property keeps the path last applied. An unchanged name returns
    // false, so the caller can skip reading the file.
    if (w->property("picture").toString() == path)
        return false;
    w->setProperty("picture", path);
    return true;
}

Qt::Alignment alignment(forms::Align align)
{
    switch (align) {
    case forms::Align::Right:
        return Qt::AlignRight;
    case forms::Align::Center:
        return Qt::AlignHCenter;
    // Left, and any value not listed, gives left alignment.
    default:
        return Qt::AlignLeft;
    }
}

} // namespace view
