// arcview_client.h: draw arcs, points and segments in a running arcview (`arcview --listen`)
// from any C++17 program on a POSIX system. Header only, no dependency; copy it anywhere.
//
//   arcview::Client view;                       // $ARCVIEW_SOCKET, $XDG_RUNTIME_DIR/arcview.sock
//   view.hello("offset-test");                  //   or /tmp/arcview-UID.sock, like the viewer
//   view.step(1, "after trimming");
//   view.arc(cx, cy, cz, nx, ny, nz, sx, sy, sz, radius, sweepDegrees, "rim", "#ff8000");
//   view.point(x, y, z);
//   view.sync();                                // true once the viewer shows all of it
//
// Plain numbers in, so any vector type fits. Every call returns whether its line went out. With
// no viewer listening a call costs nothing but a clock read: the connection is tried again at
// most once a second. A viewer that falls behind makes a call wait (the socket is full); one that
// went away makes calls fail at once, and never raises SIGPIPE. Not for use from two threads at
// once: give each thread its own Client. docs/STREAM.md describes the lines sent.
//
// Define ARCVIEW_CLIENT_OFF before including this header to compile every call to nothing.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#ifndef ARCVIEW_CLIENT_OFF
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace arcview {

using Milliseconds = std::chrono::milliseconds;

#ifdef ARCVIEW_CLIENT_OFF

class Client {
public:
    Client() {}
    explicit Client(std::string) {}
    bool connected() const { return false; }
    bool hello(std::string_view) { return false; }
    bool step(long long, std::string_view = {}) { return false; }
    bool clear() { return false; }
    bool arc(double, double, double, double, double, double, double, double, double, double, double,
             std::string_view = {}, std::string_view = {}, std::string_view = {})
    {
        return false;
    }
    bool point(double, double, double) { return false; }
    bool segment(double, double, double, double, double, double) { return false; }
    bool sync(Milliseconds = Milliseconds(5000)) { return false; }
    static std::string defaultPath() { return {}; }
};

#else

class Client {
public:
    // Connects to the viewer's socket found as the viewer finds it (defaultPath()).
    Client() : Client(defaultPath()) {}
    // Connects to the socket at path; a path too long for a socket address never connects.
    explicit Client(std::string path) : path_(std::move(path)) { reconnect(); }
    ~Client() { disconnect(); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // $ARCVIEW_SOCKET, else $XDG_RUNTIME_DIR/arcview.sock, else /tmp/arcview-UID.sock.
    static std::string defaultPath()
    {
        if (const char* socket = std::getenv("ARCVIEW_SOCKET"); socket != nullptr && *socket != '\0')
            return socket;
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0')
            return std::string(runtime) + "/arcview.sock";
        return "/tmp/arcview-" + std::to_string(static_cast<unsigned long>(getuid())) + ".sock";
    }

    bool connected() const { return socket_ >= 0; }

    // Names this client in the viewer; said again after a reconnect.
    bool hello(std::string_view name)
    {
        name_.assign(name);
        return send(helloLine());
    }
    // What follows belongs to step `number` (numbers that grow), with an optional label.
    bool step(long long number, std::string_view label = {})
    {
        std::string line = "{\"step\": " + std::to_string(number);
        if (!label.empty())
            appendString(line.append(", \"label\": "), label);
        return send(line + "}\n");
    }
    // Removes this client's arcs, points and segments, of every step.
    bool clear() { return send("{\"clear\": true}\n"); }

    // An arc from its centre, the normal it turns counter-clockwise about, the direction from
    // the centre to its start, its radius and its sweep in degrees (negative: clockwise). name,
    // color ("#rrggbb") and layer are left out when empty. A number that is not finite sends
    // nothing and returns false: the viewer could not draw it.
    bool arc(double cx, double cy, double cz, double nx, double ny, double nz, double sx, double sy, double sz,
             double radius, double sweepDegrees, std::string_view name = {}, std::string_view color = {},
             std::string_view layer = {})
    {
        std::string line = "{\"center\": ";
        bool finite = appendVector(line, cx, cy, cz);
        finite &= appendVector(line.append(", \"normal\": "), nx, ny, nz);
        finite &= appendVector(line.append(", \"startDirection\": "), sx, sy, sz);
        finite &= appendNumber(line.append(", \"radius\": "), radius);
        finite &= appendNumber(line.append(", \"sweepDegrees\": "), sweepDegrees);
        appendOptional(line, "name", name);
        appendOptional(line, "color", color);
        appendOptional(line, "layer", layer);
        return finite && send(line + "}\n");
    }
    // Context drawn grey under the arcs.
    bool point(double x, double y, double z)
    {
        std::string line = "{\"point\": ";
        return appendVector(line, x, y, z) && send(line + "}\n");
    }
    bool segment(double x0, double y0, double z0, double x1, double y1, double z1)
    {
        std::string line = "{\"segment\": [";
        bool finite = appendVector(line, x0, y0, z0);
        finite &= appendVector(line.append(", "), x1, y1, z1);
        return finite && send(line + "]}\n");
    }

    // Waits until the viewer shows everything sent before, or timeout passes: whether it did.
    bool sync(Milliseconds timeout = Milliseconds(5000))
    {
        const long long id = ++lastSync_;
        if (!send("{\"sync\": " + std::to_string(id) + "}\n"))
            return false;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            for (std::size_t end; (end = received_.find('\n')) != std::string::npos;) {
                const bool answer = isSynced(std::string_view(received_).substr(0, end), id);
                received_.erase(0, end + 1);
                if (answer)
                    return true;
            }
            const auto left = std::chrono::duration_cast<Milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !receive(static_cast<int>(left.count())))
                return false;
        }
    }

private:
    bool send(const std::string& line)
    {
        if (socket_ < 0 && !reconnect())
            return false;
        std::size_t sent = 0;
        while (sent < line.size()) {
            const ssize_t n = ::send(socket_, line.data() + sent, line.size() - sent, kNoSignal);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // the viewer went away: the next try waits its second like a first failure
                disconnect();
                lastAttempt_ = std::chrono::steady_clock::now();
                return false;
            }
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    // One attempt a second at most, so a program drawing into no viewer costs nothing.
    bool reconnect()
    {
        const auto now = std::chrono::steady_clock::now();
        if (attempted_ && now - lastAttempt_ < std::chrono::seconds(1))
            return false;
        attempted_ = true;
        lastAttempt_ = now;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path_.empty() || path_.size() >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path_.data(), path_.size());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
#ifdef SO_NOSIGPIPE
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
        // a viewer whose queue of connections is full must not hold the program at connect
        const int flags = fcntl(fd, F_GETFL);
        if (fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0 ||
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            fcntl(fd, F_SETFL, flags) != 0) {
            ::close(fd);
            return false;
        }
        socket_ = fd;
        received_.clear();
        return name_.empty() || send(helloLine());
    }

    void disconnect()
    {
        if (socket_ >= 0)
            ::close(socket_);
        socket_ = -1;
    }

    // Waits up to timeout for bytes from the viewer; false when none came or it went away.
    bool receive(int timeoutMs)
    {
        pollfd ready{socket_, POLLIN, 0};
        const int events = ::poll(&ready, 1, timeoutMs);
        if (events < 0 && errno == EINTR)
            return true;
        if (events <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = ::recv(socket_, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            return true;
        if (n <= 0) {
            disconnect();
            return false;
        }
        received_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    // {"synced": ID} with ID our number, however the viewer spaces it.
    static bool isSynced(std::string_view line, long long id)
    {
        const std::size_t key = line.find("\"synced\"");
        if (key == std::string_view::npos)
            return false;
        std::size_t at = line.find(':', key);
        if (at == std::string_view::npos)
            return false;
        for (++at; at < line.size() && (line[at] == ' ' || line[at] == '\t');)
            ++at;
        const std::string digits = std::to_string(id);
        const std::size_t end = at + digits.size();
        return line.compare(at, digits.size(), digits) == 0 &&
               (end == line.size() || !(line[end] >= '0' && line[end] <= '9'));
    }

    std::string helloLine() const
    {
        std::string line = "{\"hello\": ";
        appendString(line, name_);
        return line + "}\n";
    }

    // The shortest text that reads back as the same double, whatever the program's locale.
    static bool appendNumber(std::string& line, double value)
    {
        if (!std::isfinite(value))
            return false;
        // "-0" is an integer, which a JSON reader may take as +0
        if (value == 0.0 && std::signbit(value)) {
            line += "-0.0";
            return true;
        }
        char text[32];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
        line.append(text, std::to_chars(text, text + sizeof text, value).ptr);
#else
        const int n = std::snprintf(text, sizeof text, "%.17g", value);
        const char point = *std::localeconv()->decimal_point;
        for (int i = 0; i < n; ++i)
            line += text[i] == point ? '.' : text[i];
#endif
        return true;
    }

    static bool appendVector(std::string& line, double x, double y, double z)
    {
        line += '[';
        bool finite = appendNumber(line, x);
        finite &= appendNumber(line.append(", "), y);
        finite &= appendNumber(line.append(", "), z);
        line += ']';
        return finite;
    }

    static void appendString(std::string& line, std::string_view text)
    {
        line += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                line += '\\';
                line += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                line += escape;
            } else {
                line += c;
            }
        }
        line += '"';
    }

    static void appendOptional(std::string& line, const char* member, std::string_view text)
    {
        if (text.empty())
            return;
        line.append(", \"").append(member).append("\": ");
        appendString(line, text);
    }

#ifdef MSG_NOSIGNAL
    static constexpr int kNoSignal = MSG_NOSIGNAL;
#else
    static constexpr int kNoSignal = 0; // SO_NOSIGPIPE on the socket does it instead
#endif

    std::string path_;
    std::string name_; // the hello to say again on a new connection
    int socket_ = -1;
    bool attempted_ = false;
    std::chrono::steady_clock::time_point lastAttempt_{};
    long long lastSync_ = 0;
    std::string received_; // bytes from the viewer not yet split into lines
};

#endif

} // namespace arcview
