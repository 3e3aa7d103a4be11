#pragma once

#include "resultstable.h"

#include <QLine>
#include <QPoint>

#include <vector>

// The results plot as a drawing in twips of the plot box, y growing downwards: two axes and
// one outlined circle per row, scaled so that the rows fill the axes.
struct PlotDrawing
{
    static constexpr int radius = 30; // twips
    std::vector<QLine> lines;
    std::vector<QPoint> circles; // centres
};

// Resistance against temperature for every row, the temperature range starting at
// firstTemperature (the first row's). width and height are the plot box's, in twips. When the
// first and the last temperature are equal no horizontal scale exists: the axes alone are drawn.
// Needs two rows.
PlotDrawing plotDrawing(const ResultsTable &table, qint16 firstTemperature, int width, int height);
