// Finding the files the program reads at run time, shaders/ and fonts/, from any working
// directory: in it (as a build tree is run), beside the executable, or in the data folder of an
// installed or unpacked tree.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct DataFolder {
    // put before "shaders/..." and "fonts/...": empty for the working directory, whose relative
    // paths the diagnostics then keep, else a folder ending in '/'
    std::string prefix;
    bool found = false;
    // the folders asked, in order, as a person would write them
    std::vector<std::string> lookedIn;
};

// The first of the working directory, executableFolder and executableFolder/../share/arcview
// for which holdsData(prefix) is true; when none is, the working directory, with found false.
DataFolder findDataFolder(const std::string& executableFolder,
                          const std::function<bool(const std::string& prefix)>& holdsData);

// The folder of the running executable (from /proc/self/exe), or an empty string.
std::string executableFolder();

// Whether every file the program reads at run time (the shaders and the panel's font) is there
// under prefix: a folder with shaders/ and fonts/ that lacks one of them does not count. Whether
// a file is usable is left to its reader, which names it when it is not.
bool holdsShadersAndFonts(const std::string& prefix);
