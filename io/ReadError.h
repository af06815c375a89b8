// Why a file could not be read, and where: the caller prints "arcview: FILE:LINE: message", or
// "FILE:LINE:COLUMN: message" where the reader knows the column.
#pragma once

#include <string>

struct ReadError {
    std::string file;
    int line = 0; // 1-based line of the file where the problem is
    std::string message;
    int column = 0; // 1-based byte of that line; 0 where only the line is known
};
