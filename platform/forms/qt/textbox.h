// A text box. Every edit goes to the model; the text shown is the model's.
#pragma once

#include "forms/forms.h"
#include "forms/qt/control.h"

#include <QLineEdit>

namespace view {

class TextBoxView : public QLineEdit, public ControlView {
public:
    TextBoxView(forms::TextBox& box, QWidget* parent);

    // Shows the model's colours, text, lock and alignment (and its caret when its text changed).
    void sync() override;
    // Selects the whole text, in the model and on the screen.
    void select_whole();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    // The edit menu of a text box (in the window's language), its edits made by the model.
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void paste_text(QString text);
    void cut_selection();
    // The model acts on the widget's selection; the widget then shows the outcome.
    template <class F>
    void act(F action);
    void show_model(bool with_caret);

    forms::TextBox& box_;
};

} // namespace view
