#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window with a fixed place goes on a screen too small for that place: its frame's
// top-left corner moved just far enough for the frame to fit the available area; where the frame
// is larger than the area, its top-left corner stays in it. A window that fits keeps its place.
QPoint topLeftOnScreen(const QRect &frame, const QRect &available);

// Moves a shown window so, on the screen it is on.
void keepOnScreen(QWidget *window);
