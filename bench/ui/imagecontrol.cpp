/*
 * Draws an SVG picture stretched over the widget and turns a left press and release inside it into
 * clicked(). The constructor registers the picture resources before it creates a renderer, since a
 * resource path cannot be opened earlier. Without a path no renderer exists and nothing is
 * painted, not even the border, but clicks still work.
 */
#include "imagecontrol.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

// The pictures live in a static library; nothing would pull them in without this.
static void initPictures()
{
    // The static's initialiser runs once, however many controls are made.
    static const bool done = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    Q_UNUSED(done);
}

ImageControl::ImageControl(QWidget *parent, const QString &picture, bool withBorder)
    : QWidget(parent), path(picture), border(withBorder)
{
    initPictures();
    if (!path.isEmpty())
        renderer = new QSvgRenderer(path, this);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (!renderer)
        return;
    QPainter painter(this);
    renderer->render(&painter, QRectF(rect()));
    if (border) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the rectangle's size: at width 40 it would
        // fall on column 40, outside 0 to 39.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    // The release arrives here even after the pointer has been dragged off, so its position
    // decides whether it counts.
    const bool click = pressed && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint());
    pressed = false;
    if (click)
        Q_EMIT clicked();
}
