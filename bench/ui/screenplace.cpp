#include "screenplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// One axis: the start moved back by what sticks out at the end, but never before the area.
int fitted(int start, int length, int areaStart, int areaLength)
{
    const int overhang = start + length - (areaStart + areaLength);
    if (overhang > 0)
        start -= overhang;
    return std::max(start, areaStart);
}

} // namespace

QPoint topLeftOnScreen(const QRect &frame, const QRect &available)
{
    return {fitted(frame.x(), frame.width(), available.x(), available.width()),
            fitted(frame.y(), frame.height(), available.y(), available.height())};
}

void keepOnScreen(QWidget *window)
{
    const QRect frame = window->frameGeometry();
    QScreen *screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QPoint topLeft = topLeftOnScreen(frame, screen->availableGeometry());
    if (topLeft != frame.topLeft())
        window->move(topLeft); // a window's position is its frame's
}
