#include "app/PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stb_image_write.h>

namespace {
mode_t currentUmask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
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
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(descriptor, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return errno;
            done += static_cast<std::size_t>(n);
        }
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

std::vector<unsigned char> encodePng(int width, int height, const std::vector<unsigned char>& rgba)
{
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
} // namespace

std::string writePng(const std::string& path, int width, int height,
                     const std::vector<unsigned char>& rgba, Overwrite overwrite)
{
    TemporaryFile file(path);
    if (file.error != 0)
        return std::strerror(file.error);
    const std::vector<unsigned char> png = encodePng(width, height, rgba);
    if (png.empty())
        return "the picture could not be encoded";
    if (const int error = file.write(png); error != 0)
        return std::strerror(error);
    if (const int error = file.moveTo(path, overwrite); error != 0)
        return std::strerror(error);
    return {};
}

std::string checkWritable(const std::string& path)
{
    if (std::filesystem::is_directory(path))
        return std::strerror(EISDIR);
    const TemporaryFile file(path);
    return file.error == 0 ? std::string() : std::strerror(file.error);
}
