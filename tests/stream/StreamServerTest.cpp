#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include "stream/ListeningSocket.h"
#include "stream/StreamServer.h"
#include "stream/StreamTestSupport.h"

namespace {

using streamtest::Client;
using streamtest::eventually;
using streamtest::TempFolder;

// The parsed form the tests use: the line itself. "throw" makes the parse function fail, and
// "hello NAME" names the source, as the real parser's hello does.
struct Said {
    std::string text;
};

StreamParsing<Said> echoParsing()
{
    return {[](const StreamLineRef& line) {
                if (line.text == "throw")
                    throw std::runtime_error("cannot parse this");
                return Said{std::string(line.text)};
            },
            [](const Said& said) -> std::optional<std::string> {
                if (said.text.rfind("hello ", 0) == 0)
                    return said.text.substr(6);
                return std::nullopt;
            }};
}

// Lines of a flood: some 4 MB, far more than a small share and a socket's buffers.
constexpr long long floodLines = 40000;

// A flooding client's line n, so that order and numbering can be checked without keeping them.
std::string floodLine(long long number)
{
    char text[128];
    std::snprintf(text, sizeof text, "f%09lld the rest of a line as long as a line of arcs might be, give or take",
                  number);
    return text;
}

// The drawing thread's side: what it drained, written out per source in the order it came.
class Viewer {
public:
    explicit Viewer(ListeningSocket listener, int inputFd = -1, StreamServerLimits limits = {})
        : server(std::move(listener), inputFd, echoParsing(), [this] { ++wakes; }, limits)
    {
    }

    void take()
    {
        for (auto& item : server.drain())
            std::visit([this](auto& what) { record(what); }, item);
    }
    template <class Condition> bool takeUntil(Condition condition)
    {
        return eventually([&] {
            take();
            return condition();
        });
    }
    // The id of the n-th source to connect (from 0), once it has.
    SourceId source(std::size_t n)
    {
        EXPECT_TRUE(takeUntil([&] { return connected.size() > n; })) << "source " << n << " never connected";
        return connected.size() > n ? connected[n] : 0;
    }
    bool saw(SourceId source, const std::string& entry)
    {
        const auto& entries = history[source];
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    }

    std::map<SourceId, std::vector<std::string>> history;
    std::map<SourceId, long long> floodLines;
    bool floodInOrder = true;
    long long floodLinesBeforeQuiet = -1;
    std::vector<SourceId> connected;
    std::atomic<int> wakes{0};
    StreamServer<Said> server; // last: its thread uses what is above

private:
    void record(const StreamLine<Said>& line)
    {
        if (line.message.text[0] == 'f') {
            floodInOrder = floodInOrder && line.message.text == floodLine(++floodLines[line.source]) &&
                           line.number == floodLines[line.source];
            return;
        }
        if (line.message.text == "quiet")
            floodLinesBeforeQuiet = floodLines.empty() ? 0 : floodLines.begin()->second;
        const std::string& text = line.message.text;
        history[line.source].push_back(std::to_string(line.number) + ":" +
                                       (text.size() > 64 ? std::to_string(text.size()) + " bytes" : text));
    }
    void record(const StreamEvent& event)
    {
        using Kind = StreamEvent::Kind;
        std::vector<std::string>& entries = history[event.source];
        switch (event.kind) {
        case Kind::Connected:
            connected.push_back(event.source);
            entries.push_back("connected " + event.text);
            break;
        case Kind::Named:
            entries.push_back("named " + event.text);
            break;
        case Kind::Ended:
            entries.push_back(event.text.empty() ? "ended" : "ended: " + event.text);
            break;
        case Kind::LineCut:
            entries.push_back("cut " + std::to_string(event.line));
            break;
        case Kind::LineTooLong:
            entries.push_back("too long " + std::to_string(event.line));
            break;
        case Kind::LineFailed:
            entries.push_back("failed " + std::to_string(event.line) + ": " + event.text);
            break;
        }
    }
};

class StreamServerTest : public ::testing::Test {
protected:
    std::unique_ptr<Viewer> listen(StreamServerLimits limits = {})
    {
        ListenResult listening = listenAt(path);
        EXPECT_EQ(listening.error, "");
        return std::make_unique<Viewer>(std::move(listening.socket), -1, limits);
    }

