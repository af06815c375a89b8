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
#include "stream/StreamServer.h"

class LiveSources {
public:
    // None when the command line asks for no live source; error says why one could not be
    // opened (the socket in use, a path that does not fit), for a line and exit 1.
    static std::unique_ptr<LiveSources> open(const CommandLine& command, std::function<void()> wake,
                                             std::string& error);

    // Takes what the sources sent into the scene; whether the picture may have changed.
    // framed: the scene had no arcs of the sources before, and now has (the view fits them).
    bool apply(ProgramState& state, bool& framed);
    // A frame that drew everything applied so far is being presented: the syncs asked before it
    // are answered once the next frame or wait begins.
    void frameDrawn();
    // Answers the syncs of frames already presented.
    void answerSyncs();

private:
    // what a source sent since the last frame, added to its file in one piece
    struct Pending {
        std::vector<FileArc> arcs;
        std::vector<ContextLine> lines;
        FileSteps steps;
    };
    struct Source {
        std::string name;
        Pending pending;
        int file = -1; // its place among the open files, once it sent something to show
        std::map<std::string, bool> said; // reasons said once
        bool refusedArcs = false;
        // what follows belongs to step; 0 before the first step message
        std::int64_t step = 0;
        std::string stepLabel;
        bool stepped = false; // a step was sent: the file is one of steps
        // the last step sent since the start or the last clear, which the next should pass
        std::optional<std::int64_t> lastStep;
        bool sentAny = false; // an arc or a line since the start or the last clear
    };
    struct Sync {
        SourceId source;
        std::string id;
    };

    LiveSources(ListeningSocket listener, int inputFd, std::function<void()> wake, long long maxArcs);
    void take(ProgramState& state, const StreamLine<ParsedStreamLine>& line, bool& changed);
    // what follows belongs to step; one that does not grow is said and taken as given
    void takeStep(ProgramState& state, Source& source, long long line, const StreamStep& step);
    // the step of the arc or line the source sends now
    std::int64_t stepOfNext(Source& source);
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
    // the end of the last apply, and whether it took anything: a frame was drawn since
    std::chrono::steady_clock::time_point lastTaken;
    bool tookLast = false;
    std::map<SourceId, Source> sources;
    std::vector<Sync> applied; // asked, applied, not yet drawn
    std::vector<Sync> drawn;   // drawn in a frame that is being presented
};
