/*
 * Answers the bench's dialogs from queues the test fills beforehand and keeps what was asked for
 * the test to read.
 */
#include "scripteddialogs.h"

Dialogs::Answer ScriptedDialogs::message(QWidget *, const QString &text, const QString &caption,
                                         Icon icon, Buttons buttons)
{
    shown.append({text, caption, icon, buttons});
    // Returns before the queue is touched, so a warning uses up no scripted answer.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return answers.isEmpty() ? Answer::Yes : answers.takeFirst();
}

QString ScriptedDialogs::saveFileName(QWidget *)
{
    ++saveDialogs;
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

void ScriptedDialogs::end()
{
    ++ends;
}

QStringList ScriptedDialogs::texts() const
{
    QStringList result;
    for (const Shown &s : shown)
        result.append(s.text);
    return result;
}
