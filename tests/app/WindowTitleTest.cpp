#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/WindowTitle.h"

namespace {

TEST(WindowTitle, NamesTheFirstFileWithoutItsFolders)
{
    const struct { std::vector<std::string> paths; const char* title; } rows[] = {
        {{}, "Dear ImGui GLFW+OpenGL3 example"},
        {{"part.dxf"}, "arcview - part.dxf"},
        {{"drawings/site/part.dxf"}, "arcview - part.dxf"},
        {{"a.json", "b.dxf", "c.ndjson"}, "arcview - a.json and 2 more"},
        {{"-", "b.dxf"}, "arcview - standard input and 1 more"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(windowTitle(row.paths), row.title);
}

} // namespace
