#include "common/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace didactics {
namespace {

namespace fs = std::filesystem;

// A scratch tree of folders that removes itself.
class Tree {
public:
    Tree() {
        std::string pattern = (fs::temp_directory_path() / "data_folder_XXXXXX").string();
        if (mkdtemp(pattern.data())) root_ = pattern;
    }
    ~Tree() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path Make(const fs::path& relative) const {
        fs::create_directories(root_ / relative);
        return root_ / relative;
    }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

TEST(DataFolder, InstalledProgramFindsShareDidactics) {
    Tree tree;
    const fs::path bin = tree.Make("usr/bin");
    tree.Make("usr/share/didactics/Helps");
    EXPECT_EQ(DataFolderFor(bin), tree.Root() / "usr/share/didactics");
    // A trailing separator or a ".." in the program's folder changes nothing.
    EXPECT_EQ(DataFolderFor(bin / ""), tree.Root() / "usr/share/didactics");
    // usr/lib is never created here, so the ".." has to be resolved without that folder existing.
    EXPECT_EQ(DataFolderFor(tree.Root() / "usr/lib/../bin"), tree.Root() / "usr/share/didactics");
}

TEST(DataFolder, BuildTreeProgramUsesItsOwnFolder) {
    Tree tree;
    const fs::path app = tree.Make("build/app");
    tree.Make("build/app/Helps");
    EXPECT_EQ(DataFolderFor(app), app);
    // A share/didactics without help pages is somebody else's folder.
    tree.Make("build/share/didactics/HDR_example");
    EXPECT_EQ(DataFolderFor(app), app);
}

TEST(DataFolder, NeverTheCurrentFolder) {
    Tree tree;
    const fs::path bin = tree.Make("opt/bin");
    const fs::path elsewhere = tree.Make("elsewhere");
    tree.Make("elsewhere/Helps");
    tree.Make("elsewhere/../share/didactics/Helps");
    // Both places a lookup from the current folder could find are prepared, while opt/share does
    // not exist, so the answer must be bin itself. The folder is restored before the check and
    // before the tree is removed.
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere);
    const fs::path found = DataFolderFor(bin);
    fs::current_path(before);
    EXPECT_EQ(found, bin);
}

TEST(DataFolder, ProgramFolderIsThisTestsFolder) {
    const fs::path folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    // Looks for the test program's own file to show that the folder is really the one it runs
    // from.
    EXPECT_TRUE(fs::exists(folder / "common_tests"));
    EXPECT_EQ(DataFolder(), DataFolderFor(folder));
}

}  // namespace
}  // namespace didactics
