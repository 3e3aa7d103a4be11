/*
 * Paints straight lines and outlined shapes as transparent child widgets of a container. A line
 * derives its geometry from its end points when constructed. A shape instead fits its outline to
 * whatever size it is given.
 */
#include "drawncontrols.h"

#include "twips.h"

#include <QPainter>

#include <algorithm>

LineControl::LineControl(QWidget *parent, int x1, int y1, int x2, int y2, int widthPx,
                         const QColor &c)
    : QWidget(parent), from(twPoint(x1, y1)), to(twPoint(x2, y2)), width(widthPx), colour(c)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // The widget covers the line with its round ends.
    const int reach = (width + 1) / 2 + 1;
    // Normalizing accepts end points in either order. The margin holds the pen's thickness: a
    // width of 3 reaches 3 pixels beyond the line on each side.
    setGeometry(QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach));
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    // The end points are in the container's pixels, so the widget's own offset is taken off.
    painter.translate(-pos());
    painter.drawLine(QLineF(from, to));
}

ShapeControl::ShapeControl(QWidget *parent, Kind k, int borderPx, const QColor &c)
    : QWidget(parent), kind(k), border(borderPx), colour(c)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, border));
    painter.setBrush(Qt::NoBrush);
    // The pen straddles the outline, so without this its outer half would be clipped: a border of
    // 3 insets by 1.5.
    const qreal inset = border / 2.0;
    const QRectF inner = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (kind == Kind::Circle) {
        // A circle as large as the smaller side allows, centred.
        const qreal d = std::min(inner.width(), inner.height());
        painter.drawEllipse(QRectF(inner.center().x() - d / 2, inner.center().y() - d / 2, d, d));
    } else {
        const qreal r = std::min(inner.width(), inner.height()) / 4;
        painter.drawRoundedRect(inner, r, r);
    }
}
