#include "app/DataFolder.h"

#include "app/DataFiles.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>


DataFolder findDataFolder(const std::string& executableFolder,
                          const std::function<bool(const std::string& prefix)>& holdsData)
{
    DataFolder folder;
    std::vector<std::pair<std::string, std::string>> candidates = {{"", "the working directory"}};
    if (!executableFolder.empty()) {
        candidates.emplace_back(executableFolder + "/", executableFolder);
        candidates.emplace_back(executableFolder + "/../share/arcview/", executableFolder + "/../share/arcview");
    }
    for (const auto& [prefix, name] : candidates) {
        folder.lookedIn.push_back(name);
        if (holdsData(prefix)) {
            folder.prefix = prefix;
            folder.found = true;
            return folder;
        }
    }
    return folder;
}

std::string executableFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.parent_path().string();
}

bool holdsShadersAndFonts(const std::string& prefix)
{
    return std::all_of(dataFiles::all.begin(), dataFiles::all.end(), [&](const char* file) {
        // a dangling link (a package's font link to a font since removed) is there too
        std::error_code error;
        return std::filesystem::exists(std::filesystem::symlink_status(prefix + file, error));
    });
}
