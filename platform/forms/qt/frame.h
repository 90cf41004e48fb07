// A frame: its colour, an etched border and the caption over the border's top
// (on more lines when it is too long for it), or the heads it declares drawn
// over their boxes.
#pragma once

#include "forms/forms.h"
#include "forms/qt/control.h"
#include "forms/qt/heads.h"

#include <QGroupBox>

namespace view {

class FrameView : public QGroupBox, public ControlView {
public:
    FrameView(forms::Frame& frame, QWidget* parent);

    void sync() override;
    // A frame grows by its heads' room and by what its controls' growth takes.
    QRect shown_box(const QRect& box) const override;

    const ColumnHeads& heads() const { return heads_; }
    void set_heads(ColumnHeads heads);
    // The lines the caption shows on: one while it fits over the top border;
    // else its last parenthesis (its remark) goes to a second line, and a
    // line still too long breaks between its words. The caption keeps its text.
    QStringList caption_lines() const;
    // Pixels the frame grows by for a frame in it whose heads take room beyond its bottom.
    int growth() const { return growth_; }
    void set_growth(int growth) { growth_ = growth; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    forms::Frame& frame_;
    ColumnHeads heads_;
    int growth_ = 0;
};

} // namespace view
