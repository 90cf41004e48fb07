#include "mesurane/qt/formview.h"

#include "screen/screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace view {

int pixels(int twips)
{
    return static_cast<int>(std::lround(twips / static_cast<double>(screen::kTwipsPerPixel)));
}

QColor colour(forms::Colour value)
{
    return QColor::fromRgb(screen::rgb(value));
}

QFont font(const forms::Font& f)
{
    static const QStringList serif_faces = {"Book Antiqua", "Times New Roman", "Palatino Linotype",
                                            "Garamond", "Georgia", "Century Schoolbook"};
    static const QStringList mono_faces = {"Courier New", "Courier", "Fixedsys", "Lucida Console"};
    QString name = QString::fromStdString(f.name);
    QFont result;
    if (serif_faces.contains(name, Qt::CaseInsensitive)) {
        result.setFamilies({"Liberation Serif", "DejaVu Serif"});
        result.setStyleHint(QFont::Serif);
    } else if (mono_faces.contains(name, Qt::CaseInsensitive)) {
        result.setFamilies({"Liberation Mono", "DejaVu Sans Mono"});
        result.setStyleHint(QFont::Monospace);
    } else {
        // MS Sans Serif and the other sans faces of the design.
        result.setFamilies({"Liberation Sans", "DejaVu Sans"});
        result.setStyleHint(QFont::SansSerif);
    }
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

namespace {

QString qt(const std::string& s)
{
    return QString::fromStdString(s);
}

// A picture named by the form: a resource (":/..." or a path under ":/") or a file by absolute path.
QString picture_path(const std::string& path)
{
    if (path.empty())
        return {};
    QString p = qt(path);
    return p.startsWith(':') || p.startsWith('/') ? p : ":/" + p;
}

// The model counts characters, the widget UTF-16 units.
int characters(const QString& text, int units)
{
    units = std::clamp(units, 0, static_cast<int>(text.size()));
    return static_cast<int>(text.left(units).toUcs4().size());
}

int units(const QString& text, int characters)
{
    int i = 0;
    for (int n = 0; n < characters && i < text.size(); ++n)
        i += text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    return i;
}

// The screen's system colours in the palette's roles: what the window's own
// parts (tabs, frames' lines, the status bar, list buttons) are drawn with.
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
    if (p != w->palette())
        w->setPalette(p);
}

// A picture is read from its file only when the control names another one.
bool picture_changed(QWidget* w, const std::string& picture)
{
    const QString path = picture_path(picture);
    if (w->property("picture").toString() == path)
        return false;
    w->setProperty("picture", path);
    return true;
}

Qt::Alignment alignment(forms::Align align)
{
    switch (align) {
    case forms::Align::Right: return Qt::AlignRight;
    case forms::Align::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// A text box. Every edit goes to the model; the text shown is the model's.
class TextBoxView : public QLineEdit {
public:
    TextBoxView(forms::TextBox& box, QWidget* parent) : QLineEdit(parent), box_(box)
    {
        setAcceptDrops(false);
        // Edits of the widget's own that bypass the model are taken back.
        connect(this, &QLineEdit::textEdited, this, [this] { show_model(true); });
    }

    void sync()
    {
        bool text_changed = text() != qt(box_.Text);
        setReadOnly(box_.Locked);
        setAlignment(view::alignment(box_.Alignment) | Qt::AlignVCenter);
        show_model(text_changed);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Escape and Ctrl+letter reach KeyPress as their control codes, insert
        // nothing, and then do what the key does in a box (paste, cut, ...).
        if (int code = control_code(e))
            act([this, code] { box_.type(std::string(1, static_cast<char>(code))); });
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

    void inputMethodEvent(QInputMethodEvent* e) override
    {
        if (e->commitString().isEmpty())
            return QLineEdit::inputMethodEvent(e);
        act([this, text = e->commitString().toStdString()] { box_.type(text); });
    }

    // The edit menu of a text box (in the window's language), its edits made by the model.
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        QMenu menu(this);
        bool editable = !box_.Locked && box_.Enabled;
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

private:
    static int control_code(const QKeyEvent* e)
    {
        if (e->key() == Qt::Key_Escape)
            return 27;
        Qt::KeyboardModifiers m = e->modifiers();
        bool ctrl_only = (m & Qt::ControlModifier) && !(m & (Qt::AltModifier | Qt::MetaModifier));
        if (ctrl_only && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
            return e->key() - Qt::Key_A + 1;
        return 0;
    }

    static bool typed(const QKeyEvent* e)
    {
        Qt::KeyboardModifiers m = e->modifiers();
        bool shortcut = (m & Qt::MetaModifier) || ((m & Qt::ControlModifier) && !(m & Qt::AltModifier));
        if (shortcut || e->text().isEmpty())
            return false;
        const QString t = e->text();
        return std::all_of(t.begin(), t.end(), [](QChar c) { return c.isPrint() || c.isSurrogate(); });
    }

    void paste_text(QString text)
    {
        // A one-line box takes the clipboard's first line.
        int end = static_cast<int>(text.indexOf(QRegularExpression("[\r\n]")));
        if (end >= 0)
            text.truncate(end);
        act([this, utf8 = text.toStdString()] { box_.paste(utf8); });
    }

    void cut_selection()
    {
        if (!hasSelectedText() || box_.Locked || !box_.Enabled)
            return;
        QApplication::clipboard()->setText(selectedText());
        act([this] { box_.del(); });
    }

    // The model acts on the widget's selection; the widget then shows the outcome.
    template <class F>
    void act(F action)
    {
        QString shown = text();
        int start = hasSelectedText() ? selectionStart() : cursorPosition();
        int length = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
        int first = characters(shown, start);
        box_.select(first, characters(shown, start + length) - first);
        action();
        show_model(true);
    }

    void show_model(bool with_caret)
    {
        QSignalBlocker block(this);
        QString model = qt(box_.Text);
        if (text() != model)
            setText(model);
        if (!with_caret)
            return;
        int start = units(model, box_.SelStart);
        if (box_.SelLength > 0)
            setSelection(start, units(model, box_.SelStart + box_.SelLength) - start);
        else
            setCursorPosition(start);
    }

    forms::TextBox& box_;
};

// A check box or option button that takes clicks over its whole box, caption and blank included.
template <class Button>
class BoxButton : public Button {
public:

    // Its box is filled with its back colour, like a frame's.
    explicit BoxButton(QWidget* parent) : Button(parent) { this->setBackgroundRole(QPalette::Window); }

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// A drop-down list: the chosen item in a field of the list's colour, with its button.
class ListView : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QRect field = rect();
        qDrawShadePanel(&p, field, palette(), true, 1, &palette().brush(QPalette::Base));
        int side = field.height() - 4;
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = QRect(field.right() - 1 - side, 2, side, side);
        button.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &p, this);
        QStyleOption arrow = button;
        arrow.rect = button.rect.adjusted(side / 4, side / 4, -side / 4, -side / 4);
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);

        QRect text = QRect(3, 3, button.rect.left() - 5, field.height() - 6);
        QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        if (hasFocus() && currentIndex() >= 0) {
            p.fillRect(text, palette().color(group, QPalette::Highlight));
            p.setPen(palette().color(group, QPalette::HighlightedText));
        } else {
            p.setPen(palette().color(group, QPalette::Text));
        }
        p.drawText(text.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, currentText());
    }
};

// A frame caption that heads columns: two runs of words or more separated by
// long runs of blanks (three or more), as many as the boxes of the frame's
// first row of controls. The frame shows each run as the head of a column,
// centred over its box, wrapped within its column, at a readable size, inside
// the frame; the frame takes the height its heads need. The caption itself
// stays the frame's text.
struct ColumnHeads {
    QStringList heads;
    std::vector<QRect> columns; // in the frame's coordinates, down to the boxes' top
    QFont font;
    int room = 0; // pixels the frame's controls move down (and the frame grows) for the heads
};

// The runs of a caption that heads columns; none for any other caption. A run
// in parentheses remarks on the run before it: "conversion de forces    (entrez
// une valeur négative ...)" is a caption and its remark, not two heads.
QStringList column_runs(const QString& caption)
{
    static const QRegularExpression long_blanks(" {3,}");
    QStringList runs = caption.trimmed().split(long_blanks, Qt::SkipEmptyParts);
    if (runs.size() < 2 || std::any_of(runs.begin() + 1, runs.end(), [](const QString& run) {
            return run.startsWith('(');
        }))
        return {};
    return runs;
}

// A head on two lines, its last parenthesis (its unit) on the second:
// "volume Sphère(unité cubes)" becomes "volume Sphère" over "(unité cubes)".
QString unit_on_second_line(const QString& run)
{
    const qsizetype open = run.lastIndexOf('(');
    if (open <= 0)
        return run;
    return run.left(open).trimmed() + '\n' + run.mid(open);
}

// Room between the frame's top and the heads, and between the heads and the boxes.
constexpr int kHeadTop = 6;
constexpr int kHeadGap = 3;
// The smallest size the heads are drawn at: the form's ordinary text size.
const double kReadableHeadSize = forms::Font{}.size;

// The heads of a frame whose controls have these boxes (before any room is
// made), the frame being `width` wide and free to grow by `free_below`.
ColumnHeads lay_out_heads(const QString& caption, std::vector<QRect> boxes, const QFont& frame_font, int width,
                          int free_below)
{
    ColumnHeads out;
    QStringList runs = column_runs(caption);
    if (runs.isEmpty() || boxes.empty())
        return out;
    const int top = std::min_element(boxes.begin(), boxes.end(), [](const QRect& a, const QRect& b) {
                        return a.top() < b.top();
                    })->top();
    std::erase_if(boxes, [top](const QRect& box) { return box.top() != top; });
    if (boxes.size() != static_cast<std::size_t>(runs.size()))
        return out;
    std::sort(boxes.begin(), boxes.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    out.font = frame_font;
    if (out.font.pointSizeF() < kReadableHeadSize)
        out.font.setPointSizeF(kReadableHeadSize);
    const QFontMetrics metrics(out.font);
    // Each column reaches halfway to its neighbours' boxes, and as far beyond
    // its box at either end of the row (within the frame's border).
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QRect& box = boxes[i];
        int reach = i + 1 < boxes.size() ? (boxes[i + 1].left() - box.right()) / 2
                                         : i > 0 ? (box.left() - boxes[i - 1].right()) / 2 : 0;
        int left = i > 0 ? (boxes[i - 1].right() + box.left() + 1) / 2 : std::max(3, box.left() - reach);
        int right = i + 1 < boxes.size() ? (box.right() + boxes[i + 1].left()) / 2
                                         : std::min(width - 4, box.right() + reach);
        out.columns.emplace_back(left, kHeadTop, right - left + 1, 0);
    }
    // Heads that do not all fit their columns on one line put their units on
    // a second line, all alike, so that they line up; any still too wide wrap.
    bool one_line = true;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        one_line = one_line && metrics.horizontalAdvance(runs[qsizetype(i)]) <= out.columns[i].width();
    int height = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        out.heads << (one_line ? runs[qsizetype(i)] : unit_on_second_line(runs[qsizetype(i)]));
        height = std::max(height, metrics.boundingRect(QRect(0, 0, out.columns[i].width(), 1 << 16),
                                                       Qt::AlignHCenter | Qt::TextWordWrap, out.heads.back())
                                      .height());
    }
    out.room = std::clamp(kHeadTop + height + kHeadGap - top, 0, std::max(0, free_below));
    for (QRect& column : out.columns)
        column.setBottom(top + out.room - kHeadGap);
    return out;
}

// A frame: its colour, an etched border and the caption over the border's top,
// or a caption that heads columns drawn as heads over their boxes.
class FrameView : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    const ColumnHeads& heads() const { return heads_; }
    void set_heads(ColumnHeads heads)
    {
        heads_ = std::move(heads);
        update();
    }
    // Pixels the frame grows by for a frame in it whose heads take room beyond its bottom.
    int growth() const { return growth_; }
    void set_growth(int growth) { growth_ = growth; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QFontMetrics metrics(font());
        const bool heads = !heads_.heads.isEmpty();
        QRect border = rect().adjusted(0, heads ? 0 : metrics.height() / 2, -1, -1);
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(border.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(border.adjusted(1, 1, 0, 0));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        if (heads) {
            p.setFont(heads_.font);
            for (qsizetype i = 0; i < heads_.heads.size(); ++i)
                p.drawText(heads_.columns[size_t(i)], Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                           heads_.heads[i]);
            return;
        }
        if (title().isEmpty())
            return;
        QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        p.fillRect(caption, palette().color(QPalette::Window));
        p.drawText(caption, Qt::AlignCenter, title());
    }

private:
    ColumnHeads heads_;
    int growth_ = 0;
};

// A line drawn between two points of its container.
class LineView : public QWidget {
public:
    LineView(forms::Line& line, QWidget* parent) : QWidget(parent), line_(line)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    // The box around the line, with room for its width.
    QRect bounds(int y_offset) const
    {
        int pad = std::max(1, line_.BorderWidth);
        QRect r = QRect(QPoint(pixels(line_.X1), pixels(line_.Y1) + y_offset),
                        QPoint(pixels(line_.X2), pixels(line_.Y2) + y_offset))
                      .normalized();
        return r.adjusted(-pad, -pad, pad, pad);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(colour(line_.BorderColor), std::max(1, line_.BorderWidth)));
        QPoint origin = geometry().topLeft();
        int dy = y_offset();
        p.drawLine(QPoint(pixels(line_.X1), pixels(line_.Y1) + dy) - origin,
                   QPoint(pixels(line_.X2), pixels(line_.Y2) + dy) - origin);
    }

private:
    int y_offset() const { return geometry().top() - bounds(0).top(); }

    forms::Line& line_;
};

