// Why a file could not be read, and where: the caller prints "arcview: FILE:LINE: message".
#pragma once

#include <string>

struct ReadError {
    std::string file;
    int line = 0; // 1-based line of the file where the problem is
    std::string message;
};
