#include "stream/SocketCleanup.h"

#include <csignal>
#include <cerrno>
#include <cstring>

#include <sys/un.h>
#include <unistd.h>

namespace {

// Process-wide because a signal handler can reach nothing else. The handler reads the path
// only while armed is set, and the path is written only while it is clear.
char rememberedPath[sizeof(sockaddr_un::sun_path)] = {};
volatile std::sig_atomic_t armed = 0;

} // namespace

void rememberSocketForSignals(const char* path)
{
    armed = 0;
    std::strncpy(rememberedPath, path, sizeof rememberedPath - 1);
    rememberedPath[sizeof rememberedPath - 1] = '\0';
    armed = 1;
}

void forgetSocketForSignals(const char* path)
{
    if (std::strncmp(rememberedPath, path, sizeof rememberedPath) == 0)
        armed = 0;
}

void removeSocketFromSignalHandler() noexcept
{
    if (!armed)
        return;
    armed = 0;
    const int saved = errno;
    unlink(rememberedPath);
    errno = saved;
}
