#include "application.h"
#include "bothbenches.h"

#include <QApplication>
#include <QMap>
#include <QMenuBar>
#include <QTest>

// A bench is a picture of a set-up: a right-to-left language's translation of Qt's own texts
// mirrors neither its menus nor its controls.
class tst_LeftToRight : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void benchKeepsItsPlaces_data();
    void benchKeepsItsPlaces();
};

namespace {

// Where a bench shows each of its named controls and its first menu, in its own pixels.
QMap<QString, QRect> places(BenchWindow *form)
{
    form->show();
    QMap<QString, QRect> found;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_") && w->isVisibleTo(form))
            found.insert(w->objectName(), QRect(w->mapTo(form, QPoint(0, 0)), w->size()));
    }
    QMenuBar *bar = form->menuBar();
    found.insert(QStringLiteral("first menu"), bar->actionGeometry(bar->actions().first()));
    return found;
}

QMap<QString, QRect> before[2]; // wire, dielectric: as laid out before any translation

} // namespace

void tst_LeftToRight::initTestCase()
{
    {
        BothBenches plain;
        before[0] = places(plain.bench(false));
        before[1] = places(plain.bench(true));
    }
    setUpApplication(*qApp, QLocale(QLocale::Hebrew, QLocale::Israel));
    // Qt's Hebrew translation is there and asks for right to left.
    QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), QStringLiteral("RTL"));
}

void tst_LeftToRight::benchKeepsItsPlaces_data()
{
    QTest::addColumn<bool>("dielectric");
    QTest::newRow("wire bench") << false;
    QTest::newRow("dielectric bench") << true;
}

void tst_LeftToRight::benchKeepsItsPlaces()
{
    QFETCH(bool, dielectric);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    BothBenches benches;
    BenchWindow *form = benches.bench(dielectric);
    QCOMPARE(form->layoutDirection(), Qt::LeftToRight);
    const QMap<QString, QRect> now = places(form);
    const QMap<QString, QRect> &expected = before[dielectric ? 1 : 0];
    QCOMPARE(now.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(now.value(it.key()) == it.value(), qPrintable(it.key()));
    QVERIFY(now.value(QStringLiteral("first menu")).left() < 10);
}

QTEST_MAIN(tst_LeftToRight)
#include "tst_lefttoright.moc"