// The status bar: its panels side by side, the date and time ones kept current.
class StatusBarView : public QWidget {
public:
    StatusBarView(forms::StatusBar& bar, QWidget* parent) : QWidget(parent), bar_(bar), clock_(this)
    {
        setAutoFillBackground(true);
        connect(&clock_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        clock_.start(1000);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        int x = 0;
        for (const forms::StatusBar::Panel& panel : bar_.Panels) {
            QRect r(x, 2, pixels(panel.width), height() - 2);
            x = r.right() + 1;
            if (r.width() <= 2)
                continue;
            r.adjust(1, 0, -1, 0);
            qDrawShadePanel(&p, r, palette(), true, 1);
            QRect inner = r.adjusted(3, 1, -3, -1);
            p.save();
            p.setClipRect(inner);
            QPixmap picture(picture_path(panel.picture));
            if (!picture.isNull()) {
                p.drawPixmap(inner.left(), inner.top() + (inner.height() - picture.height()) / 2, picture);
                inner.setLeft(inner.left() + picture.width() + 3);
            }
            p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text(panel));
            p.restore();
        }
    }

private:
    static QString text(const forms::StatusBar::Panel& panel)
    {
        switch (panel.style) {
        case forms::StatusBar::Style::Date: return QDate::currentDate().toString("dd.MM.yyyy");
        case forms::StatusBar::Style::Time: return QTime::currentTime().toString("hh:mm");
        default: return qt(panel.text);
        }
    }

