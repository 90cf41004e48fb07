// The real window of a form: a QWidget that mirrors any forms::Form.
//
// Every control of the form becomes a widget at its place (twips in pixels of
// the screen) inside its container, in the screen's colours. The widgets show
// what the model holds and nothing else: a user's action goes to the model
// through the control's user-action methods (typing runs KeyPress, the
// insertion, then Change), and the model tells the view what changed through
// forms::Observer. Updates from the model never travel back to it.
//
// Controls on the tab control are placed relative to the tab control's top-left
// corner, its strip of tabs included; each tab's page starts under the strip.
#pragma once

#include "forms/forms.h"
#include "forms/qt/control.h"
#include "forms/qt/messageboxes.h"
#include "forms/qt/tabstrip.h"
#include "forms/qt/values.h"

#include <QWidget>

#include <map>
#include <set>
#include <vector>

namespace view {

class FormView : public QWidget, private forms::Observer {
public:
    // Builds the window for `form` (which must outlive it), becomes its observer
    // and shows its messages in modal boxes.
    explicit FormView(forms::Form& form, QWidget* parent = nullptr);
    ~FormView() override;

    forms::Form& form() const { return form_; }
    QWidget* widget(const forms::Control& control) const;

    // The column heads a frame shows (see FrameView): each head's text, font
    // and the box its text takes in the frame; none for a plain caption.
    struct Head {
        QString text;
        QFont font;
        QRect box;
    };
    std::vector<Head> column_heads(const forms::Control& frame) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void control_changed(forms::Control& control) override;
    void form_changed(forms::Form& form) override;

    // Makes the control's widget (a timer's QTimer) in its container.
    void create(forms::Control& control);
    QWidget* container_widget(const forms::Control& control) const;
    void place(forms::Control& control);
    // Frames that declare heads over their boxes (see FrameView and heads.h,
    // where these members are defined): follow_heads notes whether a frame
    // declares some, then arranges them all; moves_heads tells whether a
    // control's change may move them: a control of such a frame or beside it
    // that moved or changed its size (its text or colour moves nothing);
    // arrange_heads lays out the heads of every such frame, the room each
    // takes under it and the growth of the frames holding it, and places anew
    // the frames that changed, with their controls.
    void follow_heads(const forms::Control& frame);
    bool moves_heads(const forms::Control& control);
    void arrange_heads();
    // Pixels between a control's bottom and its container's; free_below, the
    // pixels it may grow by: those gaps less 6 pixels kept, its containers'
    // own growth, up to a control under it.
    int gap_under(const forms::Control& control) const;
    int free_below(const forms::Control& control) const;
    void sync(forms::Control& control);
    void focus_in(QWidget* widget, Qt::FocusReason reason);
    // A text box that the program, not the user, hands the focus to (the
    // model moves the focus there, or a message box gives it back once the
    // action that showed it is done) has its whole text selected: what the
    // user types next is the new value, whatever the box showed.
    void hand_over(forms::Control& control);
    void message_closed();
    // Ctrl+Tab or Ctrl+Page Down (+1), Ctrl+Shift+Tab or Ctrl+Page Up (-1):
    // the next or previous tab of the tab control around `from` (else the
    // form's first), wrapping round. The control left loses the focus as on a
    // click on the tab, and the new page's first control takes it.
    bool step_tab(const QKeyEvent& key, QWidget* from);

    forms::Form& form_;
    MessageBoxes messages_;
    std::map<const forms::Control*, ControlView*> views_; // every control's
    std::map<const forms::Control*, QWidget*> widgets_;   // those that are widgets
    std::map<const QObject*, forms::Control*> controls_;
    std::set<forms::Control*> pending_;                 // changed while the window was hidden
    std::vector<const forms::Control*> heading_frames_; // frames that declare heads
    std::map<const forms::Control*, QRect> boxes_;      // their controls' boxes (twips) when last arranged
    bool tab_key_ = false;                              // the user pressed Tab: the next focus move is theirs
};

} // namespace view
