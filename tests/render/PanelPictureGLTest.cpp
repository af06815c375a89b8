#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_freetype.h>

#include "GlContext.h"
#include "ui/UserInterface.h"
#include "render/FramebufferCapture.h"
#include "render/MultisampleTarget.h"

namespace {

// The interface on the fixture's hidden 4-sample window, built as the viewer builds it.
class PanelPictureGL : public GlTest {
protected:
    void TearDown() override
    {
        if (ImGui::GetCurrentContext() != nullptr)
            shutDownUserInterface();
        GlTest::TearDown();
    }

    // A window of widgets (its resize grip has edges through sample positions), shapes at
    // fractional positions, and a fill cut by a clip rectangle off the middle, which a scissor
    // left the wrong way up would put elsewhere.
    static void drawPanel()
    {
        ImGui::SetNextWindowPos(ImVec2(6, 4), ImGuiCond_Always);
        ImGui::SetNextWindowSize(ImVec2(84, 70), ImGuiCond_Always);
        ImGui::Begin("panel");
        ImGui::TextUnformatted("arc 3.000");
        static float radius = 0.37f;
        ImGui::SliderFloat("r", &radius, 0.0f, 1.0f);
        static bool shown = true;
        ImGui::Checkbox("box", &shown);
        ImGui::End();
        ImDrawList& shapes = *ImGui::GetForegroundDrawList();
        shapes.AddTriangleFilled(ImVec2(10.3f, 80.7f), ImVec2(60.1f, 5.2f), ImVec2(120.9f, 60.4f),
                                 IM_COL32(250, 120, 30, 140));
        shapes.AddCircle(ImVec2(90.2f, 50.7f), 30.3f, IM_COL32(40, 220, 250, 255), 0, 1.7f);
        shapes.PushClipRect(ImVec2(96, 10), ImVec2(124, 30));
        shapes.AddRectFilled(ImVec2(0, 0), ImVec2(128, 96), IM_COL32(200, 30, 200, 255));
        shapes.PopClipRect();
    }
};

TEST_F(PanelPictureGL, InTheTargetComesOutAsInTheWindowsOwnSamples)
{
    PanelLook look;
    ImGuiIO& io = setUpUserInterface(window, look, "fonts/MiSans-Regular.ttf", ImGuiFreeType::GetBuilderForFreeType(),
                                     GlyphSet::Panel);
    io.IniFilename = nullptr;
    const auto picture = [&](MultisampleTarget* target) {
        // the window settles over its first frames; the last one is read
        for (int frame = 0; frame < 3; ++frame) {
            if (target != nullptr)
                target->bind(kWidth, kHeight);
            glClearColor(0.45f, 0.55f, 0.6f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            beginUserInterfaceFrame(look);
            drawPanel();
            renderUserInterface(io);
            if (target != nullptr)
                target->resolve();
        }
        return captureBackBuffer(kWidth, kHeight);
    };
    const std::vector<unsigned char> inWindow = picture(nullptr);
    MultisampleTarget target;
    const std::vector<unsigned char> inTarget = picture(&target);

    // the clipped fill is where it was asked for, top rows first
    const auto at = [&](int x, int yFromTop) { return inWindow[static_cast<std::size_t>((yFromTop * kWidth + x) * 4)]; };
    EXPECT_EQ(at(110, 20), 200);
    EXPECT_NE(at(110, 76), 200);
    int differing = 0;
    for (std::size_t i = 0; i < inWindow.size(); ++i)
        differing += inWindow[i] != inTarget[i];
    EXPECT_EQ(differing, 0);
}

} // namespace
