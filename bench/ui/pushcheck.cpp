/*
 * Paints a checkable button as a plain face with a one-pixel bevel, computing its look at each
 * paint from the checked, pressed and focus states, while QAbstractButton does the toggling and
 * signalling.
 */
#include "pushcheck.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyle>

PushCheck::PushCheck(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
}

QSize PushCheck::sizeHint() const
{
    return {17, 21};
}

void PushCheck::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    // isDown() sinks the bevel during the press, before the release toggles the state; pressing a
    // button already set changes nothing visible until then.
    const bool down = isChecked() || isDown();
    painter.fillRect(r, palette().color(QPalette::Button));

    // A raised bevel while up, a sunken one while pressed or set.
    const QColor light(0xF0, 0xF0, 0xF0);
    const QColor dark(0x40, 0x40, 0x40);
    const QColor topLeft = down ? dark : light;
    const QColor bottomRight = down ? light : dark;
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so the shared top-right and bottom-left corner pixels take this colour.
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = r.adjusted(3, 3, -3, -3);
        option.backgroundColor = palette().color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
