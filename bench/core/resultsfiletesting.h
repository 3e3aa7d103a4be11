#pragma once

#include <functional>

// For tests only; the programs never call it.
namespace resultsFileTesting {

// Something for writeResultsFile to do after it has looked its target up and before it opens or
// creates it: where a test puts another user's swap of the file, at the moment it would do most
// harm. An empty function (the default) does nothing.
void callBeforeOpening(std::function<void()> call);

} // namespace resultsFileTesting
