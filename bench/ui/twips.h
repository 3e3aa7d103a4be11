#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Layouts are measured in twips; 15 of them make one logical pixel at 96 dpi, and Qt's
// high-DPI scaling maps logical pixels onto the screen. All geometry goes through here.
constexpr int twipsPerPixel = 15;

inline int tw(int twips)
{
    return qRound(twips / double(twipsPerPixel));
}

inline QPoint twPoint(int x, int y)
{
    return {tw(x), tw(y)};
}

inline QSize twSize(int width, int height)
{
    return {tw(width), tw(height)};
}

inline QRect twRect(int left, int top, int width, int height)
{
    return {twPoint(left, top), twSize(width, height)};
}
