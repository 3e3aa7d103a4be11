#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>

class QApplication;
class QLabel;
class QLineEdit;
class QWidget;

// How the benches' colour-scheme entries and fonts map onto this desktop.
namespace look {

// Colour-scheme entries of the classic light scheme: 1 desktop, 5 window background, 7 menu
// text, 8 window text, 10 active window border, 17 grey (disabled) text; and those the windows'
// palette is built from besides: 13 selection, 14 selected text, 15 button face, 16 button
// shadow, 18 button text, 20 button highlight, 21 dark shadow, 22 light edge, 23 tooltip text,
// 24 tooltip background.
QColor scheme(int entry);

// The benches' own colours: every role of every group taken from the scheme above, so that a
// window that draws its own background also draws its own texts, whatever the desktop's colours
// are; tooltips black on pale yellow.
QPalette palette();

// Gives one of the benches' own windows (a bench, a start-up window, help, about) the same look
// whatever the desktop sets on the application: these colours and the windows' text face, each
// whole (every role, every attribute), so that no palette or font the desktop gives a class of
// controls reaches the window's; and Fusion, the style the layouts were fitted under, on the
// window and on every control in it, those made later as they are first polished. The tooltips
// its controls show take the same colours and style. The message boxes, the file dialog and the
// pop-up menus are windows of their own and keep the desktop's colours, style and fonts. A window
// calls it before it fills itself with controls and measures them.
void giveOwnLook(QWidget *window, const QPalette &colours = palette());

// Keeps the application free of a style sheet, now and whenever one is set later (a platform
// theme sets the desktop's after start-up, and again when its settings change). A widget cannot
// opt out of an application style sheet: it changes how palettes and fonts reach the controls and
// how frames draw, which a window of the benches' own must not follow; the windows that follow
// the desktop lose the sheet with it.
void keepStyleSheetsOff(QApplication &app);

// The display face: "Century Gothic" where it exists, else a geometric sans of the same kind
// with Cyrillic, else the default sans. Every attribute of the benches' faces is set, so that
// none comes from the desktop's font.
QFont gothic(qreal pointSize, bool bold = true);

// "MS Sans Serif": the same face, or one of its width (Liberation Sans), else the default sans.
QFont sans(qreal pointSize);

// The windows' own text, where no font is given: the default sans at the size the layouts were
// measured with, so that labels sized to their text fit beside their boxes.
QFont windowText();

// Texts a display can show, for fitWidest: a pattern with each digit in turn in place of its
// '#' ("#.#" gives "0.0" to "9.9"), and the temperatures in steps of 5 from 20 degrees up to the
// hottest.
QStringList eachDigit(const QString &pattern);
QStringList temperaturesUpTo(int hottest);

// A display's font at the largest size, down from its own in quarter points, at which each of
// the widest texts it can ever hold fits its box whole: with a wider face than the one it was
// laid out for, a reading would otherwise lose its first digits. A face that fits keeps its size.
void fitWidest(QLabel *label, const QStringList &widest);
// The same for a right-aligned line edit, which draws its text inside margins of its own.
void fitWidest(QLineEdit *edit, const QStringList &widest);

} // namespace look
