#include <gtest/gtest.h>

#include <string>

#include "stream/SocketPath.h"

namespace {

struct PathCase {
    const char* name;
    std::string given;
    SocketEnvironment environment;
    std::string path; // empty: an error is expected
};

const std::string longFolder(100, 'd');

const PathCase pathCases[] = {
    {"given_wins_over_everything", "/run/me/here.sock", {"/env.sock", "/run/user/7", 7}, "/run/me/here.sock"},
    {"given_relative_kept_as_is", "here.sock", {nullptr, nullptr, 7}, "here.sock"},
    {"environment_variable", "", {"/env.sock", "/run/user/7", 7}, "/env.sock"},
    {"empty_variable_counts_as_unset", "", {"", "/run/user/7", 7}, "/run/user/7/arcview.sock"},
    {"runtime_folder", "", {nullptr, "/run/user/7", 7}, "/run/user/7/arcview.sock"},
    {"runtime_folder_with_slash", "", {nullptr, "/run/user/7/", 7}, "/run/user/7/arcview.sock"},
    {"tmp_by_user", "", {nullptr, nullptr, 1000}, "/tmp/arcview-1000.sock"},
    {"tmp_when_runtime_folder_empty", "", {nullptr, "", 0}, "/tmp/arcview-0.sock"},
    {"given_too_long", std::string(108, 'g'), {nullptr, nullptr, 7}, ""},
    {"runtime_folder_too_long", "", {nullptr, longFolder.c_str(), 7}, ""},
};

class SocketPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(SocketPath, FollowsTheOrderOfLookup)
{
    const PathCase& row = GetParam();
    const SocketPathChoice choice = chooseSocketPath(row.given, row.environment);
    EXPECT_EQ(choice.path, row.path);
    if (row.path.empty()) {
        EXPECT_NE(choice.error.find("bytes long; a Unix socket's path holds at most 107"), std::string::npos)
            << choice.error;
    } else {
        EXPECT_EQ(choice.error, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Lookup, SocketPath, ::testing::ValuesIn(pathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The longest path a sockaddr_un holds is taken; one byte more is not.
TEST(SocketPathLimit, TheLongestThatFitsIsTaken)
{
    const std::string longest = "/" + std::string(maxSocketPathBytes() - 1, 's');
    EXPECT_EQ(chooseSocketPath(longest, {}).path, longest);
    EXPECT_EQ(chooseSocketPath(longest + "s", {}).path, "");
}

} // namespace