    // A share of the queue far smaller than a flood and a socket's buffers: a flooder is held back.
    static StreamServerLimits smallShare()
    {
        StreamServerLimits limits;
        limits.shareBytes = 64 << 10;
        return limits;
    }

    TempFolder folder;
    const std::string path = folder.file("viewer.sock");
};

// Clients that write at once each keep their own order, numbering and name; a line one
// client's parse function cannot take costs that line only.
TEST_F(StreamServerTest, SeveralClientsKeepTheirOwnOrder)
{
    auto viewer = listen();
    Client alpha(path), beta(path), gamma(path);
    const SourceId a = viewer->source(0), b = viewer->source(1), c = viewer->source(2);

    alpha.send("hello alpha\n");
    beta.send("b1\n");
    alpha.send("a2\r\n");
    gamma.send("c1\nc");
    beta.send("throw\n");
    gamma.send("2\n");
    alpha.send("a3\n");
    beta.send("b3\n");
    ASSERT_TRUE(viewer->takeUntil([&] { return viewer->saw(a, "3:a3") && viewer->saw(b, "3:b3") && viewer->saw(c, "2:c2"); }));

    using Lines = std::vector<std::string>;
    EXPECT_EQ(viewer->history[a], (Lines{"connected client 1", "1:hello alpha", "named alpha", "2:a2", "3:a3"}));
    EXPECT_EQ(viewer->history[b], (Lines{"connected client 2", "1:b1", "failed 2: cannot parse this", "3:b3"}));
    EXPECT_EQ(viewer->history[c], (Lines{"connected client 3", "1:c1", "2:c2"}));
}

// The wake-up comes after the line is queued: a drain right after it finds the line.
TEST_F(StreamServerTest, WakesTheDrawingThreadOnceALineIsQueued)
{
    auto viewer = listen();
    Client client(path);
    const SourceId source = viewer->source(0);
    const int before = viewer->wakes;
    client.send("one\n");
    ASSERT_TRUE(eventually([&] { return viewer->wakes > before; }));
    viewer->take();
    EXPECT_TRUE(viewer->saw(source, "1:one"));
}

// A disconnect in the middle of a line drops that line, says so once, and keeps the rest.
TEST_F(StreamServerTest, ALineCutByADisconnectIsDroppedAndSaid)
{
    auto viewer = listen();
    Client client(path);
    const SourceId source = viewer->source(0);
    client.send("whole\npart");
    client.close();
    ASSERT_TRUE(viewer->takeUntil([&] { return viewer->saw(source, "ended"); }));
    EXPECT_EQ(viewer->history[source], (std::vector<std::string>{"connected client 1", "1:whole", "cut 2", "ended"}));
}

// 1 MiB is a line; one byte more is refused once, and reading resumes at the next line.
TEST_F(StreamServerTest, ALineOverOneMebibyteIsRefusedAndTheNextRead)
{
    auto viewer = listen();
    Client client(path);
    const SourceId source = viewer->source(0);
    const std::size_t limit = std::size_t{1} << 20;
    std::thread writer([&] {
        client.send(std::string(limit, 'x') + "\n" + std::string(limit + 1, 'y') + "\nnext\n");
        client.close();
    });
    ASSERT_TRUE(viewer->takeUntil([&] { return viewer->saw(source, "ended"); }));
    writer.join();
    EXPECT_EQ(viewer->history[source], (std::vector<std::string>{"connected client 1", "1:1048576 bytes",
                                                                 "too long 2", "3:next", "ended"}));
}

// Writes n flood lines, blocking as the viewer makes it, and says when it is done.
class Flooder {
public:
    Flooder(const std::string& path, long long lines, std::string (*lineOf)(long long) = floodLine) : client(path)
    {
        writer = std::thread([this, lines, lineOf] {
            std::string batch;
            for (long long number = 1; number <= lines; ++number) {
                batch += lineOf(number) + "\n";
                if (batch.size() > 32768 || number == lines) {
                    if (!client.send(batch))
                        break;
                    batch.clear();
                }
            }
            done = true;
        });
    }
    ~Flooder() { finish(); }
    void finish()
    {
        if (writer.joinable())
            writer.join();
    }

