#include "dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>

namespace {

// A message box that only its buttons close. For the Yes/No question a plain one takes Esc or
// its close box for No, and that answer ends the program with the table unsaved.
class ButtonsOnlyBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

} // namespace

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
    const QMessageBox::Icon shownIcon = icon == Icon::Question ? QMessageBox::Question : QMessageBox::Warning;
    if (buttons == Buttons::Ok) {
        QMessageBox box(shownIcon, caption, text, QMessageBox::Ok, parent);
        box.exec();
        return Answer::Ok;
    }
    ButtonsOnlyBox box(shownIcon, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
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
