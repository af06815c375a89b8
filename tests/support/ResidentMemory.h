// What the kernel says this process holds in memory, for the tests of giving memory back.
#pragma once

#include <fstream>
#include <string>

// VmRSS in KiB, or -1 where /proc says nothing.
inline long residentKib()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}
