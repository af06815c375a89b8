// How exported pictures are named: arcview-0001.png, arcview-0002.png, ... in one folder.
#pragma once

#include <string>
#include <vector>

// The name after the highest-numbered arcview-NNNN.png among names (file names, not paths):
// a number past every earlier export, so none is ever overwritten and the order of the files
// is the order they were made in. At least four digits; other names are ignored.
std::string nextExportName(const std::vector<std::string>& names);
// The same for exports of another kind: arcview-NNNN.json for suffix ".json", counted apart.
std::string nextExportName(const std::vector<std::string>& names, const std::string& suffix);
