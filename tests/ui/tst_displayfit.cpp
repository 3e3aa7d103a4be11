#include "bothbenches.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Every display of both benches shows the widest text it can ever hold whole, whatever face the
// system has: with the intended one the designed size, with a wider one a smaller size, the
// largest that still fits. Run under the usual fonts and again under a configuration that offers
// only DejaVu, the widest common fallback.
class tst_DisplayFit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void widestTextShowsWhole_data();
    void widestTextShowsWhole();
};

namespace {

QStringList temperatures(int hottest)
{
    QStringList texts;
    for (int t = 20; t <= hottest; t += 5)
        texts.append(QString::number(t));
    return texts;
}

QStringList eachDigit(const QString &pattern) // "#" stands for the digit
{
    QStringList texts;
    for (int d = 0; d <= 9; ++d)
        texts.append(QString(pattern).replace(u'#', QString::number(d)));
    return texts;
}

// The part of a picture of black text on white that holds ink.
QRect inkOf(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

void blackOnWhite(QWidget *w)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, Qt::white);
        p.setColor(group, QPalette::Base, Qt::white);
        p.setColor(group, QPalette::WindowText, Qt::black);
        p.setColor(group, QPalette::Text, Qt::black);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The size of the text's ink where nothing can cut it.
QSize freeInk(const QFont &font, const QString &text)
{
    QLabel free(text);
    free.setFont(font);
    free.setAlignment(Qt::AlignCenter);
    free.resize(QFontMetrics(font).horizontalAdvance(text) * 2 + 40, QFontMetrics(font).height() * 2);
    blackOnWhite(&free);
    return inkOf(free.grab().toImage()).size();
}

// The texts whose ink the control shows narrower or lower, by more than the given pixels, than
// the text's own ink is, with its font at that size.
QStringList cutTexts(QWidget *control, const QStringList &texts, qreal points, int pixelsLost = 0)
{
    QFont font = control->font();
    font.setPointSizeF(points);
    control->setFont(font);
    blackOnWhite(control);
    QStringList cut;
    for (const QString &text : texts) {
        if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(text);
        else
            qobject_cast<QLineEdit *>(control)->setText(text);
        const QSize shown = inkOf(control->grab().toImage()).size();
        const QSize whole = freeInk(font, text);
        if (shown.width() < whole.width() - pixelsLost || shown.height() < whole.height() - pixelsLost)
            cut.append(text);
    }
    return cut;
}

} // namespace

void tst_DisplayFit::widestTextShowsWhole_data()
{
    QTest::addColumn<bool>("dielectric");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("designed"); // points
    QTest::addColumn<QStringList>("widest");
    // Readings up to 9369 ohms with either separator; the temperatures of three digits.
    QTest::newRow("wire reading")      << false << QStringLiteral("Label2") << 39.75 << (eachDigit(QStringLiteral("####,##")) + eachDigit(QStringLiteral("####.##")));
    QTest::newRow("wire unit")         << false << QStringLiteral("Label3") << 30.0  << QStringList{QStringLiteral("Ом")};
    QTest::newRow("wire temperature")  << false << QStringLiteral("Text2")  << 24.0  << temperatures(995);
    QTest::newRow("wire degree")       << false << QStringLiteral("Label6") << 24.0  << QStringList{QStringLiteral("o")};
    QTest::newRow("wire C")            << false << QStringLiteral("Label1") << 24.0  << QStringList{QStringLiteral("C")};
    // A mantissa d.d, the mark, an exponent 07 to 14; temperatures up to 500.
    QTest::newRow("dielectric mantissa")    << true << QStringLiteral("Label2") << 36.0  << eachDigit(QStringLiteral("#.#"));
    QTest::newRow("dielectric mark")        << true << QStringLiteral("Label3") << 36.0  << QStringList{QStringLiteral("E+")};
    QTest::newRow("dielectric exponent")    << true << QStringLiteral("Label9") << 36.0
        << QStringList{QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("10"),
                       QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14")};
    QTest::newRow("dielectric temperature") << true << QStringLiteral("Text2")  << 29.25 << temperatures(500);
    QTest::newRow("dielectric degree")      << true << QStringLiteral("Label6") << 20.25 << QStringList{QStringLiteral("o")};
    QTest::newRow("dielectric C")           << true << QStringLiteral("Label1") << 24.0  << QStringList{QStringLiteral("C")};
}

void tst_DisplayFit::widestTextShowsWhole()
{
    QFETCH(bool, dielectric);
    QFETCH(QString, name);
    QFETCH(qreal, designed);
    QFETCH(QStringList, widest);
    BothBenches benches;
    auto *control = benches.bench(dielectric)->findChild<QWidget *>(name);
    QVERIFY(control);
    const qreal points = control->font().pointSizeF();
    const QString face = QFontInfo(control->font()).family();
    QVERIFY2(points <= designed, qPrintable(QString::number(points)));

    // A pixel or two is the antialiasing of an edge; a cut text loses more.
    const QStringList cut = cutTexts(control, widest, points, 2);
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 at %2 pt cuts %3").arg(face).arg(points).arg(cut.join(u' '))));
    // Below its designed size only where the designed size cut a text, and no further than
    // needed: a point more would cut one.
    if (points < designed) {
        QVERIFY2(!cutTexts(control, widest, designed).isEmpty(),
                 qPrintable(QStringLiteral("%1 fits at its designed size").arg(face)));
        QVERIFY2(!cutTexts(control, widest, std::min(designed, points + 1)).isEmpty(),
                 qPrintable(QStringLiteral("%1 at %2 pt would fit larger").arg(face).arg(points)));
    }
}

QTEST_MAIN(tst_DisplayFit)
#include "tst_displayfit.moc"
