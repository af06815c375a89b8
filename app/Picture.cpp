#include "app/Picture.h"

#include <cstdio>
#include <string>
#include <vector>

#include <imgui_freetype.h>

#include "app/ControlPanel.h"
#include "app/DataFiles.h"
#include "app/DataFolderReport.h"
#include "app/Globals.h"
#include "app/HeadlessContext.h"
#include "app/PngFile.h"
#include "app/Scene.h"
#include "app/UserInterface.h"
#include "render/PictureTarget.h"

namespace {
// The panel lays itself out over its first frames, and fits its height to what it shows over
// two more; the picture is taken once it has.
constexpr int kPictureFrame = 4;

// what failed: "write" (the file) or "draw" (the context or the size)
int fail(const char* what, const std::string& path, const std::string& problem)
{
    std::fprintf(stderr, "arcview: cannot %s %s: %s\n", what, path.c_str(), problem.c_str());
    return 1;
}

struct DrawnPicture {
    std::vector<unsigned char> rgba;
    std::string problem;
};

// The frames the viewer would draw, as it draws them, into target; the last one is kept, read
// before the panel goes over it unless the panel is wanted.
std::vector<unsigned char> drawFrames(PictureTarget& target, Scene& scene, ImGuiIO& io,
                                      const WindowSize& size, bool withPanel)
{
    std::vector<unsigned char> rgba;
    for (int frame = 1; frame <= kPictureFrame; ++frame) {
        const bool last = frame == kPictureFrame;
        beginWindowlessInterfaceFrame(size.width, size.height);
        drawControlPanel(io);
        target.bind();
        scene.drawFrame(size.width, size.height);
        if (last && !withPanel) {
            target.resolve();
            rgba = target.read();
            target.bind();
        }
        renderUserInterface(io);
        target.resolve();
        if (last && withPanel)
            rgba = target.read();
    }
    return rgba;
}

// Everything that needs the context, from the target to the panel's release, in lifetime order.
DrawnPicture drawWithContext(const CommandLine& command, GlyphSet glyphs, std::vector<ArcFile> files)
{
    PictureTarget target;
    const WindowSize& size = command.windowSize;
    // before the files are read: a size the driver cannot draw is known at once
    if (std::string problem = target.allocate(size.width, size.height); !problem.empty())
        return {{}, problem};
    const DataFolder data = findAndReportDataFolder();
    // FreeType checks every table it reads; the default builder would crash on a truncated font
    ImGuiIO& io = setUpUserInterface(nullptr, data.prefix + dataFiles::panelFont,
                                     ImGuiFreeType::GetBuilderForFreeType(), glyphs);
    // a picture shows the first-use layout, and leaves the saved one alone
    io.IniFilename = nullptr;
    DrawnPicture picture;
    {
        Scene scene(data.prefix, std::move(files));
        if (scene.content.showsFiles())
            scene.frameAll(size.width, size.height);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_MULTISAMPLE);
        picture.rgba = drawFrames(target, scene, io, size, command.withPanel);
    }
    shutDownUserInterface();
    return picture;
}

DrawnPicture drawHeadless(const CommandLine& command, GlyphSet glyphs, std::vector<ArcFile> files)
{
    const HeadlessContext context;
    if (!context.problem().empty())
        return {{}, context.problem()};
    // every later GL call goes through these entry points
    if (gladLoadGL(HeadlessContext::loader()) == 0)
        return {{}, "could not load the OpenGL entry points"};
    return drawWithContext(command, glyphs, std::move(files));
}
} // namespace

int drawPicture(const CommandLine& command, GlyphSet glyphs, std::vector<ArcFile> files)
{
    const std::string& path = command.screenshotPath;
    // fail before anything is drawn when the picture could not be written anyway
    if (const std::string problem = checkWritable(path); !problem.empty())
        return fail("write", path, problem);
    appSettings = command.settings;
    selection.arc = command.selectedArc;
    const DrawnPicture picture = drawHeadless(command, glyphs, std::move(files));
    if (!picture.problem.empty())
        return fail("draw", path, picture.problem);
    // written with the context gone: a FIFO may keep this waiting for its reader
    const WindowSize& size = command.windowSize;
    if (const std::string problem = writePng(path, size.width, size.height, picture.rgba, Overwrite::Allowed);
        !problem.empty())
        return fail("write", path, problem);
    return 0;
}
