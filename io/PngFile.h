// Writing pictures as PNG files, and other files, so that a reader never sees half a file.
#pragma once

#include <string>
#include <vector>

enum class Overwrite { Allowed, Never };

// The bytes of a PNG file of width x height 8-bit RGBA pixels, top row first; empty when they
// could not be encoded.
std::vector<unsigned char> encodePng(int width, int height, const std::vector<unsigned char>& rgba);

// Writes width x height 8-bit RGBA pixels, top row first, as a PNG at path. Symbolic links are
// followed to the file they name, which is created when missing. A regular file, or a missing
// one, is written to a temporary file beside it and then moved into place, so nothing partial is
// ever left under that name and a link stays a link. Anything else that exists there (a FIFO, a
// device) is written into as it is; opening a FIFO waits until something reads from it. With
// Overwrite::Never an existing file at path is kept and the call fails with EEXIST, links are not
// followed and only a new regular file is made. Returns an empty string, or why the file could
// not be written (strerror's text).
std::string writePng(const std::string& path, int width, int height,
                     const std::vector<unsigned char>& rgba, Overwrite overwrite);

// The same for any bytes (a scene's JSON): written where path leads, as writePng writes there.
std::string writeFileBytes(const std::string& path, const std::vector<unsigned char>& bytes, Overwrite overwrite);

// Whether writePng(path, ..., Overwrite::Allowed) could write there, by the same rules: an empty
// string, or why not. Creates, opens and replaces nothing at path (a FIFO is not opened).
std::string checkWritable(const std::string& path);
