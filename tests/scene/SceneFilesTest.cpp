// The open files kept in step with the disk: a file read again once its change holds still, a
// broken or vanished one keeping its last good arcs, and files added to a running scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scene/SceneFiles.h"

namespace {

namespace fs = std::filesystem;

std::string arcsJson(double radius, int count)
{
    std::string text = "{\"arcs\": [";
    for (int i = 0; i < count; ++i)
        text += std::string(i ? ", " : "") + "{\"center\": [" + std::to_string(3 * i) + ", 0, 0], \"radius\": " +
                std::to_string(radius) + ", \"start\": 0, \"sweep\": 90, \"tilt\": 0, \"azimuth\": 0}";
    return text + "]}";
}

class SceneFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string write(const std::string& name, const std::string& text) const
    {
        const std::string path = (dir / name).string();
        std::ofstream(path) << text;
        return path;
    }

    // two looks: a change counts once it has held still for one
    bool reload(bool all = false)
    {
        const bool first = reloadChangedFiles(files, content, selection, all);
        return reloadChangedFiles(files, content, selection, all) || first;
    }

    // one folder a test: ctest runs them side by side
    const fs::path dir = fs::path(::testing::TempDir()) /
                         (std::string("arcview-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    SceneContent content;
    OpenFiles files;
    Selection selection;
};

TEST_F(SceneFiles, AFileReadAgainKeepsTheLastGoodArcsWhileBrokenOrGone)
{
    const std::string path = write("arcs.json", arcsJson(1.0, 3));
    ASSERT_TRUE(addFiles(files, content, selection, {path}));
    selection.arc = 2;
    EXPECT_FALSE(reload()) << "nothing changed";

    // of another size: two writes within a tick of the clock have the same time stamp
    write("arcs.json", arcsJson(12.0, 3));
    EXPECT_TRUE(reload());
    EXPECT_EQ(content.arcs()[0].radius, 12.0);
    EXPECT_EQ(selection.arc, 2) << "the arc is still there";

    write("arcs.json", "{\"arcs\": [");
    EXPECT_TRUE(reload()) << "it has something to say";
    EXPECT_EQ(content.arcs().size(), 3u);
    EXPECT_EQ(content.arcs()[0].radius, 12.0) << "the last good reading stays";
    EXPECT_NE(files.files[0].problem.find("arcs.json:1:"), std::string::npos) << files.files[0].problem;

    write("arcs.json", arcsJson(4.0, 1));
    EXPECT_TRUE(reload());
    EXPECT_TRUE(files.files[0].problem.empty());
    EXPECT_EQ(files.files[0].arcs, 1);
    EXPECT_EQ(selection.arc, -1) << "its arc is gone";

    fs::remove(path);
    EXPECT_TRUE(reload());
    EXPECT_TRUE(files.files[0].gone);
    EXPECT_EQ(content.arcs().size(), 1u) << "a vanished file keeps its arcs";
    write("arcs.json", arcsJson(5.0, 2));
    EXPECT_TRUE(reload());
    EXPECT_FALSE(files.files[0].gone);
    EXPECT_EQ(content.arcs().size(), 2u);
}

TEST_F(SceneFiles, FilesAddedToARunningSceneJoinItAndABadOneIsSaid)
{
    const std::string first = write("first.json", arcsJson(1.0, 2));
    const std::string second = write("second.json", arcsJson(1.5, 1));
    EXPECT_TRUE(addFiles(files, content, selection, {first, (dir / "missing.json").string()}))
        << "the settings' arc gives way to the files";
    EXPECT_EQ(files.files.size(), 1u);
    EXPECT_NE(files.lastError.find("missing.json"), std::string::npos) << files.lastError;
    selection.arc = 1;
    EXPECT_FALSE(addFiles(files, content, selection, {second})) << "already a scene of files";
    EXPECT_EQ(selection.arc, 1);
    ASSERT_EQ(content.arcs().size(), 3u);
    EXPECT_EQ(content.fileArc(2).arc.radius, 1.5);
    EXPECT_EQ(files.files[1].path(), second);

    // every reading goes by the files' options: one over their size limit is refused
    files.readOptions.maxFileBytes = 16;
    EXPECT_FALSE(addFiles(files, content, selection, {write("third.json", arcsJson(1.0, 1))}));
    EXPECT_NE(files.lastError.find("larger than the 16 bytes"), std::string::npos) << files.lastError;
    EXPECT_EQ(files.files.size(), 2u);
}

} // namespace
