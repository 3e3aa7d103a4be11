/*
 * Shows the password window, handing it a factory for the bench window that shares its run state
 * and dialogs.
 */
#include "application.h"
#include "dialogs.h"
#include "passwordwindow.h"
#include "runstate.h"
#include "wireform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    TimeSeededRandom random;
    RunState run(WireForm::tableCapacity, random);
    QtDialogs dialogs;
    // The factory captures run and dialogs by reference, so both must outlive this window.
    PasswordWindow password(wirePasswordLayout(), run, dialogs,
                            [&] { return std::make_unique<WireForm>(run, dialogs); });
    password.show();
    return app.exec();
}