    forms::StatusBar& bar_;
    QTimer clock_;
};

// A page of a tab control: raised, its left edge light, its right and bottom
// edges dark (its top edge is the strip's foot, open under the selected tab).
class PageView : public QWidget {
public:
    PageView() { setAutoFillBackground(true); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Shadow));
        p.drawLine(r.topRight(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.topRight() + QPoint(-1, 0), r.bottomRight() + QPoint(-1, -1));
        p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    }
};

// The tab control: its strip of tabs over one page per tab.
class TabView : public QWidget {
public:
    TabView(forms::TabControl& tabs, QWidget* parent)
        : QWidget(parent), strip_(new TabStrip(tabs, this)), pages_(new QStackedWidget(this))
    {
        for (size_t i = 0; i < tabs.TabCaption.size(); ++i)
            pages_->addWidget(new PageView);
    }

    TabStrip* strip() const { return strip_; }
    QStackedWidget* pages() const { return pages_; }
    int strip_height() const { return strip_->rows() * row_height(); }
    int row_height() const { return strip_->tab_rect(0).height(); }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        int h = strip_height();
        strip_->setGeometry(0, 0, width(), h);
        pages_->setGeometry(0, h, width(), height() - h);
    }

private:
    TabStrip* strip_;
    QStackedWidget* pages_;
};

} // namespace

