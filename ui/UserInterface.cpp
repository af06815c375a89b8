#include "ui/UserInterface.h"

#include <cstdint>
#include <cstdio>

#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui_internal.h>

#include "ui/Font.h"

namespace {
constexpr const char* kGlslVersion = "#version 450";

float contentScaleOf(GLFWwindow* window)
{
    float x = 1.0f, y = 1.0f;
    glfwGetWindowContentScale(window, &x, &y);
    return y > 0.0f ? y : 1.0f;
}

// The dark style with every size times the scale; built afresh, as scaling is not undone.
void applyStyle(float scale)
{
    ImGuiStyle style;
    ImGui::StyleColorsDark(&style);
    style.ScaleAllSizes(scale);
    ImGui::GetStyle() = style;
}

void rebuildFont(const PanelLook& look)
{
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    addPanelFont(io, look.fontPath, look.scale, look.fontBuilder, look.glyphs, &look.extra);
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
    releaseFontBuildData(io);
}

void rebuildForNewScale(const PanelLook& look)
{
    rebuildFont(look);
    applyStyle(look.scale);
}

// Whether the frame is drawn into a target whose rows run top first (MultisampleTarget).
bool drawnTopRowFirst()
{
    GLint origin = GL_LOWER_LEFT;
    glGetIntegerv(GL_CLIP_ORIGIN, &origin);
    return origin == GL_UPPER_LEFT;
}

// The backend draws for a lower-left origin, which puts the top of the panel on the last row; a
// target drawn top row first needs it on the first. Negating every y, and the display's origin
// with it, turns the panel over exactly: negation rounds nothing, so each vertex reaches the
// same sample positions, to the last bit, as in a window. Its scissor rectangles turn with it.
void turnOver(ImDrawData& drawData)
{
    drawData.DisplayPos.y = -(drawData.DisplayPos.y + drawData.DisplaySize.y);
    for (int i = 0; i < drawData.CmdListsCount; ++i) {
        ImDrawList& list = *drawData.CmdLists[i];
        for (ImDrawVert& vertex : list.VtxBuffer)
            vertex.pos.y = -vertex.pos.y;
        for (ImDrawCmd& command : list.CmdBuffer) {
            const float top = -command.ClipRect.w;
            command.ClipRect.w = -command.ClipRect.y;
            command.ClipRect.y = top;
        }
    }
}
} // namespace

ImGuiIO& setUpUserInterface(GLFWwindow* window, PanelLook& look, const std::string& fontPath,
                            const ImFontBuilderIO* fontBuilder, GlyphSet glyphs)
{
    ImGuiIO& io = createUserInterface(window, look);
    buildPanelFont(io, look, fontPath, fontBuilder, glyphs);
    uploadPanelFont(io);
    return io;
}

ImGuiIO& createUserInterface(GLFWwindow* window, PanelLook& look)
{
    IMGUI_CHECKVERSION();
    ImGui::CreateContext(nullptr);
    ImGuiIO& io = ImGui::GetIO();
    // without a window there are no keys, which keyboard navigation requires mapped
    if (window != nullptr) {
        io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
        io.ConfigFlags |= ImGuiConfigFlags_NavEnableGamepad;
    }
#ifdef IMGUI_HAS_DOCK
    io.ConfigFlags |= ImGuiConfigFlags_DockingEnable;
#endif
#ifdef IMGUI_HAS_VIEWPORT
    io.ConfigFlags |= ImGuiConfigFlags_ViewportsEnable;
#endif
    look.scale = window != nullptr ? contentScaleOf(window) : 1.0f;
    applyStyle(look.scale);
    if (window != nullptr)
        ImGui_ImplGlfw_InitForOpenGL(window, true);
    ImGui_ImplOpenGL3_Init(kGlslVersion);
    return io;
}

void buildPanelFont(ImGuiIO& io, PanelLook& look, const std::string& fontPath, const ImFontBuilderIO* fontBuilder,
                    GlyphSet glyphs)
{
    look.fontPath = fontPath;
    look.fontBuilder = fontBuilder;
    look.glyphs = glyphs;
    if (!addPanelFont(io, fontPath, look.scale, fontBuilder, glyphs, &look.extra))
        std::fprintf(stderr, "arcview: cannot use the font %s; the panel uses the built-in font\n",
                     fontPath.c_str());
}

