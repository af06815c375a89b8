// The report of an arc as one JSON document: what the panel's copy button and the command
// line's --json write.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry/ArcReport.h"
#include "io/ArcFile.h"

// Pretty-printed, ending in a newline. Every number is written with the fewest digits that read
// back as the same double; a non-finite one is written as null. The arc's direction is
// "counterclockwise" or "clockwise" about its normal, or "none" for a zero sweep.
std::string arcReportJson(const ArcReport& report);

// One arc of a file: its report, its name and colour when the file gave them, and its source.
struct SourcedReport {
    ArcReport report;
    std::string name;
    std::optional<glm::vec3> color;
    ArcSource source;
};

// {"arcs": [...]}: each arc's report as arcReportJson writes it, then "name" and "color" when
// given, then "source" (file, line, entity, index, handle, layer, blockPath). It opens as a
// JSON arc file again.
std::string arcReportsJson(const std::vector<SourcedReport>& reports);

// {"arcs": [...]} of every arc of files, in order, as arcReportsJson writes them.
std::string fileReportsJson(const std::vector<ArcFile>& files);
