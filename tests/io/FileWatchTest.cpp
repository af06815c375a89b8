#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "io/FileWatch.h"

namespace {

namespace fs = std::filesystem;

// A change counts once it has held still for one look; removal and return count too.
TEST(FileWatch, ACountsOnceItHoldsStill)
{
    const fs::path dir = fs::path(::testing::TempDir()) / "arcview-file-watch-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "arcs.json").string();
    std::ofstream(path) << "{}";
    FileWatch watch(path);
    EXPECT_FALSE(watch.settledChange()) << "nothing changed since it was read";

    std::ofstream(path) << "{\"arcs\": []}";
    EXPECT_FALSE(watch.settledChange()) << "just written: it may still be being written";
    EXPECT_TRUE(watch.settledChange()) << "held still for a look";
    EXPECT_FALSE(watch.settledChange()) << "taken as read";

    // replaced by a rename: a new inode, whatever the size and time
    std::ofstream(path + ".new") << "{\"arcs\": []}";
    fs::rename(path + ".new", path);
    watch.settledChange();
    EXPECT_TRUE(watch.settledChange());

    fs::remove(path);
    watch.settledChange();
    EXPECT_FALSE(watch.exists());
    std::ofstream(path) << "{}";
    watch.settledChange();
    EXPECT_TRUE(watch.exists());

    EXPECT_TRUE(watch.settledChange()) << "back again";
    // moved away and back as it was: every stamp the same, but it was gone in between
    fs::rename(path, path + ".away");
    watch.settledChange();
    fs::rename(path + ".away", path);
    EXPECT_FALSE(watch.settledChange());
    EXPECT_TRUE(watch.settledChange()) << "back, and held still";
    fs::remove_all(dir);
}

// A path the system will not look up, though something stands there, is no gone file: its
// reading is to say why. A folder removed from under the file leaves it gone.
TEST(FileWatch, APathRefusedIsThereAndAVanishedFolderIsGone)
{
    const fs::path dir = fs::path(::testing::TempDir()) / "arcview-file-watch-refused";
    fs::remove_all(dir);
    fs::create_directories(dir / "drawings");
    const std::string path = (dir / "drawings" / "arcs.json").string();
    std::ofstream(path) << "{}";
    FileWatch watch(path);

    fs::remove(path);
    fs::create_symlink("arcs.json", path); // a link to itself
    EXPECT_FALSE(watch.settledChange());
    EXPECT_TRUE(watch.settledChange()) << "a change like any other";
    EXPECT_TRUE(watch.exists());

    fs::remove_all(dir / "drawings");
    watch.settledChange();
    EXPECT_FALSE(watch.exists());
    fs::create_directories(dir / "drawings");
    std::ofstream(path) << "{}";
    watch.settledChange();
    EXPECT_TRUE(watch.exists());
    fs::remove_all(dir);
}

} // namespace
