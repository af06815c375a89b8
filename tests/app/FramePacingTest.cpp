#include <gtest/gtest.h>

#include "app/FramePacing.h"

namespace {

TEST(FramePacing, DrawsAfterEventsAndWhileThePanelIsBusyOtherwiseWaits)
{
    const double settle = FramePacing::kSettleSeconds;
    const struct {
        const char* name;
        bool continuous;
        double lastEvent, now;
        bool panelBusy, draws;
    } rows[] = {
        {"rightAfterAnEvent", false, 10, 10, false, true},
        {"settling", false, 10, 10 + settle * 0.9, false, true},
        {"settled", false, 10, 10 + settle, false, false},
        {"longIdle", false, 10, 1000, false, false},
        {"busyPanel", false, 10, 1000, true, true},
        {"continuous", true, 10, 1000, false, true},
    };
    for (const auto& row : rows) {
        FramePacing pacing(row.continuous);
        pacing.noteEvent(row.lastEvent);
        EXPECT_EQ(pacing.wantsFrame(row.now, row.panelBusy), row.draws) << row.name;
    }
    EXPECT_FALSE(FramePacing().wantsFrame(0.0 + settle, false)) << "nothing noted: waits";
}

} // namespace
