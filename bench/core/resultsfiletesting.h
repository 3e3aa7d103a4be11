#pragma once

#include <QString>

#include <functional>

// For tests only; the programs call writeResultsFile.
namespace resultsFileTesting {

// writeResultsFile, doing `beforeOpening` after the look-up of its target and before it opens or
// creates it: where a test puts another user's swap of the file, at the moment it would do most
// harm.
QString writeResultsFile(const QString &path, const QString &text, const std::function<void()> &beforeOpening);

} // namespace resultsFileTesting