// ---- TabStrip ----

TabStrip::TabStrip(forms::TabControl& tabs, QWidget* parent) : QWidget(parent), tabs_(tabs)
{
    // Like the tab control it draws, the strip takes the focus when clicked.
    setFocusPolicy(Qt::ClickFocus);
}

int TabStrip::rows() const
{
    int per_row = std::max(1, tabs_.TabsPerRow);
    int count = static_cast<int>(tabs_.TabCaption.size());
    return std::max(1, (count + per_row - 1) / per_row);
}

int TabStrip::row_height() const
{
    return tabs_.TabHeight > 0 ? pixels(tabs_.TabHeight) : 2 * fontMetrics().height();
}

int TabStrip::shown_row(int row) const
{
    int per_row = std::max(1, tabs_.TabsPerRow);
    int count = static_cast<int>(tabs_.TabCaption.size());
    int selected = tabs_.Tab.get();
    if (selected < 0 || selected >= count)
        return row;
    int n = rows();
    return (row - selected / per_row - 1 + 2 * n) % n;
}

namespace {

// The width a caption needs on at most two lines, broken at a blank.
int two_line_width(const QFontMetrics& metrics, const QString& caption)
{
    const QStringList words = caption.split(' ', Qt::SkipEmptyParts);
    int best = metrics.horizontalAdvance(caption);
    for (qsizetype k = 1; k < words.size(); ++k)
        best = std::min(best, std::max(metrics.horizontalAdvance(words.mid(0, k).join(' ')),
                                       metrics.horizontalAdvance(words.mid(k).join(' '))));
    return best;
}

// Room between a tab's edge and its caption.
constexpr int kTabPadding = 6;

} // namespace

