#include "app/DataFolderReport.h"

#include <cstdio>

DataFolder findAndReportDataFolder()
{
    const DataFolder folder = findDataFolder(executableFolder(), holdsShadersAndFonts);
    if (!folder.found) {
        std::string places;
        for (const std::string& place : folder.lookedIn)
            places += (places.empty() ? "" : ", ") + place;
        std::fprintf(stderr, "arcview: found no complete shaders/ and fonts/ folders in %s\n", places.c_str());
    }
    return folder;
}
