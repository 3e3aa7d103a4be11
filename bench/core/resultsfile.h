#pragma once

#include "resultstable.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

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

// The file's text, before it is encoded.
QString resultsText(const ResultsTable &table, const ResistanceItem &resistanceItem);

// The text in Windows-1251; nothing when it holds a character that code page lacks. The encoder
// itself would put a substitute byte in its place, and the teacher would get a wrong number.
std::optional<QByteArray> toWindows1251(const QString &text);

// The file's bytes: resultsText encoded by toWindows1251.
std::optional<QByteArray> encodeResultsFile(const ResultsTable &table, const ResistanceItem &resistanceItem);

// What is known when a save fails: the step that failed and the facts about the target.
struct SaveFailure
{
    enum class Step { Encoding, Opening, Writing };

    Step step = Step::Opening;
    bool foreignLink = false;    // the path goes through a link in a shared sticky folder (such
                                 // as /tmp) that neither the student nor the folder's owner made
    bool replacedMeanwhile = false; // the name stood for another file by the time it was opened
    bool exists = false;         // something of that name exists
    bool isFolder = false;
    bool isRegularFile = false;  // a plain file, not a device, a pipe or a socket
    bool folderExists = true;    // the folder the file goes into
    bool nameTooLong = false;    // longer than the folder's file system takes
    bool readOnlyDisk = false;   // the file system takes no writing at all
    bool folderWritable = true;  // the folder takes a new file
    bool fileWritable = true;    // the existing file takes writing
    bool noRoom = false;         // the file system said it has no room left (or no quota)
    qint64 bytes = 0;            // the size of the file to write
    qint64 bytesFree = -1;       // on the target's file system; -1 when unknown
};

// Why a save failed, in Russian, for the student.
QString saveFailureReason(const SaveFailure &failure);

// Writes the text to the named file. The path is looked up once, a name at a time, and all that
// follows rests on what the look-up holds open: a file put in its place meanwhile is refused,
// never written. Only a plain file is written or replaced, and no link is followed that another
// user may have planted in a shared sticky folder. A new file, or one that a new file can stand
// in for in every respect, is replaced only by a complete new one; any other is written over in
// place once its file system has room for the whole text. An empty text when it worked;
// otherwise why not.
QString writeResultsFile(const QString &path, const QString &text);
