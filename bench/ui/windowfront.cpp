#include "windowfront.h"

#include <QGuiApplication>
#include <QWidget>

FrontWay platformFrontWay()
{
    // "wayland", "wayland-egl" and the other Wayland plugins.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? FrontWay::Remap
                                                                                 : FrontWay::Raise;
}

void bringToFront(QWidget *window, FrontWay way)
{
    if (window->isVisible() && window->isActiveWindow())
        return;
    if (way == FrontWay::Remap) {
        // A hidden window is mapped anew by its show() alone.
        window->hide();
        window->show();
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}
