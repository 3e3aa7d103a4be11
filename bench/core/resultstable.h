#pragma once

#include <QtGlobal>

#include <vector>

// The rows recorded in one run: temperature in whole degrees Celsius and resistance in ohms.
// It only grows, up to its capacity, and is never emptied.
class ResultsTable
{
public:
    explicit ResultsTable(int capacity);

    int capacity() const { return cap; }
    int nrec() const { return int(trec.size()); }
    bool isFull() const { return nrec() >= capacity(); }

    // Appends a row; false, and nothing changed, when the table is full.
    bool append(qint16 temperature, double resistance);

    qint16 temperature(int row) const { return trec.at(row); }
    double resistance(int row) const { return rrec.at(row); }

private:
    int cap;
    std::vector<qint16> trec;
    std::vector<double> rrec;
};
