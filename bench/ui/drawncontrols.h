#pragma once

#include <QColor>
#include <QWidget>

// The drawn parts of a window: lines and outlined shapes. They take no clicks and no focus, so
// whatever lies below them still does.

class LineControl : public QWidget
{
    Q_OBJECT
public:
    // From and to in twips of the container; the width in pixels.
    LineControl(QWidget *parent, int x1, int y1, int x2, int y2, int widthPx, const QColor &colour);

    QLine line() const { return {from, to}; } // in the container's pixels
    int lineWidth() const { return width; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint from;
    QPoint to;
    int width;
    QColor colour;
};

class ShapeControl : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Circle, RoundedRectangle };
    ShapeControl(QWidget *parent, Kind kind, int borderPx, const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind kind;
    int border;
    QColor colour;
};
