// Where `arcview --listen [PATH]` listens: a pure choice from the command line and the
// environment, so that a client finds the same socket by the same rule.
#pragma once

#include <cstddef>
#include <string>

// The environment the choice depends on; a variable that is unset or empty is nullptr or "".
struct SocketEnvironment {
    const char* arcviewSocket = nullptr; // $ARCVIEW_SOCKET
    const char* xdgRuntimeDir = nullptr; // $XDG_RUNTIME_DIR
    unsigned uid = 0;
};

// The socket's path, or an error (path empty) when it does not fit a sockaddr_un.
struct SocketPathChoice {
    std::string path;
    std::string error;
};

// The given path (empty: none given), else $ARCVIEW_SOCKET, else $XDG_RUNTIME_DIR/arcview.sock,
// else /tmp/arcview-UID.sock.
SocketPathChoice chooseSocketPath(const std::string& given, const SocketEnvironment& environment);

// This process's environment and real user.
SocketEnvironment processSocketEnvironment();

// The longest path a Unix socket address holds (sun_path less its terminating NUL).
std::size_t maxSocketPathBytes();
