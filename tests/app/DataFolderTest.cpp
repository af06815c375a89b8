#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/DataFolder.h"

namespace {

TEST(DataFolder, LooksInTheWorkingDirectoryThenBesideTheExecutableThenItsShareFolder)
{
    const std::string bin = "/opt/arcview/bin";
    const struct {
        const char* name;
        std::set<std::string> holding;
        std::string prefix;
        bool found;
    } rows[] = {
        {"workingDirectoryFirst", {"", bin + "/", bin + "/../share/arcview/"}, "", true},
        {"besideTheExecutable", {bin + "/", bin + "/../share/arcview/"}, bin + "/", true},
        {"installedTree", {bin + "/../share/arcview/"}, bin + "/../share/arcview/", true},
        {"nowhere", {}, "", false},
    };
    for (const auto& row : rows) {
        const DataFolder folder = findDataFolder(
            bin, [&](const std::string& prefix) { return row.holding.count(prefix) > 0; });
        EXPECT_EQ(folder.prefix, row.prefix) << row.name;
        EXPECT_EQ(folder.found, row.found) << row.name;
    }
    const DataFolder nowhere = findDataFolder(bin, [](const std::string&) { return false; });
    EXPECT_EQ(nowhere.lookedIn, (std::vector<std::string>{"the working directory", bin,
                                                          bin + "/../share/arcview"}));
}

TEST(DataFolder, WithoutAnExecutableFolderOnlyTheWorkingDirectoryIsAsked)
{
    const DataFolder folder = findDataFolder("", [](const std::string&) { return false; });
    EXPECT_EQ(folder.lookedIn, std::vector<std::string>{"the working directory"});
}

// A checkout has shaders/ and fonts/ folders, but fonts/ holds only a README until a font is
// put there: the folders' names alone must not make it the data folder.
TEST(DataFolder, CountsOnlyWhenEveryFileThePanelAndSceneReadIsThere)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / "arcview-data-folder-test";
    fs::remove_all(root);
    const std::string prefix = root.string() + "/";
    const auto put = [&](const char* file) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "x";
    };
    for (const char* shader :
         {"shaders/point.vert", "shaders/point.frag", "shaders/curve.vert", "shaders/arc.frag",
          "shaders/detail.comp", "shaders/curve_starts.comp", "shaders/curve_lines.comp", "shaders/degrees.glsl",
          "shaders/box_lines.comp", "shaders/line.vert", "shaders/line.frag", "shaders/mark.vert", "shaders/mark.geom", "shaders/mark.frag",
          "shaders/mark_outline.frag",
          "shaders/grid.vert", "shaders/grid.frag", "shaders/triad.vert", "shaders/triad.frag"})
        put(shader);
    put("fonts/README.md");
    EXPECT_FALSE(holdsShadersAndFonts(prefix)) << "fonts/ without the font";

    put("fonts/MiSans-Regular.ttf");
    EXPECT_TRUE(holdsShadersAndFonts(prefix)) << "every file there";

    fs::remove(root / "shaders/mark.geom");
    EXPECT_FALSE(holdsShadersAndFonts(prefix)) << "one shader missing";

    // a file that is there but cannot be read is its reader's to report, by name
    fs::create_directory(root / "shaders/mark.geom");
    EXPECT_TRUE(holdsShadersAndFonts(prefix)) << "a folder where a shader should be";
    fs::remove(root / "fonts/MiSans-Regular.ttf");
    fs::create_symlink(root / "no-such-font.ttf", root / "fonts/MiSans-Regular.ttf");
    EXPECT_TRUE(holdsShadersAndFonts(prefix)) << "a link to a font that is gone";
    fs::remove_all(root);
}

} // namespace
