#include "dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The real message boxes, as the student meets them: the question whether to save is answered
// only by its buttons, since Esc or the close box would end the program with the table unsaved;
// a warning closes as any message box does.
class tst_Dialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void questionOnlyItsButtonsAnswer_data();
    void questionOnlyItsButtonsAnswer();
    void warningClosesWithEscape();
};

namespace {

// Runs the step on the message box once it is on screen.
void whenShown(const std::function<void(QMessageBox *)> &step)
{
    QTimer::singleShot(0, qApp, [step] {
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
    whenShown([&](QMessageBox *box) {
        shownText = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
        openAfterEscape = box->isVisible();
        box->close();
        openAfterClose = box->isVisible();
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    });
    QCOMPARE(dialogs.message(nullptr, QStringLiteral("Сохранить результаты?"), QStringLiteral("Внимание!"),
                             Dialogs::Icon::Question, Dialogs::Buttons::YesNo),
             answer);
    QCOMPARE(shownText, QStringLiteral("Сохранить результаты?"));
    QVERIFY(openAfterEscape);
    QVERIFY(openAfterClose);
}

void tst_Dialogs::warningClosesWithEscape()
{
    QtDialogs dialogs;
    whenShown([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    QCOMPARE(dialogs.message(nullptr, QStringLiteral("Выключите приборы!"), QStringLiteral("Внимание!"),
                             Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok),
             Dialogs::Answer::Ok);
}

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
