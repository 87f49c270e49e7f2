/*
 * Checks how DOS-style paths in Windows-1252 bytes become host paths confined to two configured
 * folders, the root and the program folder. hostPath takes both from shared state, so a test that
 * wants other folders passes them through locationsFromArguments and setLocations, or straight to
 * setLocations, before it maps anything. Drive letters become lower-case folders under the root,
 * and names are matched against what exists on disk. The last test looks only at how the two
 * folders are chosen, and reads the result without installing it.
 */
#include "platform/paths.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "tests/support/installation.h"

namespace fs = std::filesystem;
using platform::hostPath;

class PathsTest : public testing_support::InstallationTest {};

// Whatever the case of the request, the answer carries the spelling found on disk, so two
// spellings cannot end up as two files on a case-sensitive host.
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
  // Nothing exists under this drive, so uno and Due.txt keep the case they were given; only the
  // drive letter is lowered.
  EXPECT_EQ(hostPath("D:\\uno\\Due.txt"), root / "d" / "uno" / "Due.txt");
  EXPECT_EQ(hostPath("c:\\disco.ute"), root / "c" / "disco.ute");
  // A leading backslash without a drive means drive C, while a bare name, as in the next check,
  // belongs to the program folder.
  EXPECT_EQ(hostPath("\\morvane\\dcu.dat"), root / "c" / "morvane" / "dcu.dat");
  EXPECT_EQ(hostPath("TCU1"), platform::locations().programDir / "TCU1");
  EXPECT_FALSE(fs::exists(root / "d"));  // mapping creates nothing
}

TEST_F(PathsTest, DotDotNeverLeavesTheRoot) {
  // Each ".." at the top of the drive is dropped, so four of them still leave etc under c and not
  // beside it.
  EXPECT_EQ(hostPath("C:\\..\\..\\..\\etc\\passwd"), root / "c" / "etc" / "passwd");
  EXPECT_EQ(hostPath("C:\\morvane\\..\\morvane\\.\\dcu.dat"), root / "c" / "morvane" / "dcu.dat");
}

// Paths made of random pieces (names, "..", ".", NUL and other control
// characters, both slashes, drive letters) under roots and program folders
// given with and without a trailing slash, the program folder inside the
// root and outside it: every result lies inside the root or the program
// folder, and holds nothing the host would read otherwise.
TEST_F(PathsTest, NoGeneratedPathLeavesTheRootOrTheProgramFolder) {
  // A sibling whose name begins with the root's own name: a plain text prefix test would wrongly
  // count it as inside the root.
  const fs::path outside = root.parent_path() / (root.filename().string() + "-programma");
  fs::create_directories(outside / "sub");
  fs::create_directories(root / "c" / "morvane" / "mv770" / "programma");
  // The pieces holding a NUL are built with an explicit length, since a plain literal would be cut
  // at the first one.
  const std::string pieces[] = {"..",
                                ".",
                                "",
                                "DATI",
                                "dati",
                                "morvane",
                                "etc",
                                "passwd",
                                "C:",
                                "d:",
                                "a b",
                                std::string("..\0", 3),
                                std::string("\0", 1),
                                std::string("..\0..", 5),
                                "x\x01y",
                                "\x7F",
                                "\x1F..",
                                "...",
                                "..x",
                                "\xC0",
                                "tmp",
                                "sub"};
  const std::string starts[] = {"", "C:", "c:", "D:", "z:", "\\", "/", "..", "C:..", "\\\\"};
  // The fixed seed makes a failing path come back when the same build runs again.
  std::mt19937 random(2019);
  const auto pick = [&](auto& list) { return list[random() % std::size(list)]; };
  const std::string rootText = root.string();
  // The last pair also ends in a slash once its dots are folded: "/r/./c/.." normalises to "/r/".
  struct Config {
    std::string root, programDir;
  } const configs[] = {
      {rootText, rootText + "/c/morvane/mv770/programma"},
      {rootText + "/", rootText + "/c/morvane/mv770/programma/"},
      {rootText + "/", outside.string()},
      {rootText + "//", outside.string() + "/"},
      {rootText + "/./c/..", outside.string() + "/sub/.."},
  };
  int mapped = 0;
  for (const Config& config : configs) {
    std::vector<std::string> args{"--root", config.root, "--program-dir=" + config.programDir};
    platform::setLocations(platform::locationsFromArguments(args));
    const fs::path top = platform::locations().root, program = platform::locations().programDir;
    // A trailing slash would give the folder an empty last component, which the comparison in
    // within could not match against a longer path.
    EXPECT_TRUE(top.has_filename()) << config.root;
    EXPECT_TRUE(program.has_filename()) << config.programDir;
    // Compares whole components, so /r-programma/x is not within /r; the folder itself counts as
    // within.
    const auto within = [](const fs::path& p, const fs::path& folder) {
      const auto [end, unused] = std::mismatch(folder.begin(), folder.end(), p.begin(), p.end());
      return end == folder.end();
    };
    for (int n = 0; n < 3000; ++n) {
      std::string path = pick(starts);
      const int count = static_cast<int>(random() % 9);
      for (int i = 0; i < count; ++i) path += std::string(random() % 2 ? "\\" : "/") + pick(pieces);
      if (random() % 3 == 0) path += random() % 2 ? "\\" : "/";
      const fs::path result = hostPath(path);
      const std::string shown = "\"" + path + "\" under " + config.root + ", " + config.programDir;
      ++mapped;
      ASSERT_EQ(result.native().find('\0'), std::string::npos) << shown;
      // Needed before the next check: a path such as root/../x starts with all of the root's
      // components and would pass it.
      ASSERT_EQ(result, result.lexically_normal()) << shown;
      ASSERT_TRUE(within(result, top) || within(result, program)) << shown << " gives " << result;
    }
  }
  // Five configurations of 3000 paths each, which shows that no loop was cut short.
  EXPECT_EQ(mapped, 15000);
  fs::remove_all(outside);
}

