#include <gtest/gtest.h>

#include "ui/CaretBlink.h"

namespace {

// The interface library's blink, worked out by hand: after a key the caret shows from a timer
// of -0.3 to 0.8, then hides to 1.2, shows to 2.0, hides to 2.4, and so on.
TEST(CaretBlink, SecondsToTheNextShowOrHide)
{
    const struct {
        const char* name;
        double timer, seconds;
    } rows[] = {
        {"justTyped", -0.3, 1.1},
        {"stillSteady", -0.1, 0.9},
        {"steadyEnds", 0.0, 0.8},
        {"firstShown", 0.5, 0.3},
        {"firstHidden", 0.9, 0.3},
        {"secondShown", 1.3, 0.7},
        {"secondHidden", 2.1, 0.3},
        {"manyBlinksOn", 120.5, 0.3},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(secondsUntilCaretChanges(row.timer), row.seconds, 1e-9) << row.name;
}

} // namespace