void uploadPanelFont(ImGuiIO& io)
{
    // the backend would make these at the first frame; made now, the atlas's build data can go
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    releaseFontBuildData(io);
}

void notePanelGlyphs(PanelLook& look, const SceneContent& scene, const OpenFiles& files)
{
    const bool wasFull = look.documentGlyphs.full();
    if (look.documentGlyphs.addScene(scene, files)) {
        look.extra = extraGlyphs(look.glyphs, look.documentGlyphs.glyphs(), look.fallbackFontPath);
        look.glyphsChanged = true;
    }
    if (look.documentGlyphs.full() && !wasFull)
        std::fprintf(stderr, "arcview: the files name more than %zu characters the panel's font lacks; the rest "
                             "show as missing\n", DocumentGlyphs::kMaxGlyphs);
}

void refreshPanelFont(PanelLook& look)
{
    if (look.glyphsChanged && !look.scaleChanged) {
        look.glyphsChanged = false;
        rebuildFont(look);
    }
}

void beginUserInterfaceFrame(PanelLook& look, const PanelInput& input)
{
    refreshPanelFont(look);
    if (look.scaleChanged) {
        look.scaleChanged = false;
        look.glyphsChanged = false;
        rebuildForNewScale(look);
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    if (input.pressed)
        io.MousePos = ImVec2(input.pressX, input.pressY);
    // with no window there are no keys to map, and navigation stays off
    const bool windowKeys = io.BackendPlatformName != nullptr;
    if (input.keys && windowKeys) {
        io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    } else if (windowKeys) {
        io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableKeyboard;
        // the library tabs into the focused window's first field even without navigation
        io.KeysDown[io.KeyMap[ImGuiKey_Tab]] = false;
    }
    ImGui::NewFrame();
}

void beginWindowlessInterfaceFrame(int width, int height)
{
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
}

long renderedInterfaceDigest()
{
    // FNV-1a over what places the panel's widgets and what they show as open, hovered or held:
    // not over the vertices, which the frame-rate line changes in every frame
    std::uint64_t digest = 14695981039346656037ull;
    const auto add = [&](const auto& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof value; ++i) {
            digest ^= bytes[i];
            digest *= 1099511628211ull;
        }
    };
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    add(g.HoveredId);
    add(g.ActiveId);
    for (const ImGuiWindow* window : g.Windows) {
        if (!window->Active)
            continue;
        add(window->ID);
        add(window->Pos);
        add(window->Size);
        add(window->Scroll);
        for (const ImGuiStorage::ImGuiStoragePair& pair : window->StateStorage.Data) {
            add(pair.key);
            add(pair.val_i);
        }
    }
    return static_cast<long>(digest >> 2);
}

void renderUserInterface([[maybe_unused]] ImGuiIO& io)
{
    ImGui::Render();
    ImDrawData* drawData = ImGui::GetDrawData();
    const bool topRowFirst = drawnTopRowFirst();
    if (topRowFirst) {
        turnOver(*drawData);
        glClipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    }
    ImGui_ImplOpenGL3_RenderDrawData(drawData);
    if (topRowFirst)
        glClipControl(GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
#ifdef IMGUI_HAS_VIEWPORT
    if (io.ConfigFlags & ImGuiConfigFlags_ViewportsEnable) {
        GLFWwindow* context = glfwGetCurrentContext();
        ImGui::UpdatePlatformWindows();
        ImGui::RenderPlatformWindowsDefault(nullptr, nullptr);
        glfwMakeContextCurrent(context);
    }
#endif
}

void endUndrawnUserInterfaceFrame() { ImGui::EndFrame(); }

void shutDownUserInterface()
{
    ImGui_ImplOpenGL3_Shutdown();
    // the window's backend names itself when it starts
    if (ImGui::GetIO().BackendPlatformName != nullptr)
        ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
}