TEST_F(PathsTest, TheThreeEscapesFoundByFuzzing) {
  std::vector<std::string> args{"--root", root.string() + "/"};
  platform::setLocations(platform::locationsFromArguments(args));
  // A relative path starts in the program folder, here the default one four levels below the root;
  // the eight ".." climb to the root and stop there.
  EXPECT_EQ(hostPath("..\\..\\..\\..\\..\\..\\..\\..\\etc\\passwd"), root / "etc" / "passwd");
  const fs::path nul = hostPath("C:\\morvane\\..\\..\\.." + std::string(1, '\0') + "\\x");
  EXPECT_EQ(nul.parent_path(), root / "c");  // a name no file can have
  // Linux file systems take at most 255 bytes in a name, so opening this one fails instead of
  // reaching a file whose name ends at the NUL.
  EXPECT_GT(nul.filename().string().size(), 255u);
  const fs::path outside = root.parent_path() / (root.filename().string() + "-programma");
  platform::setLocations({root, outside});
  // With the program folder outside the root, the climb stops at the program folder itself.
  EXPECT_EQ(hostPath("..\\..\\..\\etc\\passwd"), outside / "etc" / "passwd");
  EXPECT_EQ(hostPath("C:\\..\\etc"), root / "c" / "etc");
}

TEST_F(PathsTest, AccentedNamesMatchInBothCases) {
  const fs::path citta = root / "c" / platform::cp1252ToUtf8("CITT\xC0");
  fs::create_directories(citta);
  // The request holds à as the single byte E0 and the disk has À in UTF-8, so the match needs both
  // the conversion and case folding beyond ASCII.
  EXPECT_EQ(hostPath("C:\\citt\xE0\\a.dat"), citta / "a.dat");
}

TEST(Locations, OptionsThenEnvironmentThenDefaults) {
  std::vector<std::string> args{"--root", "/tmp/r1", "--keep", "--program-dir=/tmp/p1"};
  auto loc = platform::locationsFromArguments(args);
  EXPECT_EQ(loc.root, fs::path("/tmp/r1"));
  EXPECT_EQ(loc.programDir, fs::path("/tmp/p1"));
  // Recognised options are taken out of the list together with their values, in both the two-word
  // and the "=" form; the rest stays for the caller.
  EXPECT_EQ(args, std::vector<std::string>{"--keep"});

  setenv("CU2020_ROOT", "/tmp/r2", 1);
  // Must be unset here, or it would win over the default derived from the root.
  unsetenv("CU2020_PROGRAM_DIR");
  std::vector<std::string> none;
  loc = platform::locationsFromArguments(none);
  EXPECT_EQ(loc.root, fs::path("/tmp/r2"));
  EXPECT_EQ(loc.programDir, fs::path("/tmp/r2/c/morvane/mv770/programma"));
  setenv("CU2020_PROGRAM_DIR", "/tmp/p2", 1);
  EXPECT_EQ(platform::locationsFromArguments(none).programDir, fs::path("/tmp/p2"));
  setenv("CU2020_ROOT", "/tmp/r3/", 1);  // a trailing slash is not kept
  setenv("CU2020_PROGRAM_DIR", "/tmp/p3//", 1);
  EXPECT_EQ(platform::locationsFromArguments(none).root, fs::path("/tmp/r3"));
  EXPECT_EQ(platform::locationsFromArguments(none).programDir, fs::path("/tmp/p3"));
  // Both variables have to go before the XDG default can be seen, since CU2020_ROOT comes first.
  unsetenv("CU2020_ROOT");
  unsetenv("CU2020_PROGRAM_DIR");
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(platform::locationsFromArguments(none).root, fs::path("/tmp/xdg/cu2020"));
}
