#include "scene/SceneFiles.h"

#include <cstdio>
#include <variant>

namespace {
// A file as the panel lists it, just read.
OpenFile statusOf(const ArcFile& file)
{
    OpenFile status(file.path);
    status.arcs = static_cast<int>(file.arcs.size());
    for (const auto& [reason, count] : file.skipped)
        status.skipped.push_back(std::to_string(count) + " (" + reason + ")");
    return status;
}

// The status of a file read anew, keeping its watch, which has just seen it.
void takeReading(OpenFile& status, const ArcFile& file)
{
    OpenFile fresh = statusOf(file);
    fresh.watch = status.watch;
    status = std::move(fresh);
}
} // namespace

OpenFiles openFilesOf(const SceneContent& content)
{
    OpenFiles files;
    for (const ArcFile& file : content.openFiles())
        files.files.push_back(statusOf(file));
    return files;
}

bool reloadChangedFiles(OpenFiles& files, SceneContent& content, Selection& selection, bool all)
{
    bool changed = false;
    for (std::size_t i = 0; i < files.files.size(); ++i) {
        OpenFile& status = files.files[i];
        // standard input read to its end, or a stream: there is nothing on disk to look at
        if (status.live || status.path() == kStandardInput)
            continue;
        const bool settled = status.watch.settledChange();
        // a file that is gone keeps its last arcs on screen, and says so once
        if (!status.watch.exists()) {
            changed = changed || !status.gone;
            status.gone = true;
            continue;
        }
        // one that comes back waits to hold still as any change does: it may be half written
        if (!settled && !all)
            continue;
        status.gone = false;
        auto read = readArcFile(status.path(), files.readOptions);
        if (const auto* error = std::get_if<ReadError>(&read)) {
            const std::string line = readErrorLine(*error);
            if (line != status.problem)
                std::fputs(line.c_str(), stderr);
            changed = changed || line != status.problem;
            status.problem = line;
            continue;
        }
        ArcFile& file = std::get<ArcFile>(read);
        takeReading(status, file);
        content.replaceFile(i, std::move(file));
        changed = true;
    }
    if (changed) {
        if (selection.arc >= static_cast<int>(content.arcs().size()))
            selection.arc = -1;
        selection.settingsArc = Selection::kRetake;
    }
    return changed;
}

bool addFiles(OpenFiles& files, SceneContent& content, Selection& selection, const std::vector<std::string>& paths)
{
    const bool hadFiles = content.showsFiles();
    for (const std::string& path : paths) {
        auto read = readArcFile(path, files.readOptions);
        if (const auto* error = std::get_if<ReadError>(&read)) {
            files.lastError = readErrorLine(*error);
            std::fputs(files.lastError.c_str(), stderr);
            continue;
        }
        ArcFile& file = std::get<ArcFile>(read);
        files.files.push_back(statusOf(file));
        content.addFile(std::move(file));
    }
    if (hadFiles || !content.showsFiles())
        return false;
    selection.arc = -1;
    selection.settingsArc = Selection::kRetake;
    return true;
}
