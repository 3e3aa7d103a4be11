#pragma once

#include <QLocale>

class QApplication;

// What both programs set on their application before the first window:
// - Qt's own translation for the locale, so the standard buttons and the file dialog speak the
//   student's language (the benches' own texts are Russian as written);
// - left to right in every language: a bench is a picture of a set-up, and a right-to-left
//   translation would otherwise mirror its menus and its grid;
// - no quitting when a last window closes: a bench ends only through its end action, and the
//   borderless bench window, a tool window, does not count as one, so closing the help window
//   would otherwise end the program;
// - no style sheet, now or when the desktop sets one later, so that the benches' own windows
//   draw as they were laid out (look::keepStyleSheetsOff).
void setUpApplication(QApplication &app, const QLocale &locale = QLocale::system());
