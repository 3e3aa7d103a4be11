#pragma once

class QWidget;

// How a window of ours is brought in front of the others, on the platform the program runs on.
enum class FrontWay {
    Raise, // raised and activated, as X11 and most platforms allow
    Remap, // hidden and shown again: a Wayland compositor ignores a client's raise and, without
           // the activation protocol, its activation too, but it puts a newly mapped window on
           // top and gives it the focus
};

FrontWay platformFrontWay();

// Shows a window of ours in front of the others, with the focus. The active window is already
// there and is left alone.
void bringToFront(QWidget *window, FrontWay way = platformFrontWay());
