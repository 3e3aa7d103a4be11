/*
 * Checks the drawing that plotDrawing makes from a results table: two axis lines and the centres
 * of the circles. Pairs of temperature and ohms go through the rows helper into a ResultsTable,
 * then into plotDrawing with a start temperature and the box size. The expected points come from
 * stretching both spans over the box, with y growing downwards.
 */
#include "plot.h"

#include <QTest>

// The plot's geometry in twips of the 3855 x 2055 plot box.
class tst_Plot : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void axes();
    void centres_data();
    void centres();
};

namespace {

using Rows = QList<QPair<int, double>>; // temperature, ohms

ResultsTable rows(const Rows &list)
{
    ResultsTable t(201);
    for (const auto &row : list)
        t.append(qint16(row.first), row.second);
    return t;
}

} // namespace

void tst_Plot::axes()
{
    const PlotDrawing drawing = plotDrawing(rows({{20, 6.0}, {25, 6.5}}), 20, 3855, 2055);
    QCOMPARE(drawing.lines.size(), size_t(2));
    QCOMPARE(drawing.lines.at(0), QLine(100, 100, 100, 1855));
    QCOMPARE(drawing.lines.at(1), QLine(100, 1855, 3555, 1855));
    QCOMPARE(PlotDrawing::radius, 30);
}

void tst_Plot::centres_data()
{
    QTest::addColumn<Rows>("table");
    QTest::addColumn<QList<QPoint>>("centres");
    QTest::newRow("two rows span the axes")
            << Rows{{20, 6.0}, {25, 6.5}}
            << QList<QPoint>{{100, 1855}, {3655, 100}};
    QTest::newRow("one temperature: axes only")
            << Rows{{20, 6.1}, {20, 6.1}, {20, 6.2}} << QList<QPoint>{};
    // Equal ohms leave no span to divide by, so the points stay at the axis height, 1855. At 70
    // degrees x is 100 + 50 * 35.55 = 1877.5, cut to 1877.
    QTest::newRow("equal resistances lie on the axis")
            << Rows{{20, 5.0}, {70, 5.0}, {120, 5.0}}
            << QList<QPoint>{{100, 1855}, {1877, 1855}, {3655, 1855}};
    // kx = 3555 / 75 = 47.4 in single precision; 25 degrees in, the point lands at 100 + 1185.
    QTest::newRow("middle row, floors")
            << Rows{{20, 1.0}, {45, 2.0}, {95, 4.0}}
            << QList<QPoint>{{100, 1855}, {1285, 1270}, {3655, 100}};
    // The middle row stands only about 0.17 twip above the axis (1755 * 1e10 / 1e14) and must
    // still land on 1855, not 1854.
    QTest::newRow("powers of ten: low rows hug the axis")
            << Rows{{20, 1e14}, {60, 1e10}, {100, 1e8}}
            << QList<QPoint>{{100, 100}, {1877, 1855}, {3655, 1855}};
}

void tst_Plot::centres()
{
    QFETCH(Rows, table);
    QFETCH(QList<QPoint>, centres);
    const ResultsTable t = rows(table);
    const PlotDrawing drawing = plotDrawing(t, t.temperature(0), 3855, 2055);
    QCOMPARE(drawing.lines.size(), size_t(2));
    QCOMPARE(QList<QPoint>(drawing.circles.begin(), drawing.circles.end()), centres);
}

QTEST_GUILESS_MAIN(tst_Plot)
#include "tst_plot.moc"
