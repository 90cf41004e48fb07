/*
 * Binds a QLineEdit to a forms::TextBox so that the model makes every edit. Key presses, committed
 * input-method text, paste, cut and the menu's edits go through act. act copies the widget's
 * selection into the model, runs the model's edit, then shows the model's text and selection. The
 * widget counts UTF-16 units and the model counts characters, so characters and units convert
 * positions both ways. Keys the model doesn't take fall to QLineEdit for caret moves and copying,
 * and any edit QLineEdit makes by itself is overwritten with the model's text.
 */
#include "forms/qt/textbox.h"

#include "forms/qt/values.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>

#include <algorithm>

namespace view {

namespace {

// The model counts characters, the widget UTF-16 units.
int characters(const QString& text, int units)
{
    // Counts the code points of the prefix: for an emoji (two units) followed by 'a', 3 units give
    // 2 characters. A unit count past the end is clamped to the whole text.
    units = std::clamp(units, 0, static_cast<int>(text.size()));
    return static_cast<int>(text.left(units).toUcs4().size());
}

int units(const QString& text, int characters)
{
    int i = 0;
    // Steps one unit per character, or two over a high surrogate that has a unit after it. For the
    // same text, 2 characters give 3 units. More characters than the text holds stop at its end.
    for (int n = 0; n < characters && i < text.size(); ++n)
        i += text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    return i;
}

int control_code(const QKeyEvent* e)
{
    // Escape gives the model's escape code. Ctrl plus a letter, without Alt or Meta, gives 1 to
    // 26, so Ctrl+A is 1 and Ctrl+V is 22. Any other key gives 0.
    if (e->key() == Qt::Key_Escape)
        return forms::TextBox::kEscapeKey;
    Qt::KeyboardModifiers m = e->modifiers();
    bool ctrl_only = (m & Qt::ControlModifier) && !(m & (Qt::AltModifier | Qt::MetaModifier));
    if (ctrl_only && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    return 0;
}

bool typed(const QKeyEvent* e)
{
    Qt::KeyboardModifiers m = e->modifiers();
    // Meta, or Ctrl without Alt, marks a shortcut. Otherwise the text counts only when every unit
    // is printable or half of a surrogate pair, so control characters are left to QLineEdit.
    bool shortcut = (m & Qt::MetaModifier) || ((m & Qt::ControlModifier) && !(m & Qt::AltModifier));
    if (shortcut || e->text().isEmpty())
        return false;
    const QString t = e->text();
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c.isPrint() || c.isSurrogate(); });
}

} // namespace

TextBoxView::TextBoxView(forms::TextBox& box, QWidget* parent) : QLineEdit(parent), box_(box)
{
    // Drops are refused, so dragged text can't enter the widget without the model.
    setAcceptDrops(false);
    // Edits of the widget's own that bypass the model are taken back.
    connect(this, &QLineEdit::textEdited, this, [this] { show_model(true); });
}

template <class F>
void TextBoxView::act(F action)
{
    // The widget's selection is in units and both of its ends are converted. Selecting the 'a'
    // after an emoji gives start 2 units, which is character 1, and length 1.
    QString shown = text();
    int start = hasSelectedText() ? selectionStart() : cursorPosition();
    int length = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    int first = characters(shown, start);
    box_.select(first, characters(shown, start + length) - first);
    action();
    // The caret is shown too, since the action may have moved the model's selection.
    show_model(true);
}

void TextBoxView::sync()
{
    set_colours(this, QPalette::Base, QPalette::Text, box_);
    // Compared before anything else changes. The caret is only reset when the model's text differs
    // from the one shown, so a sync that changes only colours keeps the user's caret.
    bool text_changed = text() != qt(box_.Text);
    setReadOnly(box_.Locked);
    setAlignment(view::alignment(box_.Alignment) | Qt::AlignVCenter);
    show_model(text_changed);
}

void TextBoxView::select_whole()
{
    box_.select_all();
    show_model(true);
}

