#include "dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>

namespace {

// The Yes/No question. A plain message box takes Esc or its close box for No, and that answer
// ends the program with the table unsaved: so either only its buttons answer, or Esc and the
// close box dismiss it, an answer of their own.
class QuestionBox : public QMessageBox
{
public:
    QuestionBox(Icon icon, const QString &caption, const QString &text, bool canDismiss, QWidget *parent)
        : QMessageBox(icon, caption, text, QMessageBox::Yes | QMessageBox::No, parent),
          dismissable(canDismiss)
    {
        setDefaultButton(QMessageBox::Yes);
    }

    Dialogs::Answer answer()
    {
        const int button = exec();
        if (dismissed)
            return Dialogs::Answer::Dismissed;
        return button == QMessageBox::Yes ? Dialogs::Answer::Yes : Dialogs::Answer::No;
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            dismiss();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        event->ignore();
        dismiss();
    }

private:
    void dismiss()
    {
        if (!dismissable)
            return;
        dismissed = true;
        reject();
    }

    const bool dismissable;
    bool dismissed = false;
};

} // namespace

void Dialogs::warn(QWidget *parent, const QString &text)
{
    message(parent, text, QStringLiteral("Внимание!"), Icon::Exclamation, Buttons::Ok);
}

Dialogs::Answer Dialogs::ask(QWidget *parent, const QString &text)
{
    return message(parent, text, QStringLiteral("Внимание!"), Icon::Question, Buttons::YesNo);
}

Dialogs::Answer Dialogs::askDismissable(QWidget *parent, const QString &text)
{
    return message(parent, text, QStringLiteral("Внимание!"), Icon::Question, Buttons::YesNoDismissable);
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
    QuestionBox box(shownIcon, caption, text, buttons == Buttons::YesNoDismissable, parent);
    return box.answer();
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
