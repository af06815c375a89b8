#include "app/TestNotices.h"

#include <cstdlib>

namespace {
// the panel measures its contents in its first frame and is drawn in place from the second
constexpr long kReadyFrames = 2;
} // namespace

TestNotices::TestNotices()
{
    if (const char* path = std::getenv("ARCVIEW_NOTICE_FILE"); path != nullptr && *path != '\0')
        file = std::fopen(path, "a");
}

TestNotices::~TestNotices()
{
    if (file != nullptr)
        std::fclose(file);
}

void TestNotices::framePresented(bool sceneChanged, bool coarse, bool kept, const std::function<long()>& panelDigest)
{
    iconifiedSaid = false;
    say("frame %ld\n", ++frames);
    // the digest is worked out only for a test that reads it
    if (panelDigest && file != nullptr)
        say("panel %ld\n", panelDigest());
    if (sceneChanged)
        say("scene %ld\n", frames);
    if (coarse)
        say("coarse %ld\n", frames);
    if (kept)
        say("kept %ld\n", frames);
    if (frames == kReadyFrames)
        say("ready %ld\n", frames);
}

void TestNotices::waiting()
{
    if (frames == framesWhenIdle)
        return;
    framesWhenIdle = frames;
    say("idle %ld\n", frames);
}

void TestNotices::iconified()
{
    if (iconifiedSaid)
        return;
    iconifiedSaid = true;
    framesWhenIdle = frames;
    say("idle %ld\n", frames);
}

void TestNotices::say(const char* format, long value)
{
    if (file == nullptr)
        return;
    std::fprintf(file, format, value);
    std::fflush(file);
}
