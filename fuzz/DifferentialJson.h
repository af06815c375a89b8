// What both JSON fuzzers check besides the reader not crashing: the fast road for clean files
// gives what the SAX road gives, and simdjson's UTF-8 check passes nothing the byte-wise one refuses.
#pragma once

#include "io/ArcJsonFast.h"
#include "io/ArcJsonReader.h"
#include "io/DxfText.h"
#include "tests/support/ArcJsonCompare.h"

#include <simdjson.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

inline void compareJsonRoads(std::string_view bytes)
{
    // the byte-wise check lets surrogates and code points past U+10FFFF through, so the two
    // agree only one way: what simdjson takes, it takes too
    if (simdjson::validate_utf8(bytes.data(), bytes.size()) && firstInvalidUtf8(bytes) != std::string_view::npos) {
        std::fprintf(stderr, "simdjson takes as UTF-8 what the byte-wise check refuses\n");
        std::abort();
    }
    const std::optional<ArcJsonFile> fast = readCleanArcJson(bytes);
    // one line, as a stream reads it, is read as the file of that line, or left to the SAX road
    if (bytes.find('\n') == std::string_view::npos) {
        const std::optional<ArcJsonFile> line = readCleanArcJsonLine(bytes);
        const std::string difference = !line ? std::string()
                                       : fast ? arc_json_compare::fileDifference(*line, *fast)
                                              : "the file of that line is not clean";
        if (!difference.empty()) {
            std::fprintf(stderr, "a line and the file of that line differ: %s\n", difference.c_str());
            std::abort();
        }
    }
    if (!fast)
        return;
    const std::variant<ArcJsonFile, ReadError> sax = readArcJsonSax(bytes, "fuzz.json");
    const ArcJsonFile* file = std::get_if<ArcJsonFile>(&sax);
    const std::string difference = file == nullptr ? "the SAX road refuses it: " + std::get<ReadError>(sax).message
                                                   : arc_json_compare::fileDifference(*fast, *file);
    if (!difference.empty()) {
        std::fprintf(stderr, "the fast road and the SAX road differ: %s\n", difference.c_str());
        std::abort();
    }
}
