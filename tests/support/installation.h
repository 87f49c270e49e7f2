#pragma once
// A fresh installation root in a temporary folder for one test: fake
// platform installed, process-wide state reset, drive "C:" and year set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/fake_platform.h"

namespace testing_support {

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
