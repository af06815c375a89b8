// The data folder the viewer and its pictures read from, found once at start-up.
#pragma once

#include "app/DataFolder.h"

// findDataFolder from the executable's folder; when no candidate holds shaders/ and fonts/, says
// in one line on standard error where it looked (the working directory is then used).
DataFolder findAndReportDataFolder();
