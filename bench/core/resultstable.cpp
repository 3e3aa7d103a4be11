/*
 * Keeps each row's two values at the same index of two vectors, whose space is reserved up front.
 */
#include "resultstable.h"

ResultsTable::ResultsTable(int capacity)
    : maxRows(capacity)
{
    temperatures.reserve(capacity);
    resistances.reserve(capacity);
}

bool ResultsTable::append(qint16 temperature, double resistance)
{
    if (isFull())
        return false;
    temperatures.push_back(temperature);
    resistances.push_back(resistance);
    return true;
}
