#include <gtest/gtest.h>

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

} // namespace
