// What the window's title says: the files it shows.
#pragma once

#include <string>
#include <vector>

// With no file the library example's title the viewer has always had; with files
// "arcview - part.dxf" (the first file's name, without its folders), "and N more" for the rest.
std::string windowTitle(const std::vector<std::string>& paths);