std::vector<int> TabStrip::edges(int row) const
{
    int per_row = std::max(1, tabs_.TabsPerRow);
    int count = static_cast<int>(tabs_.TabCaption.size());
    int first = row * per_row, last = std::min(count, first + per_row);
    // Each tab's need, then the rest of the row shared equally; a row too
    // narrow for its needs shares its width in their proportion.
    std::vector<int> need;
    long long total = 0;
    for (int i = first; i < last; ++i) {
        need.push_back(this->need(i));
        total += need.back();
    }
    const int n = static_cast<int>(need.size());
    std::vector<int> out{0};
    long long before = 0;
    for (int k = 0; k < n; ++k) {
        before += need[size_t(k)];
        out.push_back(total <= width() ? static_cast<int>(before + (width() - total) * (k + 1) / n)
                                       : static_cast<int>(width() * before / std::max(1LL, total)));
    }
    return out;
}

int TabStrip::need(int tab) const
{
    if (needs_.size() != tabs_.TabCaption.size()) {
        needs_.clear();
        for (const std::string& caption : tabs_.TabCaption)
            needs_.push_back(two_line_width(fontMetrics(), qt(caption)) + 2 * kTabPadding);
    }
    return needs_[size_t(tab)];
}

void TabStrip::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange)
        needs_.clear();
    QWidget::changeEvent(e);
}

QRect TabStrip::tab_rect(int tab) const
{
    int per_row = std::max(1, tabs_.TabsPerRow);
    int row = tab / per_row, column = tab % per_row;
    std::vector<int> x = edges(row);
    if (column + 1 >= static_cast<int>(x.size()))
        return {};
    return QRect(x[size_t(column)], shown_row(row) * row_height(), x[size_t(column) + 1] - x[size_t(column)],
                 row_height());
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor face = palette().color(QPalette::Window);
    const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark),
                 shadow = palette().color(QPalette::Shadow);
    const int count = static_cast<int>(tabs_.TabCaption.size());
    const int selected = tabs_.Tab.get();
    // The page's top edge runs along the strip's foot, closing the other tabs
    // off from the page; the selected tab opens it.
    p.setPen(dark);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);

    auto draw_tab = [&](int i) {
        const bool current = i == selected;
        // A tab: its face, light left and top edges with rounded corners, dark
        // right edge. The selected one stands 2 pixels wider on each side and
        // taller, reaching into its page.
        QRect r = tab_rect(i).adjusted(0, 2, -1, -1);
        if (current)
            r.adjust(-2, -2, 2, 1);
        r &= rect();
        p.fillRect(r.adjusted(1, 1, -1, 0), current ? face : face.darker(112));
        p.setPen(light);
        p.drawLine(r.left(), r.top() + 2, r.left(), r.bottom());
        p.drawPoint(r.left() + 1, r.top() + 1);
        p.drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
        p.setPen(shadow);
        p.drawPoint(r.right() - 1, r.top() + 1);
        p.drawLine(r.right(), r.top() + 2, r.right(), r.bottom());
        p.setPen(dark);
        p.drawLine(r.right() - 1, r.top() + 2, r.right() - 1, r.bottom());
        if (current) {
            // Joined to its page: the page's colour runs on under the tab.
            p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 3, height() - r.bottom()), face);
            p.setPen(light);
            p.drawLine(r.left(), r.bottom(), r.left(), height() - 1);
        }
        p.setPen(palette().color(QPalette::WindowText));
        QRect text = r.adjusted(kTabPadding - 2, 2, -(kTabPadding - 2), 0);
        p.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, qt(tabs_.TabCaption[size_t(i)]));
        if (current && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = r.adjusted(3, 3, -3, -2);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    };
    for (int i = 0; i < count; ++i)
        if (i != selected)
            draw_tab(i);
    if (selected >= 0 && selected < count)
        draw_tab(selected); // last: it overlaps its neighbours
}

