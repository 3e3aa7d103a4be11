#pragma once

#include <QString>

class QWidget;

// Everything modal that a bench asks of the desktop, and the end of the program. The windows
// call nothing else for these, so tests can answer them from a script.
class Dialogs
{
public:
    enum class Icon { Exclamation, Question };
    enum class Buttons {
        Ok,
        YesNo,            // only the buttons answer
        YesNoDismissable, // Esc or the close box dismiss the question
    };
    enum class Answer { Ok, Yes, No, Dismissed };

    virtual ~Dialogs() = default;

    // A modal message box; returns the button pressed. With Yes and No, Yes is the default.
    virtual Answer message(QWidget *parent, const QString &text, const QString &caption,
                           Icon icon, Buttons buttons) = 0;

    // The standard save-file dialog with none of its settings changed; the empty name when
    // the student cancels it or it fails.
    virtual QString saveFileName(QWidget *parent) = 0;

    // Ends the program: nothing more happens after the handler that asked for it returns.
    virtual void end() = 0;

    // The bench's warnings: caption "Внимание!", an exclamation icon, OK.
    void warn(QWidget *parent, const QString &text);
    // The bench's one question: caption "Внимание!", a question icon, Yes and No.
    Answer ask(QWidget *parent, const QString &text);
    // The same question, which the student may also dismiss, by Esc or its close box.
    Answer askDismissable(QWidget *parent, const QString &text);
};

// The production side: QMessageBox, QFileDialog, and leaving the event loop.
class QtDialogs : public Dialogs
{
public:
    Answer message(QWidget *parent, const QString &text, const QString &caption, Icon icon,
                   Buttons buttons) override;
    QString saveFileName(QWidget *parent) override;
    void end() override;
};
