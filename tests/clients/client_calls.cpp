// Every call of arcview_client.h, for test_clients.py to compile with and without
// ARCVIEW_CLIENT_OFF and run against its fake viewer.
//   client_calls calls     each call once, printing "call result" lines
//   client_calls flood N   N points, then a sync: "sent S failed F synced Y"
#include "arcview_client.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void report(const char* call, bool sent) { std::printf("%s %d\n", call, sent ? 1 : 0); }

void everyCall(arcview::Client& view)
{
    report("hello", view.hello("calls \"quoted\" \\ \xc3\xa9\n"));
    report("step", view.step(7, "after trimming"));
    report("step-unlabelled", view.step(8));
    report("clear", view.clear());
    report("arc", view.arc(0.1, -0.0, 1e-300, 0, 0, 1, 1, 0, 0, 1.0 / 3.0, -90, "rim", "#ff8000", "cuts"));
    report("arc-plain", view.arc(0, 0, 0, 0, 0, 1, 1, 0, 0, 2, 360));
    report("arc-nan", view.arc(0, 0, 0, 0, 0, 1, 1, 0, 0, std::nan(""), 90));
    report("point", view.point(1.5, 2, 9007199254740993.0));
    report("point-infinite", view.point(HUGE_VAL, 0, 0));
    report("segment", view.segment(0, 0, 0, 1, 2, 3));
    report("sync", view.sync(arcview::Milliseconds(5000)));
}

void flood(arcview::Client& view, long count)
{
    long sent = 0;
    long failed = 0;
    for (long i = 0; i < count; ++i)
        ++(view.point(static_cast<double>(i), 0, 0) ? sent : failed);
    const bool synced = view.sync(arcview::Milliseconds(1000));
    std::printf("sent %ld failed %ld synced %d\n", sent, failed, synced ? 1 : 0);
}

} // namespace

int main(int argc, char** argv)
{
    arcview::Client view;
    if (argc == 2 && std::strcmp(argv[1], "calls") == 0)
        everyCall(view);
    else if (argc == 3 && std::strcmp(argv[1], "flood") == 0)
        flood(view, std::atol(argv[2]));
    else
        return 2;
    return 0;
}
