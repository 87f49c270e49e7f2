#pragma once
// A fresh installation root in a temporary folder for one test: fake
// platform installed, process-wide state reset, drive "C:" and year set.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/fake_platform.h"

namespace testing_support {

// Runs `body` in a child process whose files may grow to `bytes` at most,
// with SIGXFSZ ignored as the program ignores it; true when the body returned
// true (a child killed by a signal fails).
bool underFileSizeLimit(long bytes, const std::function<bool()>& body);

// The names beside `target` of its temporaries ("<name>.<...>.tmp", an
// earlier version's "<name>.tmp" too, and for a long name those that begin
// with its first 200 bytes), left by a run that wrote it.
std::vector<std::string> temporariesOf(const std::filesystem::path& target);

class InstallationTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Host path under the root, written with "/" (e.g. "c/morvane/dcu.dat").
  std::filesystem::path host(const std::string& relative) const { return root / relative; }
  static std::string readFile(const std::filesystem::path& path);
  static void writeFile(const std::filesystem::path& path, const std::string& bytes);

  std::filesystem::path root;
  FakePlatform fake;
};

}  // namespace testing_support
