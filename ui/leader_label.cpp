/*
 * Paints a QLabel whose trailing dots shrink to the width it gets. words() strips the dots,
 * shownText() keeps as many as fit, and paintEvent draws that text through the style in place of
 * QLabel's own painting. The size hint is measured once on a throwaway label holding only the
 * words. It is cached in hint_ until a font or style change clears it.
 */
#include "ui/leader_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace ui {

LeaderLabel::LeaderLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setAccessibleName(words());
    // The extra width of its row goes to the dots, up to the figure.
    setSizePolicy(QSizePolicy::Expanding, sizePolicy().verticalPolicy());
}

QString LeaderLabel::words() const
{
    QString w = text();
    while (w.endsWith(u'.'))
        w.chop(1);
    return w;
}

QString LeaderLabel::shownText() const
{
    const QString w = words();
    const int room = contentsRect().width() - 2 * margin();
    const QFontMetrics fm = fontMetrics();
    // Starts from the caption's own count of trailing dots, 6 for "Liczba rat......". The loop
    // drops one dot at a time until the text fits the contents width less both margins, down to
    // none, so the words themselves are never shortened.
    int dots = int(text().size() - w.size());
    while (dots > 0 && fm.horizontalAdvance(w + QString(dots, u'.')) > room)
        --dots;
    return w + QString(dots, u'.');
}

QSize LeaderLabel::sizeHint() const
{
    // Exactly what a label of the words alone asks for.
    if (!hint_.isValid()) {
        QLabel words(this->words());
        words.setTextFormat(textFormat());
        words.setFont(font());
        words.setStyle(style());
        words.setFrameStyle(frameStyle());
        words.setMargin(margin());
        words.setIndent(indent());
        hint_ = words.sizeHint();
    }
    return hint_;
}

QSize LeaderLabel::minimumSizeHint() const { return sizeHint(); }

void LeaderLabel::changeEvent(QEvent* event)
{
    // Clearing the cache makes the next sizeHint measure again with the new font or style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        hint_ = QSize();
    QLabel::changeEvent(event);
}

void LeaderLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawFrame(&p);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&p, r, int(alignment()), palette(), isEnabled(), shownText(), foregroundRole());
}

} // namespace ui
