// Noticing that a file changed on disk, cheaply enough to ask several times a second.
#pragma once

#include <ctime>
#include <string>

// What identifies a file's content without reading it: a rewrite, a truncation, a rename over
// it, a removal or a new file each give a different stamp. A path the system refuses to look up
// for another reason than its absence (a folder that may not be searched, a loop of links)
// exists, with that errno, so that its reading says why.
struct FileStamp {
    bool exists = false;
    int error = 0;
    long long size = 0;
    unsigned long long inode = 0;
    std::timespec modified{};

    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

FileStamp stampOf(const std::string& path);

// A file being watched: a change counts once it has held still for one look, so that a file
// caught half written is not read until its writer is done.
class FileWatch {
public:
    explicit FileWatch(std::string path);
    const std::string& path() const { return watched; }
    // Looks again; true once when the file has changed since the last read and held still
    // since the previous look. After true, the file is taken as read; a removal is taken as
    // read at once, so a file that comes back, even the same one moved back, is a change.
    bool settledChange();
    // Whether the file was there at the last look.
    bool exists() const { return last.exists; }

private:
    std::string watched;
    FileStamp read;
    FileStamp last;
};
