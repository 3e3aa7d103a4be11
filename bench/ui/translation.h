#pragma once

class QCoreApplication;

// Loads Qt's own translation for the system locale, so the standard buttons and the file
// dialog speak the student's language. The benches' own texts are Russian as written.
void installQtTranslation(QCoreApplication &app);