void TextBoxView::keyPressEvent(QKeyEvent* e)
{
    // Escape and Ctrl+letter reach KeyPress as their control codes, insert
    // nothing, and then do what the key does in a box (paste, cut, ...).
    if (int code = control_code(e))
        act([this, code] { box_.type(std::string(1, static_cast<char>(code))); });
    // There is no return after the control code, so Ctrl+V first reaches KeyPress as 22 and then
    // pastes below.
    if (e->matches(QKeySequence::Paste))
        return paste_text(QApplication::clipboard()->text());
    if (e->matches(QKeySequence::Cut))
        return cut_selection();
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo))
        return; // the box keeps no history of its own
    if (e->key() == Qt::Key_Backspace)
        return act([this] { box_.backspace(); });
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return act([this] { box_.type("\r"); }); // reaches KeyPress, inserts nothing
    if (e->key() == Qt::Key_Delete && !(e->modifiers() & Qt::ShiftModifier))
        return act([this] { box_.del(); });
    if (typed(e))
        return act([this, text = e->text().toStdString()] { box_.type(text); });
    QLineEdit::keyPressEvent(e); // caret moves, selection, copy
}

void TextBoxView::inputMethodEvent(QInputMethodEvent* e)
{
    // Preedit updates with nothing committed stay with QLineEdit. Committed text is typed by the
    // model, as a key would be.
    if (e->commitString().isEmpty())
        return QLineEdit::inputMethodEvent(e);
    act([this, text = e->commitString().toStdString()] { box_.type(text); });
}

void TextBoxView::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu menu(this);
    // The editing entries need an unlocked, enabled box, while Copy needs only a selection.
    bool editable = !box_.Locked && box_.Enabled;
    // Each entry gets an object name and an enabled state. Copy and Select All only read or select
    // the widget's text; the other entries run the model's edits.
    auto add = [&](const char* name, const QString& text, bool enabled, auto action) {
        QAction* a = menu.addAction(text, this, action);
        a->setObjectName(name);
        a->setEnabled(enabled);
    };
    add("edit-cut", "Couper", editable && hasSelectedText(), [this] { cut_selection(); });
    add("edit-copy", "Copier", hasSelectedText(), [this] { copy(); });
    add("edit-paste", "Coller", editable && !QApplication::clipboard()->text().isEmpty(),
        [this] { paste_text(QApplication::clipboard()->text()); });
    add("edit-delete", "Supprimer", editable && hasSelectedText(), [this] { act([this] { box_.del(); }); });
    menu.addSeparator();
    add("select-all", "Sélectionner tout", !text().isEmpty(), [this] { selectAll(); });
    menu.exec(e->globalPos());
}

void TextBoxView::paste_text(QString text)
{
    // A one-line box takes the clipboard's first line.
    int end = static_cast<int>(text.indexOf(QRegularExpression("[\r\n]")));
    // The text is cut at the first CR or LF, so 'ab\r\ncd' pastes 'ab'; text with no line break is
    // pasted whole.
    if (end >= 0)
        text.truncate(end);
    act([this, utf8 = text.toStdString()] { box_.paste(utf8); });
}

void TextBoxView::cut_selection()
{
    // Without a selection, or when the box is locked or disabled, nothing is cut and the clipboard
    // keeps its content.
    if (!hasSelectedText() || box_.Locked || !box_.Enabled)
        return;
    QApplication::clipboard()->setText(selectedText());
    act([this] { box_.del(); });
}

void TextBoxView::show_model(bool with_caret)
{
    // Signals are blocked while the model's state is written into the widget, so these changes
    // made by the program emit none.
    QSignalBlocker block(this);
    QString model = qt(box_.Text);
    if (text() != model)
        setText(model);
    if (!with_caret)
        return;
    // The model's character positions are converted to units. With no selection, only the caret
    // moves, to SelStart.
    int start = units(model, box_.SelStart);
    if (box_.SelLength > 0)
        setSelection(start, units(model, box_.SelStart + box_.SelLength) - start);
    else
        setCursorPosition(start);
}

} // namespace view
