// The viewer's live sources: standard input read as it grows (`arcview -`) and the clients of
// `--listen`, each a source of the scene beside the files. Lines are read and parsed on the
// stream's own thread; the drawing thread takes them here once a frame and never waits on one.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramState.h"
#include "io/StreamMessage.h"
#include "io/StreamSteps.h"
#include "stream/StreamServer.h"

class LiveSources {
public:
    // None when the command line asks for no live source; error says why one could not be
    // opened (the socket in use, a path that does not fit), for a line and exit 1.
    static std::unique_ptr<LiveSources> open(const CommandLine& command, std::function<void()> wake,
                                             std::string& error);

    // Takes what the sources sent into the scene; whether the picture may have changed.
    // framed: the scene had no arcs of the sources before, and now has (the view fits them).
    // A burst that keeps coming is taken for as long as the last frame took (kBurstTime to
    // kLongestBurst); promptly, only what has come so far: the frame answers input, and waits on
    // no pacing of the frames before it.
    bool apply(ProgramState& state, bool& framed, bool promptly = false);
    // A frame that drew everything applied so far is being presented: the syncs asked before it
    // are answered once the next frame or wait begins.
    void frameDrawn();
    // Answers the syncs of frames already presented.
    void answerSyncs();

private:
    struct Source {
        std::string name;
        // what it sent since the last frame, added to its file in one piece: arcs (with their
        // texts), lines and steps
        ArcFile pending;
        int file = -1; // its place among the open files, once it sent something to show
        std::map<std::string, bool> said; // reasons said once
        bool refusedArcs = false;
        StreamSteps steps;
    };
    struct Sync {
        SourceId source;
        std::string id;
    };

    LiveSources(ListeningSocket listener, int inputFd, std::function<void()> wake, long long maxArcs);
    void take(ProgramState& state, const StreamLine<ParsedStreamLine>& line, bool& changed);
    void takeEvent(ProgramState& state, const StreamEvent& event, bool& changed);
    // "NAME:LINE[:COLUMN]: reason" on standard error and in the files section, once a reason
    void say(Source& source, long long line, const std::string& reason, OpenFiles& files, int column = 0);
    Source& sourceOf(SourceId id);
    long long arcsHeld(const ProgramState& state) const;
    // the source's file, added to the scene at its first arc or line
    std::size_t fileOf(ProgramState& state, Source& source);

    StreamServer<ParsedStreamLine> server;
    long long maxArcs;
    long long pendingArcs = 0;
    // the end of the last apply and whether it took anything, whether a frame was drawn since,
    // and when the burst it took ends
    std::chrono::steady_clock::time_point lastTaken;
    bool tookLast = false;
    bool drawnSince = false;
    std::chrono::steady_clock::time_point burstUntil;
    std::map<SourceId, Source> sources;
    std::vector<Sync> applied; // asked, applied, not yet drawn
    std::vector<Sync> drawn;   // drawn in a frame that is being presented
};
