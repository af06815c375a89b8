#include "ui/Font.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "ui/PanelText.h"

namespace {
constexpr float kFontSize = 18.0f;
// the size the library's default font is drawn at
constexpr float kDefaultFontSize = 13.0f;

// The library asserts (and so aborts) on a file it cannot load: look before handing it over.
bool looksLikeFontFile(const std::string& path)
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
// Built once from the table of panel texts; the atlas keeps a pointer to it until it is rebuilt.
const ImWchar* panelGlyphRanges()
{
    static const ImVector<ImWchar> ranges = [] {
        ImFontGlyphRangesBuilder builder;
        builder.AddRanges(ImGui::GetIO().Fonts->GetGlyphRangesDefault());
        for (const char* text : panelText::all)
            builder.AddText(text);
        // what the library draws for clipped text and for a missing glyph, when the font has them
        builder.AddChar(0x2026);
        builder.AddChar(0xFFFD);
        ImVector<ImWchar> built;
        builder.BuildRanges(&built);
        return built;
    }();
    return ranges.Data;
}
} // namespace

bool addPanelFont(ImGuiIO& io, const std::string& path, float scale, const ImFontBuilderIO* builder,
                  GlyphSet set)
{
    ImFontAtlas& atlas = *io.Fonts;
    atlas.FontBuilderIO = builder;
    if (looksLikeFontFile(path)) {
        const ImWchar* ranges = set == GlyphSet::Panel ? panelGlyphRanges() : atlas.GetGlyphRangesChineseFull();
        atlas.AddFontFromFileTTF(path.c_str(), kFontSize * scale, nullptr, ranges);
        if (atlas.Build())
            return true;
        atlas.Clear();
    }
    ImFontConfig config;
    config.SizePixels = kDefaultFontSize * scale;
    atlas.AddFontDefault(&config);
    atlas.Build();
    return false;
}

void releaseFontBuildData(ImGuiIO& io)
{
    io.Fonts->ClearInputData();
    io.Fonts->ClearTexData();
}