    Client client;
    std::atomic<bool> done{false};

private:
    std::thread writer;
};

// A client that floods takes no more than its share of the queue: while it waits on its full
// socket, a quiet client's line is read, and the flood then goes on to its end, in order.
TEST_F(StreamServerTest, AFloodDoesNotStarveAnotherClient)
{
    auto viewer = listen(smallShare());
    Flooder flooder(path, floodLines);
    const SourceId flood = viewer->source(0);
    Client quiet(path);
    const SourceId other = viewer->source(1);
    ASSERT_TRUE(eventually([&] { return flooder.client.sendWouldBlock(); }));

    quiet.send("quiet\n");
    ASSERT_TRUE(viewer->takeUntil([&] { return viewer->saw(other, "1:quiet"); }));
    EXPECT_LT(viewer->floodLinesBeforeQuiet, floodLines) << "the quiet line waited for the whole flood";
    ASSERT_TRUE(viewer->takeUntil([&] { return viewer->floodLines[flood] == floodLines; }));
    EXPECT_TRUE(viewer->floodInOrder);
}

// What a flood of each kind leaves in the queue per line, and the last entry it leaves.
struct FloodCase {
    const char* name;
    std::string (*lineOf)(long long number);
    long long lines; // far more bytes than a small share and a socket's buffers
    std::string last; // empty: a parsed flood line, checked in order as it comes
};

const FloodCase floodCases[] = {
    {"parsed_lines", floodLine, floodLines, ""},
    {"lines_the_parser_refuses", [](long long) { return std::string("throw"); }, 1000000,
     "failed 1000000: cannot parse this"},
};

class FullQueue : public StreamServerTest, public ::testing::WithParamInterface<FloodCase> {};

// A viewer that does not drain stops reading a client once that client's share is queued, be
// its lines taken or refused: the client's socket fills and it waits. The next drains let it go
// on to the end, in order.
TEST_P(FullQueue, HoldsTheClientUntilDrained)
{
    const FloodCase& row = GetParam();
    auto viewer = listen(smallShare());
    Flooder flooder(path, row.lines, row.lineOf);
    const SourceId source = viewer->source(0);

    ASSERT_TRUE(eventually([&] {
        return viewer->server.backlog().bytes >= smallShare().shareBytes && flooder.client.sendWouldBlock();
    })) << "the client never had to wait";
    EXPECT_FALSE(flooder.done);
    // every item costs at least a byte of the share, and one round's read may bring as many
    // items past it as it holds lines: far fewer than the flood
    const std::size_t roundLines = smallShare().readBytesPerRound / (row.lineOf(1).size() + 1) + 1;
    EXPECT_LE(viewer->server.backlog().items, smallShare().shareBytes + roundLines);

    ASSERT_TRUE(viewer->takeUntil([&] {
        return row.last.empty() ? viewer->floodLines[source] == row.lines : viewer->saw(source, row.last);
    }));
    EXPECT_TRUE(flooder.done);
    EXPECT_TRUE(viewer->floodInOrder);
}

INSTANTIATE_TEST_SUITE_P(Floods, FullQueue, ::testing::ValuesIn(floodCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A reply goes to the client it is for, whichever wrote last.
TEST_F(StreamServerTest, ARepliesReachTheirOwnClient)
{
    auto viewer = listen();
    Client alpha(path), beta(path);
    const SourceId a = viewer->source(0), b = viewer->source(1);
    beta.send("sync 2\n");
    alpha.send("sync 1\n");
    ASSERT_TRUE(viewer->takeUntil([&] { return viewer->saw(a, "1:sync 1") && viewer->saw(b, "1:sync 2"); }));

    EXPECT_TRUE(viewer->server.reply(b, "{\"synced\": 2}"));
    EXPECT_TRUE(viewer->server.reply(a, "{\"synced\": 1}\n"));
    EXPECT_TRUE(viewer->server.reply(a, "{\"error\": \"too many arcs\"}"));
    EXPECT_EQ(alpha.readLine(), "{\"synced\": 1}");
    EXPECT_EQ(alpha.readLine(), "{\"error\": \"too many arcs\"}");
    EXPECT_EQ(beta.readLine(), "{\"synced\": 2}");
    EXPECT_FALSE(viewer->server.reply(b + 100, "{\"synced\": 3}")) << "no such source";
}

// A client that reads no more, or has gone, costs the viewer nothing: no SIGPIPE, its lines
// still read, later replies refused.
TEST_F(StreamServerTest, AClientGoneBeforeItsReplyIsNoError)
{
    auto viewer = listen();
    Client client(path);
    const SourceId source = viewer->source(0);
    client.send("sync 1\n");
    ASSERT_EQ(shutdown(client.descriptor(), SHUT_RD), 0);
    ASSERT_TRUE(viewer->takeUntil([&] { return viewer->saw(source, "1:sync 1"); }));

    EXPECT_TRUE(viewer->server.reply(source, "{\"synced\": 1}")) << "the viewer cannot know yet";
    EXPECT_TRUE(eventually([&] { return !viewer->server.reply(source, "{\"synced\": 1}"); }))
        << "the failed write should have closed its replies";
    client.send("after\n");
    ASSERT_TRUE(viewer->takeUntil([&] { return viewer->saw(source, "2:after"); }));

    client.close();
    ASSERT_TRUE(viewer->takeUntil([&] { return viewer->saw(source, "ended"); }));
    EXPECT_FALSE(viewer->server.reply(source, "{\"synced\": 2}"));
}

// Going away with clients connected, one of them waiting on a full queue: each sees the end of
// its connection, none hangs, and the socket file is gone.
TEST_F(StreamServerTest, DestructionEndsEveryClient)
{
    auto viewer = listen(smallShare());
    Client idle(path);
    viewer->source(0);
    Flooder flooder(path, floodLines);
    viewer->source(1);
    ASSERT_TRUE(eventually([&] { return flooder.client.sendWouldBlock(); }));

    viewer.reset();
    EXPECT_EQ(idle.readLine(), "<EOF>");
    flooder.finish(); // its blocked send fails instead of waiting for ever
    EXPECT_TRUE(flooder.done);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
    EXPECT_FALSE(Client(path).connected());
}

// Standard input is one more source: a pipe's end ends it, keeping what it sent, and the
// descriptor, the process's, stays open.
TEST(StreamInput, APipeIsASourceUntilItsEnd)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    {
        Viewer viewer(ListeningSocket{}, ends[0]);
        const SourceId source = viewer.source(0);
        const std::string bytes = "one\ntwo\nthr";
        ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        close(ends[1]);
        ASSERT_TRUE(viewer.takeUntil([&] { return viewer.saw(source, "ended"); }));
        EXPECT_EQ(viewer.history[source],
                  (std::vector<std::string>{"connected standard input", "1:one", "2:two", "cut 3", "ended"}));
        EXPECT_FALSE(viewer.server.reply(source, "{\"synced\": 1}")) << "standard input takes no replies";
    }
    EXPECT_NE(fcntl(ends[0], F_GETFD), -1);
    close(ends[0]);
}

// A file still being written is read as it grows: its end for now is no end of the source,
// and a line it holds half of waits for the rest.
TEST(StreamInput, AFileIsReadAsItGrows)
{
    TempFolder folder;
    const std::string path = folder.file("growing.ndjson");
    std::ofstream(path) << "one\ntw";
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    {
        Viewer viewer(ListeningSocket{}, fd);
        const SourceId source = viewer.source(0);
        ASSERT_TRUE(viewer.takeUntil([&] { return viewer.saw(source, "1:one"); }));
        std::ofstream(path, std::ios::app) << "o\nthree\n";
        ASSERT_TRUE(viewer.takeUntil([&] { return viewer.saw(source, "3:three"); }));
        EXPECT_EQ(viewer.history[source],
                  (std::vector<std::string>{"connected standard input", "1:one", "2:two", "3:three"}));
    }
    close(fd);
}

} // namespace
