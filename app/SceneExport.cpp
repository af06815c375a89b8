#include "app/SceneExport.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/ExportName.h"
#include "app/PngFile.h"
#include "render/FramebufferCapture.h"

std::vector<std::string> workingDirectoryNames()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(".", error))
        names.push_back(entry.path().filename().string());
    return names;
}

SceneExportResult exportScene(int width, int height)
{
    const std::vector<unsigned char> rgba = captureBackBuffer(width, height);
    SceneExportResult result;
    result.attempted = true;
    // another program may take the name between the listing and the write: then the next one
    for (int attempt = 0; attempt < 3; ++attempt) {
        result.fileName = nextExportName(workingDirectoryNames());
        result.problem = writePng(result.fileName, width, height, rgba, Overwrite::Never);
        if (result.problem != std::strerror(EEXIST))
            break;
    }
    result.saved = result.problem.empty();
    return result;
}
