#include "stream/ListeningSocket.h"

#include "stream/SocketCleanup.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

sockaddr_un addressOf(const std::string& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

std::string reason(int error) { return std::strerror(error); }

// 0 or errno. Bound under umask 0177: the file is born 0600, with no moment where another user
// could connect. The umask is the process's; nothing else of the viewer creates files while it
// starts listening.
int bindPrivately(int fd, const sockaddr_un& address)
{
    const mode_t previous = umask(0177);
    const int result = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int error = errno;
    umask(previous);
    return result == 0 ? 0 : error;
}

enum class Occupant { Live, Stale, Unknown };

// Whether a viewer answers on the socket file. Non-blocking, so that a viewer too busy to
// accept (its backlog full) counts as live instead of holding this one up.
Occupant probe(const sockaddr_un& address, int& error)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = errno;
        return Occupant::Unknown;
    }
    const int result = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    error = result == 0 ? 0 : errno;
    close(fd);
    if (result == 0 || error == EAGAIN || error == EINPROGRESS)
        return Occupant::Live;
    return error == ECONNREFUSED ? Occupant::Stale : Occupant::Unknown;
}

// Empty when what stands at path may be replaced, else why not.
std::string whyNotReplace(const std::string& path, const sockaddr_un& address)
{
    struct stat status = {};
    if (lstat(path.c_str(), &status) != 0)
        return errno == ENOENT ? "" : "cannot look at " + path + ": " + reason(errno);
    if (!S_ISSOCK(status.st_mode))
        return path + " exists and is not a socket; it is left as it is";
    if (status.st_uid != geteuid())
        return path + " is another user's socket; it is left as it is";
    int error = 0;
    switch (probe(address, error)) {
    case Occupant::Live:
        return "another viewer is listening on " + path;
    case Occupant::Unknown:
        return "cannot tell whether a viewer listens on " + path + ": " + reason(error);
    case Occupant::Stale:
        break;
    }
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        return "cannot remove the stale socket " + path + ": " + reason(errno);
    return "";
}

} // namespace

ListeningSocket::~ListeningSocket() { close(); }

ListeningSocket::ListeningSocket(ListeningSocket&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), boundPath(std::move(other.boundPath)),
      device(other.device), inode(other.inode)
{
}

ListeningSocket& ListeningSocket::operator=(ListeningSocket&& other) noexcept
{
    if (this != &other) {
        close();
        descriptor = std::exchange(other.descriptor, -1);
        boundPath = std::move(other.boundPath);
        device = other.device;
        inode = other.inode;
    }
    return *this;
}

void ListeningSocket::close()
{
    if (descriptor < 0)
        return;
    forgetSocketForSignals(boundPath.c_str());
    struct stat status = {};
    if (lstat(boundPath.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_dev == device &&
        status.st_ino == inode)
        unlink(boundPath.c_str());
    ::close(descriptor);
    descriptor = -1;
}

ListenResult listenAt(const std::string& path)
{
    ListenResult result;
    if (path.empty() || path.size() >= sizeof(sockaddr_un::sun_path)) {
        result.error = "cannot listen on \"" + path + "\": not a path a Unix socket can have";
        return result;
    }
    const sockaddr_un address = addressOf(path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        result.error = "cannot make a socket: " + reason(errno);
        return result;
    }
    int error = bindPrivately(fd, address);
    if (error == EADDRINUSE) {
        result.error = whyNotReplace(path, address);
        if (result.error.empty())
            error = bindPrivately(fd, address);
    }
    if (result.error.empty() && error != 0)
        result.error = "cannot listen on " + path + ": " + reason(error);
    if (!result.error.empty()) {
        close(fd);
        return result;
    }

    struct stat status = {};
    if (lstat(path.c_str(), &status) != 0 || (status.st_mode & 0777) != 0600) {
        result.error = "the socket " + path + " was not made private to its user";
        unlink(path.c_str());
        close(fd);
        return result;
    }
    if (listen(fd, SOMAXCONN) != 0) {
        result.error = "cannot listen on " + path + ": " + reason(errno);
        unlink(path.c_str());
        close(fd);
        return result;
    }
    result.socket.descriptor = fd;
    result.socket.boundPath = path;
    result.socket.device = status.st_dev;
    result.socket.inode = status.st_ino;
    rememberSocketForSignals(path.c_str());
    return result;
}
