#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "stream/ListeningSocket.h"
#include "stream/SocketCleanup.h"
#include "stream/StreamTestSupport.h"

namespace {

using streamtest::Client;
using streamtest::TempFolder;
namespace fs = std::filesystem;

bool isSocket(const std::string& path)
{
    struct stat status = {};
    return lstat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// Leaves a socket file that no one listens on, as a viewer that was killed does.
void leaveStaleSocket(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);
}

// Born 0600 even when the caller's umask would let everyone in.
TEST(ListeningSocket, IsMadePrivateWhateverTheUmask)
{
    TempFolder folder;
    const std::string path = folder.file("viewer.sock");
    const mode_t previous = umask(0);
    ListenResult listening = listenAt(path);
    umask(previous);
    ASSERT_EQ(listening.error, "");
    struct stat status = {};
    ASSERT_EQ(lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(umask(previous), previous) << "the caller's umask is given back";
    EXPECT_TRUE(Client(path).connected());
}

struct OccupiedCase {
    const char* name;
    std::function<void(const std::string& path, std::optional<ListenResult>& other)> occupy;
    std::string error; // with PATH for the path; empty: listening succeeds
};

const OccupiedCase occupiedCases[] = {
    {"nothing_there", [](const std::string&, auto&) {}, ""},
    {"stale_socket_replaced", [](const std::string& path, auto&) { leaveStaleSocket(path); }, ""},
    {"live_viewer_left_alone", [](const std::string& path, auto& other) { other = listenAt(path); },
     "another viewer is listening on PATH"},
    {"regular_file_kept", [](const std::string& path, auto&) { std::ofstream(path) << "mine"; },
     "PATH exists and is not a socket; it is left as it is"},
    {"folder_kept", [](const std::string& path, auto&) { fs::create_directory(path); },
     "PATH exists and is not a socket; it is left as it is"},
};

class OccupiedPath : public ::testing::TestWithParam<OccupiedCase> {};

TEST_P(OccupiedPath, ReplacesOnlyAStaleSocket)
{
    const OccupiedCase& row = GetParam();
    TempFolder folder;
    const std::string path = folder.file("viewer.sock");
    std::optional<ListenResult> other;
    row.occupy(path, other);
    const fs::file_status before = fs::symlink_status(path);

    ListenResult listening = listenAt(path);
    if (row.error.empty()) {
        EXPECT_EQ(listening.error, "");
        EXPECT_GE(listening.socket.fd(), 0);
        EXPECT_TRUE(Client(path).connected());
        return;
    }
    std::string expected = row.error;
    expected.replace(expected.find("PATH"), 4, path);
    EXPECT_EQ(listening.error, expected);
    EXPECT_EQ(listening.socket.fd(), -1);
    EXPECT_EQ(fs::symlink_status(path).type(), before.type()) << "what was there is still there";
    if (fs::is_regular_file(path)) {
        std::ifstream kept(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "mine");
    }
    if (other) {
        EXPECT_TRUE(Client(path).connected()) << "the other viewer still answers";
    }
}

INSTANTIATE_TEST_SUITE_P(Listen, OccupiedPath, ::testing::ValuesIn(occupiedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListeningSocket, AFolderThatIsMissingIsSaid)
{
    TempFolder folder;
    const std::string path = folder.file("missing/viewer.sock");
    EXPECT_EQ(listenAt(path).error, "cannot listen on " + path + ": No such file or directory");
}

// The file goes with the socket, and a move hands it on rather than removing it.
TEST(ListeningSocket, RemovesItsFileWhenItGoes)
{
    TempFolder folder;
    const std::string path = folder.file("viewer.sock");
    {
        ListenResult listening = listenAt(path);
        ListeningSocket moved = std::move(listening.socket);
        EXPECT_EQ(listening.socket.fd(), -1);
        EXPECT_TRUE(isSocket(path));
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

// A socket put in its place by someone else since it was bound is not removed.
TEST(ListeningSocket, LeavesAFileThatIsNoLongerItsOwn)
{
    TempFolder folder;
    const std::string path = folder.file("viewer.sock");
    {
        ListenResult listening = listenAt(path);
        fs::remove(path);
        leaveStaleSocket(path);
    }
    EXPECT_TRUE(isSocket(path));
}

extern "C" void removeOnSignal(int) { removeSocketFromSignalHandler(); }

// What a SIGINT handler calls removes the file from inside a real signal handler, and only once.
TEST(ListeningSocket, ASignalHandlerCanRemoveItsFile)
{
    TempFolder folder;
    const std::string path = folder.file("viewer.sock");
    ListenResult listening = listenAt(path);
    ASSERT_TRUE(isSocket(path));

    struct sigaction handler = {};
    handler.sa_handler = removeOnSignal;
    struct sigaction previous = {};
    ASSERT_EQ(sigaction(SIGUSR1, &handler, &previous), 0);
    raise(SIGUSR1);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));

    // forgotten once removed: a file made there since is not the handler's to remove
    std::ofstream(path) << "later";
    raise(SIGUSR1);
    sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_TRUE(fs::is_regular_file(path));
}

} // namespace
