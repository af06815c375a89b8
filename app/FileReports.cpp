#include "app/FileReports.h"

#include <iostream>

#include "app/ArcReportJson.h"
#include "geometry/ArcReport.h"

std::string fileReportsJson(const std::vector<ArcFile>& files)
{
    std::vector<SourcedReport> reports;
    for (const ArcFile& file : files) {
        for (const FileArc& arc : file.arcs)
            reports.push_back({measureArc(arc.arc), arc.name, arc.color, arc.source});
    }
    return arcReportsJson(reports);
}

int printFileReports(const std::vector<std::string>& paths)
{
    const auto files = readArcFiles(paths);
    if (const auto* error = std::get_if<ReadError>(&files)) {
        std::cerr << readErrorLine(*error);
        return 1;
    }
    const auto& read = std::get<std::vector<ArcFile>>(files);
    for (const ArcFile& file : read) {
        for (const std::string& warning : file.warnings)
            std::cerr << "arcview: " << warning << "\n";
    }
    std::cout << fileReportsJson(read);
    return 0;
}
