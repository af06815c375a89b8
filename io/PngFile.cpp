#include "io/PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <zlib.h>

namespace {
// stb_image_write's own deflate, at its least effort, took 0.05 s of a 1920 x 1080 picture of
// 100,000 arcs; zlib's fastest level takes 0.02 s for a smaller file. Memory from malloc: the
// library frees it. quality: the library's level, which zlib's levels do not match.
unsigned char* deflateFast(unsigned char* data, int length, int* deflatedLength, int /*quality*/)
{
    uLongf size = compressBound(static_cast<uLong>(length));
    auto* deflated = static_cast<unsigned char*>(std::malloc(size));
    if (deflated == nullptr || compress2(deflated, &size, data, static_cast<uLong>(length), Z_BEST_SPEED) != Z_OK) {
        std::free(deflated);
        return nullptr;
    }
    *deflatedLength = static_cast<int>(size);
    return deflated;
}
} // namespace

// the writer's code is compiled here, its functions private to this file, with zlib's deflate
#define STB_IMAGE_WRITE_STATIC
#define STBIW_ZLIB_COMPRESS deflateFast
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {
mode_t currentUmask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Every byte of bytes to descriptor: 0, or the errno of the first failure.
int writeAll(int descriptor, const std::vector<unsigned char>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// A temporary file beside the target, removed again unless it was moved into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target)
        : path((std::filesystem::path(target).parent_path() /
                ("." + std::filesystem::path(target).filename().string() + ".XXXXXX"))
                   .string())
    {
        descriptor = mkstemp(path.data());
        if (descriptor < 0)
            error = errno;
        // mkstemp keeps the file private; a picture gets the modes any new file would
        else if (fchmod(descriptor, 0666 & ~currentUmask()) != 0)
            error = errno;
    }
    ~TemporaryFile()
    {
        if (descriptor >= 0)
            close(descriptor);
        if (!kept)
            unlink(path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // 0, or the errno of the first failure
    int write(const std::vector<unsigned char>& bytes)
    {
        if (const int error = writeAll(descriptor, bytes); error != 0)
            return error;
        const int closed = close(descriptor);
        descriptor = -1;
        return closed == 0 ? 0 : errno;
    }

    int moveTo(const std::string& target, Overwrite overwrite)
    {
        // link refuses an existing name: placing the file and checking for one are one step
        const int moved = overwrite == Overwrite::Allowed ? std::rename(path.c_str(), target.c_str())
                                                          : link(path.c_str(), target.c_str());
        if (moved != 0)
            return errno;
        kept = overwrite == Overwrite::Allowed;
        return 0;
    }

    std::string path;
    int descriptor = -1;
    int error = 0;

private:
    bool kept = false;
};

// Where path leads once every symbolic link on its last part is followed: the place to write,
// which may not exist yet (a dangling link names the file to create). error: 0, or ELOOP.
std::string followLinks(const std::string& path, int& error)
{
    // the kernel's own limit on links followed in one lookup
    constexpr int kMostLinks = 40;
    std::filesystem::path place = path;
    error = 0;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat status = {};
        if (lstat(place.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return place.string();
        std::error_code readError;
        const std::filesystem::path target = std::filesystem::read_symlink(place, readError);
        if (readError) {
            error = readError.value();
            return place.string();
        }
        place = target.is_absolute() ? target : place.parent_path() / target;
    }
    error = ELOOP;
    return place.string();
}

enum class Kind { Missing, Regular, Directory, Other };

Kind kindOf(const std::string& place)
{
    struct stat status = {};
    if (stat(place.c_str(), &status) != 0)
        return Kind::Missing;
    if (S_ISREG(status.st_mode))
        return Kind::Regular;
    return S_ISDIR(status.st_mode) ? Kind::Directory : Kind::Other;
}

// A FIFO or a device takes the bytes where it is: replacing it by a file would destroy it.
int writeInPlace(const std::string& place, const std::vector<unsigned char>& bytes)
{
    int descriptor = -1;
    do
        descriptor = open(place.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return errno;
    const int written = writeAll(descriptor, bytes);
    const int closed = close(descriptor) == 0 ? 0 : errno;
    return written != 0 ? written : closed;
}

int writeByRename(const std::string& place, const std::vector<unsigned char>& bytes, Overwrite overwrite)
{
    TemporaryFile file(place);
    if (file.error != 0)
        return file.error;
    if (const int error = file.write(bytes); error != 0)
        return error;
    return file.moveTo(place, overwrite);
}
} // namespace

std::vector<unsigned char> encodePng(int width, int height, const std::vector<unsigned char>& rgba)
{
    // by default each row's filter is chosen by trying all five, which took twice as long as
    // the deflate; a picture's rows of flat colours and thin lines compress as well unfiltered
    stbi_write_force_png_filter = 0;
    std::vector<unsigned char> png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto& out = *static_cast<std::vector<unsigned char>*>(context);
            const auto* bytes = static_cast<const unsigned char*>(data);
            out.insert(out.end(), bytes, bytes + size);
        },
        &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

std::string writePng(const std::string& path, int width, int height,
                     const std::vector<unsigned char>& rgba, Overwrite overwrite)
{
    // encoded before anything is opened, so a reader at a FIFO is not kept waiting
    const std::vector<unsigned char> png = encodePng(width, height, rgba);
    if (png.empty())
        return "the picture could not be encoded";
    return writeFileBytes(path, png, overwrite);
}

std::string writeFileBytes(const std::string& path, const std::vector<unsigned char>& bytes, Overwrite overwrite)
{
    int error = 0;
    // a new name is only ever made, never followed
    const std::string place = overwrite == Overwrite::Allowed ? followLinks(path, error) : path;
    if (error != 0)
        return std::strerror(error);
    const Kind kind = overwrite == Overwrite::Allowed ? kindOf(place) : Kind::Missing;
    if (kind == Kind::Directory)
        return std::strerror(EISDIR);
    error = kind == Kind::Other ? writeInPlace(place, bytes) : writeByRename(place, bytes, overwrite);
    return error == 0 ? std::string() : std::strerror(error);
}

std::string checkWritable(const std::string& path)
{
    int error = 0;
    const std::string place = followLinks(path, error);
    if (error != 0)
        return std::strerror(error);
    switch (kindOf(place)) {
    case Kind::Directory:
        return std::strerror(EISDIR);
    case Kind::Other:
        // opening a FIFO would wait for a reader, and closing it again would end that reader's input
        return access(place.c_str(), W_OK) == 0 ? std::string() : std::strerror(errno);
    case Kind::Missing:
    case Kind::Regular:
        break;
    }
    const TemporaryFile file(place);
    return file.error == 0 ? std::string() : std::strerror(file.error);
}
