/*
 * Lays out the axes first, then finds the resistance range in one pass and places a circle centre
 * for each row in a second. Offsets from the first temperature and the lowest resistance are
 * scaled and floored to whole twips.
 */
#include "plot.h"

#include <cmath>

PlotDrawing plotDrawing(const ResultsTable &table, qint16 firstTemperature, int width, int height)
{
    PlotDrawing drawing;
    const int axisBottom = height - 200;
    drawing.lines.emplace_back(QPoint(100, 100), QPoint(100, axisBottom));
    drawing.lines.emplace_back(QPoint(100, axisBottom), QPoint(width - 300, axisBottom));

    const int n = table.rowCount();
    if (n < 1)
        return drawing;
    double rmin = table.resistance(0);
    double rmax = rmin;
    for (int i = 1; i < n; ++i) {
        const double r = table.resistance(i);
        if (r > rmax)
            rmax = r;
        if (r < rmin)
            rmin = r;
    }

    const int span = int(table.temperature(n - 1)) - int(firstTemperature);
    if (span == 0)
        return drawing;
    // The horizontal scale is kept in single precision, the vertical one in double.
    const float kx = float(width - 300) / float(span);
    // Equal resistances would divide by zero; with a scale of 1 their offsets are 0 and the
    // circles lie on the horizontal axis.
    const double ky = rmin == rmax ? 1.0 : (height - 300) / (rmax - rmin);
    for (int i = 0; i < n; ++i) {
        const float dx = std::floor(kx * float(int(table.temperature(i)) - int(firstTemperature)));
        const double dy = std::floor(ky * (table.resistance(i) - rmin));
        drawing.circles.emplace_back(100 + int(dx), axisBottom - int(dy));
    }
    return drawing;
}
