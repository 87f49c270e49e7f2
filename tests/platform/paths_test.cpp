#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/cp1252.h"
#include "tests/support/installation.h"

namespace fs = std::filesystem;
using platform::hostPath;

class PathsTest : public testing_support::InstallationTest {};

TEST_F(PathsTest, FoldersAreMatchedWithoutRegardToCase) {
  const fs::path dati = root / "c" / "morvane" / "mv770" / "2019" / "DATI";
  EXPECT_EQ(hostPath("C:\\morvane\\mv770\\2019\\DATI\\FCU1.019"), dati / "FCU1.019");
  EXPECT_EQ(hostPath("c:\\MORVANE\\mv770\\2019\\dati\\FCU1.019"), dati / "FCU1.019");
  EXPECT_EQ(hostPath("C:/morvane/mv770/2019/Dati"), dati);
  // a file created under one spelling is found under the other
  writeFile(dati / "SOGGETO", "x");
  EXPECT_EQ(hostPath("C:\\MORVANE\\MV770\\2019\\dati\\soggeto"), dati / "SOGGETO");
}

TEST_F(PathsTest, DrivesAndMissingComponents) {
  EXPECT_EQ(hostPath("D:\\uno\\Due.txt"), root / "d" / "uno" / "Due.txt");
  EXPECT_EQ(hostPath("c:\\disco.ute"), root / "c" / "disco.ute");
  EXPECT_EQ(hostPath("\\morvane\\dcu.dat"), root / "c" / "morvane" / "dcu.dat");
  EXPECT_EQ(hostPath("TCU1"), platform::locations().programDir / "TCU1");
  EXPECT_FALSE(fs::exists(root / "d"));  // mapping creates nothing
}

TEST_F(PathsTest, DotDotNeverLeavesTheRoot) {
  EXPECT_EQ(hostPath("C:\\..\\..\\..\\etc\\passwd"), root / "c" / "etc" / "passwd");
  EXPECT_EQ(hostPath("C:\\morvane\\..\\morvane\\.\\dcu.dat"), root / "c" / "morvane" / "dcu.dat");
}

TEST_F(PathsTest, AccentedNamesMatchInBothCases) {
  const fs::path citta = root / "c" / platform::cp1252ToUtf8("CITT\xC0");
  fs::create_directories(citta);
  EXPECT_EQ(hostPath("C:\\citt\xE0\\a.dat"), citta / "a.dat");
}

TEST(Locations, OptionsThenEnvironmentThenDefaults) {
  std::vector<std::string> args{"--root", "/tmp/r1", "--keep", "--program-dir=/tmp/p1"};
  auto loc = platform::locationsFromArguments(args);
  EXPECT_EQ(loc.root, fs::path("/tmp/r1"));
  EXPECT_EQ(loc.programDir, fs::path("/tmp/p1"));
  EXPECT_EQ(args, std::vector<std::string>{"--keep"});

  setenv("CU2020_ROOT", "/tmp/r2", 1);
  unsetenv("CU2020_PROGRAM_DIR");
  std::vector<std::string> none;
  loc = platform::locationsFromArguments(none);
  EXPECT_EQ(loc.root, fs::path("/tmp/r2"));
  EXPECT_EQ(loc.programDir, fs::path("/tmp/r2/c/morvane/mv770/programma"));
  setenv("CU2020_PROGRAM_DIR", "/tmp/p2", 1);
  EXPECT_EQ(platform::locationsFromArguments(none).programDir, fs::path("/tmp/p2"));
  unsetenv("CU2020_ROOT");
  unsetenv("CU2020_PROGRAM_DIR");
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(platform::locationsFromArguments(none).root, fs::path("/tmp/xdg/cu2020"));
}