void TabStrip::mousePressEvent(QMouseEvent* e)
{
    for (int i = 0; i < static_cast<int>(tabs_.TabCaption.size()); ++i) {
        if (tab_rect(i).contains(e->position().toPoint())) {
            tabs_.Tab = i;
            return;
        }
    }
}

void TabStrip::keyPressEvent(QKeyEvent* e)
{
    int count = static_cast<int>(tabs_.TabCaption.size());
    int step = e->key() == Qt::Key_Right ? 1 : e->key() == Qt::Key_Left ? -1 : 0;
    if (step == 0 || e->modifiers() != Qt::NoModifier)
        return QWidget::keyPressEvent(e);
    int next = tabs_.Tab.get() + step;
    if (next >= 0 && next < count)
        tabs_.Tab = next;
}

// ---- MessageBoxes ----

std::int16_t MessageBoxes::show(const std::string& prompt, int, const std::string& title)
{
    QMessageBox box(QMessageBox::NoIcon, qt(title), qt(prompt), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setPalette(parent_->palette()); // a window of its own: it takes the form's colours
    box.exec();
    return 1; // OK, the one button
}

// ---- FormView ----

FormView::FormView(forms::Form& form, QWidget* parent) : QWidget(parent), form_(form), messages_(this)
{
    resize(pixels(form.ClientWidth), pixels(form.ClientHeight));
    setPalette(screen_palette());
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
    case forms::Kind::Label: {
        auto* w = new QLabel(parent);
        w->setTextFormat(Qt::PlainText);
        return w;
    }
    case forms::Kind::Frame:
        return new FrameView(parent);
    case forms::Kind::Image: {
        auto* w = new QLabel(parent);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return w;
    }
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
    // In a frame whose caption heads columns, under the heads.
    if (c.container() && c.container()->kind() == forms::Kind::Frame)
        if (auto* frame = static_cast<FrameView*>(widget(*c.container())))
            y_offset += frame->heads().room;
    if (c.kind() == forms::Kind::Line) {
        w->setGeometry(static_cast<LineView*>(w)->bounds(y_offset));
    } else if (c.kind() == forms::Kind::StatusBar) {
        // The status bar lies along the bottom of the window.
        int h = c.Height > 0 ? pixels(c.Height) : w->fontMetrics().height() + 8;
        w->setGeometry(0, height() - h, width(), h);
    } else {
        // A frame grows by its heads' room and by what its controls' growth takes.
        auto* frame = c.kind() == forms::Kind::Frame ? static_cast<FrameView*>(w) : nullptr;
        int grown = frame ? frame->heads().room + frame->growth() : 0;
        w->setGeometry(pixels(c.Left), pixels(c.Top) + y_offset, pixels(c.Width), pixels(c.Height) + grown);
    }
}

std::vector<FormView::Head> FormView::column_heads(const forms::Control& frame) const
{
    std::vector<Head> out;
    auto* view = frame.kind() == forms::Kind::Frame ? static_cast<FrameView*>(widget(frame)) : nullptr;
    if (!view)
        return out;
    const ColumnHeads& heads = view->heads();
    const QFontMetrics metrics(heads.font);
    for (qsizetype i = 0; i < heads.heads.size(); ++i) {
        const QRect& column = heads.columns[size_t(i)];
        out.push_back({heads.heads[i], heads.font,
                       metrics.boundingRect(column, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                                            heads.heads[i])});
    }
    return out;
}

int FormView::gap_under(const forms::Control& c) const
{
    const forms::Control* container = c.container();
    return std::max(0, pixels(container ? container->Height.get() : form_.ClientHeight) - pixels(c.Top + c.Height));
}

namespace {

// What a frame growing may take of a gap under it: all but the last 6 pixels.
int slack(int gap)
{
    return std::max(0, gap - 6);
}

} // namespace

int FormView::free_below(const forms::Control& c) const
{
    const int bottom = pixels(c.Top + c.Height);
    int free = slack(gap_under(c));
    if (c.container() && c.container()->kind() == forms::Kind::Frame)
        free += free_below(*c.container());
    for (const forms::Control* s : form_.controls())
        if (s != &c && s->container() == c.container() && s->tab() == c.tab() && s->kind() != forms::Kind::Timer &&
            s->kind() != forms::Kind::Line && s->Top >= c.Top + c.Height && s->Left < c.Left + c.Width &&
            c.Left < s->Left + s->Width)
            free = std::min(free, slack(pixels(s->Top) - bottom));
    return free;
}

void FormView::follow_heads(const forms::Control& frame)
{
    auto followed = std::find(heading_frames_.begin(), heading_frames_.end(), &frame);
    const bool runs = !column_runs(qt(static_cast<const forms::Frame&>(frame).Caption)).isEmpty();
    auto* view = static_cast<FrameView*>(widget(frame));
    if (runs && followed == heading_frames_.end())
        heading_frames_.push_back(&frame);
    else if (!runs && followed != heading_frames_.end())
        heading_frames_.erase(followed);
    else if (!runs && (!view || (view->heads().heads.isEmpty() && view->growth() == 0)))
        return; // a plain caption, as it was
    arrange_heads();
}

void FormView::arrange_heads()
{
    // What every frame has now: its heads' room and its growth.
    std::map<const forms::Control*, std::pair<int, int>> before;
    for (forms::Control* c : form_.controls())
        if (c->kind() == forms::Kind::Frame)
            if (auto* view = static_cast<FrameView*>(widget(*c)))
                before[c] = {view->heads().room, view->growth()};
    // The heads of each frame that may have some, as much room as there is
    // under it; the frames holding it grow by what goes beyond their bottoms.
    std::map<const forms::Control*, int> growth;
    for (forms::Control* c : form_.controls())
        if (c->kind() == forms::Kind::Frame)
            if (auto* view = static_cast<FrameView*>(widget(*c)))
                view->set_heads({});
    for (const forms::Control* frame : heading_frames_) {
        auto* view = static_cast<FrameView*>(widget(*frame));
        if (!view)
            continue;
        std::vector<QRect> boxes;
        for (const forms::Control* c : form_.controls())
            if (c->container() == frame && c->kind() != forms::Kind::Timer && c->kind() != forms::Kind::Line)
                boxes.emplace_back(pixels(c->Left), pixels(c->Top), pixels(c->Width), pixels(c->Height));
        view->set_heads(lay_out_heads(qt(static_cast<const forms::Frame&>(*frame).Caption), std::move(boxes),
                                      view->font(), pixels(frame->Width), free_below(*frame)));
        int need = view->heads().room - slack(gap_under(*frame));
        for (const forms::Control* c = frame->container(); need > 0 && c && c->kind() == forms::Kind::Frame;
             c = c->container()) {
            growth[c] = std::max(growth[c], need);
            need -= slack(gap_under(*c));
        }
    }
    // Frames whose room or growth changed are placed anew, with their controls.
    for (auto& [frame, was] : before) {
        auto* view = static_cast<FrameView*>(widget(*frame));
        view->set_growth(growth.count(frame) ? growth[frame] : 0);
        if (std::pair(view->heads().room, view->growth()) == was)
            continue;
        place(const_cast<forms::Control&>(*frame));
        for (forms::Control* c : form_.controls())
            if (c->container() == frame)
                place(*c);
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
    place(c);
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
        l->setAlignment(alignment(label.Alignment) | Qt::AlignTop);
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
            static_cast<QLabel*>(w)->setPixmap(QPixmap(picture_path(image.Picture))); // clipped by its box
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
    // A frame whose caption heads columns follows its boxes and the controls around it.
    if (c.kind() != forms::Kind::Frame &&
        std::any_of(heading_frames_.begin(), heading_frames_.end(), [&c](const forms::Control* frame) {
            return frame == c.container() || frame->container() == c.container();
        }))
        arrange_heads();
    w->setVisible(c.Visible);
    if (form_.focused() == &c && QApplication::focusWidget() != w)
        w->setFocus(Qt::OtherFocusReason);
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
