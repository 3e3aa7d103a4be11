/*
 * Keeps its own copy of one drawing in twips and repaints it in full from that copy, letting the
 * painter's transform convert to pixels.
 */
#include "plotsurface.h"

#include "twips.h"

#include <QPainter>

PlotSurface::PlotSurface(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFocusPolicy(Qt::TabFocus);
}

void PlotSurface::setDrawing(const PlotDrawing &drawing)
{
    current = drawing;
    update();
}

void PlotSurface::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The clip is set before the transform because contentsRect() is in widget pixels; it keeps
    // lines off the sunken frame.
    painter.setClipRect(contentsRect());
    painter.translate(contentsRect().topLeft());
    // With 15 twips to a pixel, a point at 1500 lands 100 pixels inside the frame.
    painter.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
    painter.setPen(QPen(Qt::black, twipsPerPixel)); // one pixel, in twips
    painter.setBrush(Qt::NoBrush);
    for (const QLine &line : current.lines)
        painter.drawLine(line);
    for (const QPoint &centre : current.circles)
        painter.drawEllipse(centre, PlotDrawing::radius, PlotDrawing::radius);
}
