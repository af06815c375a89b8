#include "app/Font.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace {
constexpr const char* kFontPath = "fonts/MiSans-Regular.ttf";
constexpr float kFontSize = 18.0f;

// The library asserts (and so aborts) on a file it cannot load: look before handing it over.
bool looksLikeFontFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 12> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()))
        return false;
    const std::uint32_t tag = std::uint32_t(header[0]) << 24 | std::uint32_t(header[1]) << 16 |
                              std::uint32_t(header[2]) << 8 | header[3];
    // TrueType, Apple TrueType, OpenType with CFF outlines, and collections of them
    return tag == 0x00010000u || tag == 0x74727565u || tag == 0x4F54544Fu || tag == 0x74746366u;
}
} // namespace

void addPanelFont(ImGuiIO& io, const ImFontBuilderIO* builder)
{
    ImFontAtlas& atlas = *io.Fonts;
    atlas.FontBuilderIO = builder;
    if (looksLikeFontFile(kFontPath)) {
        atlas.AddFontFromFileTTF(kFontPath, kFontSize, nullptr, atlas.GetGlyphRangesChineseFull());
        if (atlas.Build())
            return;
        atlas.Clear();
    }
    atlas.AddFontDefault();
    atlas.Build();
}
