#include "platform/files.h"

#include <gtest/gtest.h>

#include "tests/support/installation.h"

namespace {

namespace fs = std::filesystem;
using platform::FileError;

class FilesTest : public testing_support::InstallationTest {};

TEST_F(FilesTest, ATemporaryFileReplacesItsTargetOnlyWhenItCan) {
  const fs::path target = host("c/out.txt"), temporary = host("c/out.txt.tmp");
  writeFile(target, "earlier");
  writeFile(temporary, "new");
  EXPECT_EQ(platform::replaceFile(temporary, target), FileError::None);
  EXPECT_EQ(readFile(target), "new");
  EXPECT_FALSE(fs::exists(temporary));

  // a missing temporary file, or a target that is a folder, leaves the target
  EXPECT_EQ(platform::replaceFile(temporary, target), FileError::PathNotFound);
  EXPECT_EQ(readFile(target), "new");
  const fs::path folder = host("c/cartella");
  fs::create_directories(folder / "dentro");
  writeFile(temporary, "new");
  EXPECT_NE(platform::replaceFile(temporary, folder), FileError::None);
  EXPECT_TRUE(fs::is_directory(folder / "dentro"));
  EXPECT_EQ(readFile(temporary), "new");
  // by Windows paths, as the program names its files
  EXPECT_TRUE(platform::putInPlace("C:\\out.txt.tmp", "C:\\OUT.TXT"));
  EXPECT_EQ(readFile(target), "new");
}

}  // namespace
