#pragma once

#include <QtGlobal>

#include <vector>

// The rows recorded in one run: temperature in whole degrees Celsius and resistance in ohms.
// It only grows, up to its capacity, and is never emptied.
class ResultsTable
{
public:
    explicit ResultsTable(int capacity);

    int capacity() const { return maxRows; }
    int rowCount() const { return int(temperatures.size()); }
    bool isFull() const { return rowCount() >= capacity(); }

    // Appends a row; false, and nothing changed, when the table is full.
    bool append(qint16 temperature, double resistance);

    qint16 temperature(int row) const { return temperatures.at(row); }
    double resistance(int row) const { return resistances.at(row); }

private:
    int maxRows;
    std::vector<qint16> temperatures;
    std::vector<double> resistances;
};
