#pragma once

#include "plot.h"

#include <QFrame>

// The white plot box. It keeps the last drawing and paints it, scaled from twips, whenever the
// window needs it, so a covered and uncovered plot is still there.
class PlotSurface : public QFrame
{
    Q_OBJECT
public:
    explicit PlotSurface(QWidget *parent);

    void setDrawing(const PlotDrawing &drawing);
    const PlotDrawing &drawing() const { return current; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PlotDrawing current;
};
