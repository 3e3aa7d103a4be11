#pragma once

#include "dialogs.h"

#include <QList>
#include <QStringList>

// Dialogs answered from a script: every message is recorded, questions are answered from a
// queue (Yes when it runs dry), save dialogs return the queued names (the empty name, a cancel,
// when it runs dry), and the end action only counts.
class ScriptedDialogs : public Dialogs
{
public:
    struct Shown
    {
        QString text;
        QString caption;
        Icon icon;
        Buttons buttons;
    };

    Answer message(QWidget *parent, const QString &text, const QString &caption, Icon icon,
                   Buttons buttons) override;
    QString saveFileName(QWidget *parent) override;
    void end() override;

    QList<Answer> answers;
    QStringList fileNames;

    QList<Shown> shown;
    int saveDialogs = 0;
    int ends = 0;

    // The texts of the messages shown, in order.
    QStringList texts() const;
};
