#include "resultstable.h"

ResultsTable::ResultsTable(int capacity)
    : cap(capacity)
{
    trec.reserve(capacity);
    rrec.reserve(capacity);
}

bool ResultsTable::append(qint16 temperature, double resistance)
{
    if (isFull())
        return false;
    trec.push_back(temperature);
    rrec.push_back(resistance);
    return true;
}
