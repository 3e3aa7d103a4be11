/*
 * Drives modal message boxes from inside their own event loop and checks the answer handed back to
 * the caller. A test first queues a step with whenShown(), then makes the QtDialogs call that
 * blocks; the step acts on the box, and the blocked call returns the answer. What the step sees is
 * left in the test's locals and compared after the call, when the box is no longer needed.
 */
#include "dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The real message boxes, as the student meets them: the question whether to save is answered
// only by its buttons, since Esc or the close box would end the program with the table unsaved;
// the same question on closing the bench may also be dismissed, which keeps the bench; a warning
// closes as any message box does.
class tst_Dialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void questionOnlyItsButtonsAnswer_data();
    void questionOnlyItsButtonsAnswer();
    void dismissableQuestion_data();
    void dismissableQuestion();
    void warningClosesWithEscape();
};

namespace {

// Runs the step on the message box once it is on screen.
void whenShown(const std::function<void(QMessageBox *)> &step)
{
    // Queued, not run at once: the caller has yet to open the box, and the timer fires in the
    // event loop that the modal call spins. The lambda copies the step because the reference may
    // be dead by then.
    QTimer::singleShot(0, qApp, [step] {
        // Null both when no modal widget is up and when it is not a message box; either way the
        // step is retried 10 ms later.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, qApp, [step] { whenShown(step); });
            return;
        }
        step(box);
    });
}

} // namespace

void tst_Dialogs::questionOnlyItsButtonsAnswer_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::newRow("Yes") << QMessageBox::Yes << Dialogs::Answer::Yes;
    QTest::newRow("No")  << QMessageBox::No  << Dialogs::Answer::No;
}

void tst_Dialogs::questionOnlyItsButtonsAnswer()
{
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(Dialogs::Answer, answer);
    QtDialogs dialogs;
    bool openAfterEscape = false;
    bool openAfterClose = false;
    QString shownText;
    // Capturing locals by reference relies on the step running while message() below still blocks.
    // Visibility is only noted here: a failing QVERIFY would return from the lambda before the
    // click and leave the box open.
    whenShown([&](QMessageBox *box) {
        shownText = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
        openAfterEscape = box->isVisible();
        box->close();
        openAfterClose = box->isVisible();
        // Comes last, since this click is what ends the box and lets message() return.
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    });
    QCOMPARE(dialogs.message(nullptr, QStringLiteral("Сохранить результаты?"), QStringLiteral("Внимание!"),
                             Dialogs::Icon::Question, Dialogs::Buttons::YesNo),
             answer);
    QCOMPARE(shownText, QStringLiteral("Сохранить результаты?"));
    QVERIFY(openAfterEscape);
    QVERIFY(openAfterClose);
}

void tst_Dialogs::dismissableQuestion_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::newRow("Yes")       << QStringLiteral("Yes")       << Dialogs::Answer::Yes;
    QTest::newRow("No")        << QStringLiteral("No")        << Dialogs::Answer::No;
    QTest::newRow("Esc")       << QStringLiteral("Esc")       << Dialogs::Answer::Dismissed;
    QTest::newRow("close box") << QStringLiteral("close box") << Dialogs::Answer::Dismissed;
}

void tst_Dialogs::dismissableQuestion()
{
    QFETCH(QString, how);
    QFETCH(Dialogs::Answer, answer);
    QtDialogs dialogs;
    // Starts as NoButton, which is also what standardButton() gives for a box without a default,
    // so a missing default fails the last check.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    whenShown([&](QMessageBox *box) {
        defaultButton = box->standardButton(box->defaultButton());
        if (how == u"Esc")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (how == u"close box")
            box->close();
        else
            QTest::mouseClick(box->button(how == u"Yes" ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    });
    QCOMPARE(dialogs.askDismissable(nullptr, QStringLiteral("Сохранить результаты?")), answer);
    QCOMPARE(defaultButton, QMessageBox::Yes);
}

void tst_Dialogs::warningClosesWithEscape()
{
    QtDialogs dialogs;
    whenShown([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    // QMessageBox takes Esc on a box with a single button as that button, hence Ok and not
    // Dismissed.
    QCOMPARE(dialogs.message(nullptr, QStringLiteral("Выключите приборы!"), QStringLiteral("Внимание!"),
                             Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok),
             Dialogs::Answer::Ok);
}

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
