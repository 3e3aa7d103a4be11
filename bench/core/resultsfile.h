#pragma once

#include "resultstable.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The results file handed in by the student, as bytes: a header line and one line per recorded
// row, each line two items, the second starting at column 15 (print zones of 14 columns), each
// line ended by CR LF, all in Windows-1251 without a byte-order mark:
//
//   Т,оС          R,Ом
//    20           6,10
//    215          11,32

// A number item: a blank where a minus sign would go, the digits, one blank ("  20 " is " 20 ").
QString numberItem(double whole);

// The resistance item of the save button: "###0.00" in the user's locale.
QString fixed2Item(double ohms);

using ResistanceItem = std::function<QString(double)>;
QByteArray encodeResultsFile(const ResultsTable &table, const ResistanceItem &resistanceItem);

// Writes the bytes to the named file, replacing it only by a complete new one. An empty text
// when it worked; otherwise why not, in Russian.
QString writeResultsFile(const QString &path, const QByteArray &bytes);
