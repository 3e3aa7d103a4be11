#include "dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

void Dialogs::warn(QWidget *parent, const QString &text)
{
    message(parent, text, QStringLiteral("Внимание!"), Icon::Exclamation, Buttons::Ok);
}

bool Dialogs::ask(QWidget *parent, const QString &text)
{
    return message(parent, text, QStringLiteral("Внимание!"), Icon::Question, Buttons::YesNo)
            == Answer::Yes;
}

Dialogs::Answer QtDialogs::message(QWidget *parent, const QString &text, const QString &caption,
                                   Icon icon, Buttons buttons)
{
    QMessageBox box(icon == Icon::Question ? QMessageBox::Question : QMessageBox::Warning,
                    caption, text, QMessageBox::NoButton, parent);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int pressed = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtDialogs::saveFileName(QWidget *parent)
{
    // No title, filter, folder or name of our own, and the dialog asks nothing before an
    // existing file is picked: that file is then replaced.
    return QFileDialog::getSaveFileName(parent, QString(), QString(), QString(), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void QtDialogs::end()
{
    // Leaving the event loop ends main(): every window goes with it and no handler runs.
    QCoreApplication::exit(0);
}
