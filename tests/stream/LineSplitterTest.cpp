#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stream/LineSplitter.h"

namespace {

// What a splitter gave, written out so that a row reads as the expected sequence.
struct Recorder {
    std::vector<std::string> said;
    void line(std::string_view text, long long number) { said.push_back(std::to_string(number) + ":" + std::string(text)); }
    void tooLong(long long number) { said.push_back(std::to_string(number) + ": too long"); }
};

struct SplitCase {
    const char* name;
    std::vector<std::string> chunks; // fed one after another
    std::vector<std::string> said;
    long long unfinished; // the line cut off if input ended now
};

// the limit is 4 bytes before the LF
const SplitCase splitCases[] = {
    {"lines_in_one_chunk", {"ab\ncd\n"}, {"1:ab", "2:cd"}, 0},
    {"line_across_chunks", {"a", "b", "c\nd"}, {"1:abc"}, 2},
    {"empty_lines_are_lines", {"\n\nx\n"}, {"1:", "2:", "3:x"}, 0},
    {"crlf_loses_its_cr", {"ab\r\n", "c\r", "\n"}, {"1:ab", "2:c"}, 0},
    {"lone_cr_inside_kept", {"a\rb\n"}, {"1:a\rb"}, 0},
    {"exactly_the_limit", {"abcd\n"}, {"1:abcd"}, 0},
    {"one_past_the_limit_then_next", {"abcde\nok\n"}, {"1: too long", "2:ok"}, 0},
    {"refused_once_however_long", {"abc", "defgh", "ijklmn", "op\nok\n"}, {"1: too long", "2:ok"}, 0},
    {"limit_passed_across_chunks", {"abc", "de", "\n"}, {"1: too long"}, 0},
    {"refused_line_never_ends", {"x\nabcdefg"}, {"1:x", "2: too long"}, 0},
    {"nothing", {""}, {}, 0},
};

class LineSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitting, GivesNumberedLinesAndRefusesLongOnes)
{
    const SplitCase& row = GetParam();
    LineSplitter splitter(4);
    Recorder recorder;
    for (const std::string& chunk : row.chunks)
        splitter.feed(chunk, recorder);
    EXPECT_EQ(recorder.said, row.said);
    EXPECT_EQ(splitter.unfinishedLine(), row.unfinished);
}

INSTANTIATE_TEST_SUITE_P(Chunks, LineSplitting, ::testing::ValuesIn(splitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused line holds no memory for its rest, however much of it comes.
TEST(LineSplitterMemory, TheRestOfARefusedLineIsNotKept)
{
    LineSplitter splitter(4);
    Recorder recorder;
    const std::string flood(1 << 16, 'x');
    for (int i = 0; i < 16; ++i)
        splitter.feed(flood, recorder);
    EXPECT_EQ(splitter.heldBytes(), 0u);
    splitter.feed("\nab", recorder);
    EXPECT_EQ(splitter.heldBytes(), 2u);
}

} // namespace
