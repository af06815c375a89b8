// Writing pictures as PNG files so that a reader never sees half a file.
#pragma once

#include <string>
#include <vector>

enum class Overwrite { Allowed, Never };

// Writes width x height 8-bit RGBA pixels, top row first, as a PNG at path: encoded and written
// to a temporary file beside it, then moved into place, so nothing partial is ever left under
// path. With Overwrite::Never an existing file at path is kept and the call fails with EEXIST.
// Returns an empty string, or why the file could not be written.
std::string writePng(const std::string& path, int width, int height,
                     const std::vector<unsigned char>& rgba, Overwrite overwrite);

// Whether a file can be created beside path (where writePng writes first): an empty string, or
// why not. Nothing is left behind.
std::string checkWritable(const std::string& path);
