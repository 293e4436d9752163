#pragma once
// A caption followed by leader dots up to the figure beside it ("Liczba
// rat......"). The words always show whole; the dots fill the width the
// layout gives and stop, whole dots only, where it ends. The size hint is
// the words alone, so no window grows for the dots; the text is the whole
// caption, the accessible name the words alone (a screen reader reads no
// dots).
#include <QLabel>

namespace ui {

class LeaderLabel : public QLabel {
public:
    explicit LeaderLabel(const QString& caption, QWidget* parent = nullptr);

    // The caption without its leader dots.
    QString words() const;
    // What is drawn at the present width: the words and as many of the
    // caption's dots as fit.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QSize hint_; // invalid until asked for, and after a font or style change
};

} // namespace ui
