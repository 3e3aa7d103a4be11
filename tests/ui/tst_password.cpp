/*
 * Drives the start-up window through its entry field and button, then checks the result in the
 * variant code held by the run state, the messages and ends recorded by the scripted dialogs, and
 * the count of benches made. Each test builds its own Run, so nothing carries over between tests
 * or data rows. Accepted entries must open a bench and hide the window, while rejected ones must
 * show one message and leave it open for another try.
 */
#include "passwordwindow.h"
#include "runstate.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "wireform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The start-up window: what it accepts as a variant code, what it rejects, and how it ends.
class tst_Password : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layout();
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // the two names must change together.
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void enterClicksReady();
    void escapeDoesNothing();
    void closingBeforeACodeEnds();
};

namespace {

// One run: the state, the scripted dialogs and the start-up window, as main() wires them.
struct Run
{
    // Members are constructed in the order declared and destroyed in reverse: random must precede
    // state, and state and dialogs must precede password, which is built from them.
    ScriptedRandom random;
    RunState state{WireForm::tableCapacity, random};
    ScriptedDialogs dialogs;
    int benchesMade = 0;
    // The lambda captures this, so a Run has to stay where it was built; a copy's window would
    // still count and build on the first object.
    PasswordWindow password{wirePasswordLayout(), state, dialogs, [this] {
                                ++benchesMade;
                                return std::make_unique<WireForm>(state, dialogs);
                            }};

    QLineEdit *entry() { return password.findChild<QLineEdit *>(QStringLiteral("Text1")); }
    QPushButton *ready() { return password.findChild<QPushButton *>(QStringLiteral("Command1")); }
    void type(const QString &text)
    {
        // setText replaces the whole content, so a second attempt needs no clearing; only the
        // click submits it.
        entry()->setText(text);
        QTest::mouseClick(ready(), Qt::LeftButton);
    }
};

} // namespace

// Expected rectangles are in pixels at 15 twips each: 4620 / 15 = 308, 4515 / 15 = 301, 4755 / 15
// = 317 and 1260 / 15 = 84.
void tst_Password::layout()
{
    Run run;
    run.password.show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.password));

    QCOMPARE(run.password.windowTitle(), QStringLiteral("Исследование металлов и сплавов"));
    // 4620, 4515 twips from the screen's corner; 4755 x 1260 inside.
    QCOMPARE(run.password.geometry(), QRect(308, 301, 317, 84));
    const Qt::WindowFlags flags = run.password.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    auto *label = run.password.findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(label->text(), QStringLiteral("Введите Ваш код варианта"));
    QCOMPARE(label->geometry(), QRect(16, 8, 289, 25));
    QCOMPARE(run.entry()->geometry(), QRect(24, 40, 121, 33));
    QVERIFY(run.entry()->text().isEmpty());
    QCOMPARE(run.ready()->text(), QStringLiteral("Готово"));
    QCOMPARE(run.ready()->geometry(), QRect(176, 40, 121, 33));
    QVERIFY(run.ready()->isDefault());
    // focusWidget() gives the child holding focus within its window, even if that window is not
    // the active one.
    QCOMPARE(run.password.focusWidget(), run.entry());
    QCOMPARE(run.entry()->nextInFocusChain(), run.ready());
}

// Halves go to the even neighbour, so 97.5 and 98.5 both give 98. Blanks are skipped, and the
// first character that cannot continue the number ends it, so "4,2" gives 4.
void tst_Password::accepted_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("variantCode");
    QTest::newRow("lowest code")         << QStringLiteral("0")     << 0;
    QTest::newRow("highest code")        << QStringLiteral("99")    << 99;
    QTest::newRow("0.4 rounds down")     << QStringLiteral("0.4")   << 0;
    QTest::newRow("0.5 to even 0")       << QStringLiteral("0.5")   << 0;
    QTest::newRow("1.5 to even 2")       << QStringLiteral("1.5")   << 2;
    QTest::newRow("2.5 to even 2")       << QStringLiteral("2.5")   << 2;
    QTest::newRow("97.5 to even 98")     << QStringLiteral("97.5")  << 98;
    QTest::newRow("98.5 to even 98")     << QStringLiteral("98.5")  << 98;
    QTest::newRow("98.6 up to 99")       << QStringLiteral("98.6")  << 99;
    QTest::newRow("empty is variant 0")  << QString()               << 0;
    QTest::newRow("letters are variant 0") << QStringLiteral("abc") << 0;
    QTest::newRow("trailing letters")    << QStringLiteral("42abc") << 42;
    QTest::newRow("blank between digits") << QStringLiteral("4 2")  << 42;
    QTest::newRow("comma ends the number") << QStringLiteral("4,2") << 4;
    QTest::newRow("point decimal")       << QStringLiteral("4.2")   << 4;
}

