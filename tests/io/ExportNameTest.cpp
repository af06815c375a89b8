#include <gtest/gtest.h>

#include "io/ExportName.h"

namespace {

TEST(ExportName, FollowsTheHighestEarlierExportAndIgnoresOtherNames)
{
    const struct {
        std::vector<std::string> names;
        const char* next;
    } rows[] = {
        {{}, "arcview-0001.png"},
        {{"notes.txt", "arcview.png", "arcview-.png", "arcview-12a4.png", "arcview-0003.jpg"}, "arcview-0001.png"},
        {{"arcview-0001.png"}, "arcview-0002.png"},
        {{"arcview-0001.png", "arcview-0007.png", "arcview-0003.png"}, "arcview-0008.png"},
        {{"arcview-9999.png"}, "arcview-10000.png"},
        {{"arcview-12.png"}, "arcview-0013.png"},
        {{"arcview-99999999999999999999.png", "arcview-0002.png"}, "arcview-0003.png"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(nextExportName(row.names), row.next);
}

} // namespace
