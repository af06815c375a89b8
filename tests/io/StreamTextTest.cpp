// A stream read whole, as standard input is for --json: what its lines make of a file, and when
// standard input is a stream at all rather than a document piped in.
#include "io/StreamText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One line per arc and context line, then the steps and warnings: a row states all it expects.
std::string summary(const ArcFile& file)
{
    std::string text;
    for (const FileArc& arc : file.arcs)
        text += "arc r=" + std::to_string(static_cast<int>(arc.arc.radius)) + " step=" + std::to_string(arc.step) +
                " " + file.path + ":" + std::to_string(arc.source.line) + "#" +
                std::to_string(arc.source.index) + "\n";
    for (const ContextLine& line : file.lines)
        text += "line x=" + std::to_string(static_cast<int>(line.end.x)) + " step=" + std::to_string(line.step) + "\n";
    for (const auto& [step, label] : file.steps)
        text += "step " + std::to_string(step) + " " + label + "\n";
    for (const std::string& warning : file.warnings)
        text += "said " + warning + "\n";
    for (const auto& [reason, count] : file.skipped)
        text += "left out " + std::to_string(count) + " " + reason + "\n";
    return text;
}

struct TextCase {
    const char* name;
    std::string text;
    const char* expected;
};

const TextCase textCases[] = {
    {"ArcsAndContext", "{\"radius\": 1}\n{\"point\": [2, 0, 0]}\n{\"segment\": [[0, 0, 0], [3, 0, 0]]}\n",
     "arc r=1 step=0 -:1#0\nline x=2 step=0\nline x=3 step=0\n"},
    {"LateHelloNamesWhatCameBefore", "{\"radius\": 1}\n{\"hello\": \"fit\"}\n{\"radius\": 2}\n",
     "arc r=1 step=0 fit:1#0\narc r=2 step=0 fit:3#1\n"},
    {"Steps", "{\"radius\": 1}\n{\"step\": 1, \"label\": \"one\"}\n{\"radius\": 2}\n{\"step\": 1}\n{\"radius\": 3}\n",
     "arc r=1 step=0 -:1#0\narc r=2 step=1 -:3#1\narc r=3 step=1 -:5#2\nstep 0 \nstep 1 one\n"
     "said -:4: step 1 does not grow past step 1; taken as given\n"},
    {"ClearKeepsTheStepItIsIn",
     "{\"step\": 4}\n{\"radius\": 1}\n{\"clear\": true}\n{\"radius\": 2}\n{\"sync\": 1}\n",
     "arc r=2 step=4 -:4#0\nstep 4 \n"},
    {"AnExportedArcKeepsItsStep",
     "{\"step\": 2, \"stepLabel\": \"trimmed\", \"radius\": 5}\n{\"radius\": 6}\n",
     "arc r=5 step=2 -:1#0\narc r=6 step=0 -:2#1\nstep 2 trimmed\n"},
    {"BadLinesSaidOnceEach", "oops\n{\"radius\": 1}\noops\n{\"clear\": 1}\n",
     "arc r=1 step=0 -:2#0\nsaid -:1:1: syntax error while parsing value - invalid literal; last read: 'o'\n"
     "said -:4: \"clear\" must be true, not 1\nleft out 3 lines left out\n"},
    {"LastLineWithoutItsNewline", "{\"radius\": 1}\n{\"radius\": 2}", "arc r=1 step=0 -:1#0\narc r=2 step=0 -:2#1\n"},
    {"LineTooLong", "{\"name\": \"" + std::string(kMaxStreamLineBytes, 'a') + "\"}\n{\"radius\": 1}\n",
     "arc r=1 step=0 -:2#0\nsaid -:1: a line longer than the 1 MiB a stream line may hold; left out\n"
     "left out 1 lines left out\n"},
};

class StreamTextRows : public ::testing::TestWithParam<TextCase> {};

TEST_P(StreamTextRows, readsAsTheLiveViewerTakesIt)
{
    EXPECT_EQ(summary(readStreamText(GetParam().text, "-")), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, StreamTextRows, ::testing::ValuesIn(textCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StreamTextShape, linesAreAStreamAndADocumentIsAFile)
{
    EXPECT_TRUE(readsAsStream("\n  {\"hello\": \"a\"}\n{\"radius\": 1}\n"));
    EXPECT_TRUE(readsAsStream("{\"radius\": 1}"));
    EXPECT_FALSE(readsAsStream("{\"arcs\": [{\"radius\": 1}]}\n"));
    EXPECT_FALSE(readsAsStream("{\"arcs\": [\n{\"radius\": 1}\n]}\n"));
    EXPECT_FALSE(readsAsStream("{\"radius\":\n 1}\n"));
}

} // namespace
