// What the form's values are on a Qt screen: twips in pixels, colours,
// fonts, texts, pictures and alignments, and the palette of the screen's
// system colours that the window's own parts are drawn with.
#pragma once

#include "forms/forms.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <string>

class QWidget;

namespace view {

// Twips to whole pixels of the screen.
int pixels(int twips);

// The form's colour (0xBBGGRR or a system-colour reference) as it shows.
QColor colour(forms::Colour colour);
// The nearest installed face of the form's font, at its point size.
QFont font(const forms::Font& font);

// The form's text (UTF-8) as Qt holds it.
QString qt(const std::string& s);

// A picture named by the form: a resource (":/..." or a path under ":/") or a file by absolute path.
QString picture_path(const std::string& path);

// A picture is read from its file only when the control names another one:
// true (and the widget notes the new name) when it does.
bool picture_changed(QWidget* w, const std::string& picture);

// The screen's system colours in the palette's roles: what the window's own
// parts (tabs, frames' lines, the status bar, list buttons) are drawn with.
QPalette screen_palette();

// The control's back and fore colours in the widget's palette roles.
void set_colours(QWidget* w, QPalette::ColorRole back, QPalette::ColorRole text, const forms::Control& c);

Qt::Alignment alignment(forms::Align align);

} // namespace view
