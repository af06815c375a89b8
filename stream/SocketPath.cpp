/*
 * The fallback chain runs only when no path was given, and one length check then covers whichever
 * path won, so an overlong environment value is refused just like an overlong argument.
 */
#include "stream/SocketPath.h"

#include <cstdlib>

#include <sys/un.h>
#include <unistd.h>

namespace {

bool isSet(const char* variable) { return variable != nullptr && variable[0] != '\0'; }

std::string defaultPath(const SocketEnvironment& environment)
{
    if (isSet(environment.arcviewSocket))
        return environment.arcviewSocket;
    if (isSet(environment.xdgRuntimeDir)) {
        // isSet has ruled out an empty string, which back() needs. "/run/user/1000" and
        // "/run/user/1000/" both give "/run/user/1000/arcview.sock".
        std::string folder = environment.xdgRuntimeDir;
        if (folder.back() != '/')
            folder += '/';
        return folder + "arcview.sock";
    }
    // no private runtime folder: the user's id keeps two users' viewers apart in the shared /tmp
    return "/tmp/arcview-" + std::to_string(environment.uid) + ".sock";
}

} // namespace

std::size_t maxSocketPathBytes() { return sizeof(sockaddr_un::sun_path) - 1; }

SocketPathChoice chooseSocketPath(const std::string& given, const SocketEnvironment& environment)
{
    std::string path = given.empty() ? defaultPath(environment) : given;
    if (path.size() > maxSocketPathBytes())
        return {"", "the socket path " + path + " is " + std::to_string(path.size()) +
                        " bytes long; a Unix socket's path holds at most " + std::to_string(maxSocketPathBytes())};
    return {std::move(path), ""};
}

SocketEnvironment processSocketEnvironment()
{
    // The two strings stay in the process's environment and are not copied, so choose the path
    // before anything changes those variables.
    return {std::getenv("ARCVIEW_SOCKET"), std::getenv("XDG_RUNTIME_DIR"), static_cast<unsigned>(getuid())};
}
