#pragma once

class QApplication;

// What both programs set on their application before the first window:
// - Qt's own translation for the system locale, so the standard buttons and the file dialog
//   speak the student's language (the benches' own texts are Russian as written);
// - no quitting when a last window closes: a bench ends only through its end action, and the
//   borderless bench window, a tool window, does not count as one, so closing the help window
//   would otherwise end the program.
void setUpApplication(QApplication &app);
