#include "io/FileWatch.h"

#include <cerrno>

#include <sys/stat.h>

bool FileStamp::operator==(const FileStamp& other) const
{
    return exists == other.exists && error == other.error && size == other.size && inode == other.inode &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

FileStamp stampOf(const std::string& path)
{
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0) {
        // the file or a folder on its way is not there: it is gone
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        FileStamp refused;
        refused.exists = true;
        refused.error = errno;
        return refused;
    }
    return {true, 0, static_cast<long long>(status.st_size), static_cast<unsigned long long>(status.st_ino),
            status.st_mtim};
}

FileWatch::FileWatch(std::string path) : watched(std::move(path)), read(stampOf(watched)), last(read) {}

bool FileWatch::settledChange()
{
    const FileStamp now = stampOf(watched);
    const bool settled = now == last;
    last = now;
    // a removal is taken in at once, as the scene keeps the arcs and says so: whatever comes
    // back then is a change, the same file moved back included
    if (!now.exists) {
        read = now;
        return false;
    }
    if (!settled || now == read)
        return false;
    read = now;
    return true;
}
