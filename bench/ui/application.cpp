#include "application.h"

#include "look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void setUpApplication(QApplication &app, const QLocale &locale)
{
    // Set explicitly, so the translation's own direction no longer applies.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    auto *translator = new QTranslator(&app);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    else
        delete translator;
    QApplication::setQuitOnLastWindowClosed(false);
    look::keepStyleSheetsOff(app);
    // The installed desktop entry carries the program's name: the desktop matches the windows
    // to it, and to its icon, by this.
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
}
