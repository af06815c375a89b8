/*
 * Writes a small picture through writePng to many kinds of target and checks the returned text,
 * the bytes and what else the folder then holds. An empty string means success and anything else
 * is the strerror text of the failure. Each test works in its own temporary folder, made and
 * removed by the fixture. The table of targets runs in a fixed order: prepare the target, ask
 * checkWritable and show that it changed nothing, write, then check what was left.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stb_image.h>

#include "io/PngFile.h"

namespace fs = std::filesystem;

namespace {

// 3 x 2: a red, green and blue top row over a grey one
const std::vector<unsigned char> kPixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                            9, 9, 9, 255, 9, 9, 9, 255, 9, 9, 9, 255};

// Reads until end of file, which on a FIFO means waiting for a writer to open it and then to close
// it. A path that cannot be opened gives an empty string.
std::string contentsOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Compares decoded pixels, so the test does not depend on how the file is compressed.
bool holdsThePicture(const std::string& bytes)
{
    int width = 0, height = 0, channels = 0;
    unsigned char* read = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    // The size is checked first, because the copy takes kPixels.size() bytes, 3 * 2 * 4 = 24, from
    // the decoder's buffer.
    const bool same = read != nullptr && width == 3 && height == 2 &&
                      std::vector<unsigned char>(read, read + kPixels.size()) == kPixels;
    stbi_image_free(read);
    return same;
}

// Every entry under dir with what it is and holds (a link: where it points), to show that a
// call left it all alone.
std::map<std::string, std::string> snapshot(const fs::path& dir)
{
    std::map<std::string, std::string> found;
    // The walk does not go into folders behind links, so a link leading elsewhere adds nothing but
    // itself.
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const fs::path name = entry.path().lexically_relative(dir);
        // This test has to come first: is_regular_file follows links and would record the target's
        // contents in place of the link. A FIFO or a device falls to "other" and is not opened,
        // since reading a FIFO could wait for good.
        if (entry.is_symlink())
            found[name.string()] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            found[name.string()] = contentsOf(entry.path());
        else
            found[name.string()] = entry.is_directory() ? "folder" : "other";
    }
    return found;
}

// Gives a test an empty folder of its own, so that a leftover temporary file shows up in the
// listing.
class PngFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose over the six X in place, so it needs a string it may
        // change.
        std::string pattern = (fs::temp_directory_path() / "arcview-png-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        // A test may have taken away the write permission, without which the entries could not be
        // removed.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path dir;
    const std::vector<unsigned char>& pixels = kPixels;
};

TEST_F(PngFile, WritesThePixelsTopRowFirstAndLeavesNothingElse)
{
    const std::string path = (dir / "picture.png").string();
    // Fatal, because there is nothing to decode after a failed write.
    ASSERT_EQ(writePng(path, 3, 2, pixels, Overwrite::Allowed), "");
    int width = 0, height = 0, channels = 0;
    unsigned char* read = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(std::vector<unsigned char>(read, read + pixels.size()), pixels);
    stbi_image_free(read);
    EXPECT_EQ(entries(), std::vector<std::string>{"picture.png"});
    // the modes of any new file, not those of the private temporary one
    const mode_t mask = umask(022);
    ASSERT_EQ(writePng(path, 3, 2, pixels, Overwrite::Allowed), "");
    umask(mask);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0644));
}

TEST_F(PngFile, ReplacesOnlyWhenAllowed)
{
    const fs::path path = dir / "picture.png";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // write.
    std::ofstream(path) << "earlier";
    EXPECT_EQ(writePng(path.string(), 3, 2, pixels, Overwrite::Never), std::strerror(EEXIST));
    EXPECT_EQ(contentsOf(path), "earlier");
    EXPECT_EQ(writePng(path.string(), 3, 2, pixels, Overwrite::Allowed), "");
    // A PNG file starts with one byte that is not ASCII, then these three letters.
    EXPECT_EQ(contentsOf(path).substr(1, 3), "PNG");
    // Neither the refused write nor the replacement leaves a second file behind.
    EXPECT_EQ(entries().size(), 1u);
}

TEST_F(PngFile, AFolderThatCannotBeWrittenGivesTheReasonAndNoFile)
{
    const std::string missing = (dir / "no such folder" / "picture.png").string();
    EXPECT_EQ(checkWritable(missing), std::strerror(ENOENT));
    EXPECT_EQ(writePng(missing, 3, 2, pixels, Overwrite::Allowed), std::strerror(ENOENT));
    EXPECT_EQ(checkWritable(dir.string()), std::strerror(EISDIR));
    // A file that does not exist yet passes when its folder can be written, and the empty listing
    // below shows that asking did not create it.
    EXPECT_EQ(checkWritable((dir / "fine.png").string()), "");
    EXPECT_TRUE(entries().empty());
    if (geteuid() != 0) { // root writes through permission bits
        // The folder can still be entered and listed, but nothing can be made in it. TearDown
        // gives the permission back.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(writePng((dir / "picture.png").string(), 3, 2, pixels, Overwrite::Allowed),
                  std::strerror(EACCES));
    }
}

// What a picture meets where it is told to go. prepare makes it in dir and returns the path
// given; check looks at what the write left.
struct TargetCase {
    const char* name;
    std::function<std::string(const fs::path& dir)> prepare;
    // Both errors are errno values, turned into text by the test. They differ where a fault shows
    // only on writing, as on a full device.
    int writeError;  // 0: written
    int checkError;  // what checkWritable says beforehand
    std::function<void(const fs::path& dir)> check;
    // Without a reader the write would wait on opening the FIFO, so the test starts one in a
    // thread.
    bool fifo = false; // a reader takes the bytes from dir/pipe
    // Skipped for root, whom permission bits do not stop.
    bool needsUnprivileged = false;
};

// ctest names a case by what gtest prints of it
void PrintTo(const TargetCase& target, std::ostream* out) { *out << target.name; }

// In expected, "PNG" stands for a file that decodes to the picture; other values are compared as
// snapshot gives them. The map is taken by value because operator[] needs one it may change.
void expectEntries(const fs::path& dir, std::map<std::string, std::string> expected)
{
    std::map<std::string, std::string> found = snapshot(dir);
    for (auto& [name, contents] : found) {
        // count comes first, as operator[] would add a missing name to expected.
        if (expected.count(name) != 0 && expected[name] == "PNG") {
            EXPECT_TRUE(holdsThePicture(contents)) << name;
            contents = "PNG";
        }
    }
    // Whole maps are compared, so a leftover temporary file fails the case as surely as a missing
    // one.
    EXPECT_EQ(found, expected);
}

const TargetCase targetCases[] = {
    {"regularFile",
     [](const fs::path& dir) {
         std::ofstream(dir / "picture.png") << "earlier";
         // a second name for the earlier file: a replacement leaves it whole, a rewrite would not
         fs::create_hard_link(dir / "picture.png", dir / "earlier.png");
         return (dir / "picture.png").string();
     },
     0, 0, [](const fs::path& dir) { expectEntries(dir, {{"picture.png", "PNG"}, {"earlier.png", "earlier"}}); }},
    {"missingFile", [](const fs::path& dir) { return (dir / "picture.png").string(); }, 0, 0,
     [](const fs::path& dir) { expectEntries(dir, {{"picture.png", "PNG"}}); }},
    {"linkToRegularFile",
     [](const fs::path& dir) {
         fs::create_directory(dir / "elsewhere");
         std::ofstream(dir / "elsewhere" / "picture.png") << "earlier";
         // A relative link is resolved from the link's own folder, not from the working directory.
         fs::create_symlink("elsewhere/picture.png", dir / "link.png");
         return (dir / "link.png").string();
     },
     0, 0,
     [](const fs::path& dir) {
         // The picture lands in the file the link points to, and the link itself stays a link.
         expectEntries(dir, {{"link.png", "-> elsewhere/picture.png"}, {"elsewhere", "folder"},
                             {"elsewhere/picture.png", "PNG"}});
     }},
    {"danglingLink",
     [](const fs::path& dir) {
         // The target does not exist, so the write has to create made.png through the link.
         fs::create_symlink("made.png", dir / "link.png");
         return (dir / "link.png").string();
     },
     0, 0, [](const fs::path& dir) { expectEntries(dir, {{"link.png", "-> made.png"}, {"made.png", "PNG"}}); }},
    {"linksInALoop",
     [](const fs::path& dir) {
         fs::create_symlink("b.png", dir / "a.png");
         fs::create_symlink("a.png", dir / "b.png");
         return (dir / "a.png").string();
     },
     ELOOP, ELOOP,
     [](const fs::path& dir) { expectEntries(dir, {{"a.png", "-> b.png"}, {"b.png", "-> a.png"}}); }},
    {"fifo",
     [](const fs::path& dir) {
         EXPECT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
         return (dir / "pipe").string();
     },
     0, 0,
     [](const fs::path& dir) {
         EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
         // The FIFO must still be the one entry: the bytes went through it, and no file took its
         // place or stands beside it.
         EXPECT_EQ(snapshot(dir).size(), 1u);
     },
     true},
    {"deviceWithNoSpace",
     [](const fs::path& dir) {
         // Opening /dev/full succeeds and writing to it fails with ENOSPC, so the early check
         // finds nothing wrong and the write does.
         fs::create_symlink("/dev/full", dir / "full");
         return (dir / "full").string();
     },
     ENOSPC, 0,
     [](const fs::path& dir) {
         EXPECT_TRUE(fs::is_character_file("/dev/full"));
         expectEntries(dir, {{"full", "-> /dev/full"}});
     }},
    {"folder",
     [](const fs::path& dir) {
         fs::create_directory(dir / "folder");
         return (dir / "folder").string();
     },
     EISDIR, EISDIR, [](const fs::path& dir) { expectEntries(dir, {{"folder", "folder"}}); }},
    {"missingFolder", [](const fs::path& dir) { return (dir / "missing" / "picture.png").string(); },
     ENOENT, ENOENT, [](const fs::path& dir) { expectEntries(dir, {}); }},
    {"unwritableFolder",
     [](const fs::path& dir) {
         fs::create_directory(dir / "locked");
         fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
         return (dir / "locked" / "picture.png").string();
     },
     EACCES, EACCES,
     [](const fs::path& dir) {
         // Looked at while the folder is still locked; the next line unlocks it, because TearDown
         // restores the outer folder's permissions alone and could not empty this one otherwise.
         EXPECT_TRUE(fs::is_empty(dir / "locked"));
         fs::permissions(dir / "locked", fs::perms::owner_all);
     },
     false, true},
};

// PngFile is already a testing::Test, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PngTarget : public PngFile, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(PngTarget, IsWrittenWhereItLeadsOrLeftAlone)
{
    const TargetCase& target = GetParam();
    if (target.needsUnprivileged && geteuid() == 0)
        GTEST_SKIP() << "root writes through permission bits";
    const std::string path = target.prepare(dir);
    // Taken after prepare, so that it holds the target itself and any difference comes from
    // checkWritable.
    const auto before = snapshot(dir);
    // the early check opens nothing: a FIFO with no reader would keep it waiting here
    EXPECT_EQ(checkWritable(path), target.checkError == 0 ? "" : std::strerror(target.checkError));
    EXPECT_EQ(snapshot(dir), before);

    std::string piped;
    // Started before writePng, because opening a FIFO to write waits for a reader.
    std::thread reader;
    if (target.fifo)
        reader = std::thread([&] { piped = contentsOf(dir / "pipe"); });
    EXPECT_EQ(writePng(path, 3, 2, pixels, Overwrite::Allowed),
              target.writeError == 0 ? "" : std::strerror(target.writeError));
    if (target.fifo) {
        // a write that failed before opening the FIFO would leave the reader waiting
        if (const int end = open((dir / "pipe").c_str(), O_WRONLY | O_NONBLOCK); end >= 0)
            close(end);
        // piped is filled by the other thread and may be read only after this join.
        reader.join();
        EXPECT_TRUE(holdsThePicture(piped));
    }
    // Runs last, as it may change permissions as well as look.
    target.check(dir);
}

INSTANTIATE_TEST_SUITE_P(Targets, PngTarget, ::testing::ValuesIn(targetCases),
                         [](const ::testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

} // namespace
