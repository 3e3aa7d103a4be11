/*
 * Sets up the application and shows the password window before any bench window exists.
 */
#include "application.h"
#include "dialogs.h"
#include "dielform.h"
#include "passwordwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    TimeSeededRandom random;
    DielRunState run(random);
    QtDialogs dialogs;
    // The lambda captures run and dialogs by reference, so both are declared before password.
    PasswordWindow password(dielPasswordLayout(), run, dialogs,
                            [&] { return std::make_unique<DielForm>(run, dialogs); });
    password.show();
    return app.exec();
}
