// Layer and block names as UTF-8, whatever the encoding the drawing's header states.
#include "io/DxfText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TextCase {
    const char* name;
    const char* version;  // $ACADVER, "" for none
    const char* codePage; // $DWGCODEPAGE, "" for none
    std::string raw;
    std::string utf8;
};

const TextCase textCases[] = {
    {"ascii_unchanged", "AC1015", "ANSI_1252", "Walls-2", "Walls-2"},
    {"utf8_from_2007_on", "AC1021", "ANSI_1252", "W\xC3\xA4nde", "W\xC3\xA4nde"},
    {"ansi_1252", "AC1015", "ANSI_1252", "W\xE4nde \x80", "W\xC3\xA4nde \xE2\x82\xAC"},
    {"no_code_page_means_1252", "AC1009", "", "W\xE4nde", "W\xC3\xA4nde"},
    {"ansi_1251", "AC1018", "ansi_1251", "\xCF\xF0\xE8", "\xD0\x9F\xD1\x80\xD0\xB8"},
    {"escape_in_old_file", "AC1015", "ANSI_1252", "Ma\\U+00DF", "Ma\xC3\x9F"},
    {"escape_in_utf8_file", "AC1032", "", "\\U+03A9 ok", "\xCE\xA9 ok"},
    {"broken_utf8_replaced", "AC1027", "", "a\xFF" "b\xC3", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
    {"undefined_in_code_page_replaced", "AC1015", "ANSI_1252", "x\x81y", "x\xEF\xBF\xBDy"},
    {"dos_850", "AC1009", "DOS850", "\x82t\x82", "\xC3\xA9t\xC3\xA9"},
    {"unknown_code_page_keeps_ascii", "AC1015", "ANSI_9999", "R\xE9seau", "R\xEF\xBF\xBDseau"},
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class DxfTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(DxfTextTest, GivesUtf8)
{
    const TextCase& t = GetParam();
    std::vector<DxfGroup> header = {{0, "SECTION", 1}, {2, "HEADER", 3}};
    if (*t.version)
        header.insert(header.end(), {{9, "$ACADVER", 5}, {1, t.version, 7}});
    if (*t.codePage)
        header.insert(header.end(), {{9, "$DWGCODEPAGE", 9}, {3, t.codePage, 11}});
    header.push_back({0, "ENDSEC", 13});
    EXPECT_EQ(DxfText::fromHeader(header).toUtf8(t.raw), t.utf8);
}

INSTANTIATE_TEST_SUITE_P(Encodings, DxfTextTest, testing::ValuesIn(textCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