void tst_Password::accepted()
{
    QFETCH(QString, entry);
    QFETCH(int, variantCode);
    Run run;
    run.password.show();
    run.type(entry);

    QCOMPARE(int(run.state.variantCode), variantCode);
    QVERIFY(run.dialogs.shown.isEmpty());
    QCOMPARE(run.benchesMade, 1);
    QVERIFY(run.password.bench()->isVisible());
    QCOMPARE(run.password.bench()->objectName(), QStringLiteral("Form1"));
    // The window is hidden rather than destroyed, so its entry can still be read here.
    QVERIFY(!run.password.isVisible());
    QVERIFY(run.entry()->text().isEmpty());
    QCOMPARE(run.dialogs.ends, 0);
}

// The range is tested on the unrounded number: 99.4 would round to 99 and -0.4 to 0, yet both are
// refused. 1e400 exceeds the largest double, about 1.8e308.
void tst_Password::rejected_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("100")                 << QStringLiteral("100");
    QTest::newRow("99.5")                << QStringLiteral("99.5");
    QTest::newRow("99.4 tested before rounding")  << QStringLiteral("99.4");
    QTest::newRow("-1")                  << QStringLiteral("-1");
    QTest::newRow("-0.4 tested before rounding")  << QStringLiteral("-0.4");
    QTest::newRow("too large for a double") << QStringLiteral("1e400");
}

void tst_Password::rejected()
{
    QFETCH(QString, entry);
    Run run;
    run.state.variantCode = 0;
    run.password.show();
    run.type(entry);

    // QCOMPARE leaves the function on a mismatch, so first() is never reached with an empty list.
    QCOMPARE(run.dialogs.shown.size(), 1);
    const ScriptedDialogs::Shown &box = run.dialogs.shown.first();
    QCOMPARE(box.text, QStringLiteral("Неправильный номер!"));
    QCOMPARE(box.caption, QStringLiteral("Внимание!"));
    QCOMPARE(box.icon, Dialogs::Icon::Exclamation);
    QCOMPARE(box.buttons, Dialogs::Buttons::Ok);
    QCOMPARE(int(run.state.variantCode), 0);
    QCOMPARE(run.benchesMade, 0);
    QVERIFY(run.password.isVisible());
    QVERIFY(run.entry()->text().isEmpty());

    // The student tries again, and a good code still opens the bench.
    run.type(QStringLiteral("7"));
    QCOMPARE(int(run.state.variantCode), 7);
    QCOMPARE(run.benchesMade, 1);
}

void tst_Password::enterClicksReady()
{
    Run run;
    run.password.show();
    run.entry()->setText(QStringLiteral("37"));
    // The key goes to the entry, not the button, so the window itself must turn Return into a
    // submission.
    QTest::keyClick(run.entry(), Qt::Key_Return);
    QCOMPARE(int(run.state.variantCode), 37);
    QVERIFY(!run.password.isVisible());
}

// A plain QDialog is dismissed by Escape; here the window must stay, with its text kept and no end
// recorded.
void tst_Password::escapeDoesNothing()
{
    Run run;
    run.password.show();
    run.entry()->setText(QStringLiteral("12"));
    QTest::keyClick(run.entry(), Qt::Key_Escape);
    QVERIFY(run.password.isVisible());
    QCOMPARE(run.entry()->text(), QStringLiteral("12"));
    QCOMPARE(run.dialogs.ends, 0);
}

void tst_Password::closingBeforeACodeEnds()
{
    Run run;
    run.password.show();
    run.password.close();
    // Closing without a code records exactly one end, whereas hiding after an accepted code
    // records none.
    QCOMPARE(run.dialogs.ends, 1);
    QCOMPARE(run.benchesMade, 0);
}

QTEST_MAIN(tst_Password)
#include "tst_password.moc"
