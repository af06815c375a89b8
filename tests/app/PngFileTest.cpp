#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include <stb_image.h>

#include "app/PngFile.h"

namespace fs = std::filesystem;

namespace {

class PngFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "arcview-png-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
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
    static std::string contents(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    fs::path dir;
    // 3 x 2: a red, green and blue top row over a grey one
    const std::vector<unsigned char> pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                               9, 9, 9, 255, 9, 9, 9, 255, 9, 9, 9, 255};
};

TEST_F(PngFile, WritesThePixelsTopRowFirstAndLeavesNothingElse)
{
    const std::string path = (dir / "picture.png").string();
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
    std::ofstream(path) << "earlier";
    EXPECT_EQ(writePng(path.string(), 3, 2, pixels, Overwrite::Never), std::strerror(EEXIST));
    EXPECT_EQ(contents(path), "earlier");
    EXPECT_EQ(writePng(path.string(), 3, 2, pixels, Overwrite::Allowed), "");
    EXPECT_EQ(contents(path).substr(1, 3), "PNG");
    EXPECT_EQ(entries().size(), 1u);
}

TEST_F(PngFile, AFolderThatCannotBeWrittenGivesTheReasonAndNoFile)
{
    const std::string missing = (dir / "no such folder" / "picture.png").string();
    EXPECT_EQ(checkWritable(missing), std::strerror(ENOENT));
    EXPECT_EQ(writePng(missing, 3, 2, pixels, Overwrite::Allowed), std::strerror(ENOENT));
    EXPECT_EQ(checkWritable(dir.string()), std::strerror(EISDIR));
    EXPECT_EQ(checkWritable((dir / "fine.png").string()), "");
    EXPECT_TRUE(entries().empty());
    if (geteuid() != 0) { // root writes through permission bits
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(writePng((dir / "picture.png").string(), 3, 2, pixels, Overwrite::Allowed),
                  std::strerror(EACCES));
    }
}

} // namespace
