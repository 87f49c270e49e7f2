// The folders show the layers: no folder includes a folder above it, and
// only the top level knows the window table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// Lower numbers lie below; folders of one number (the subsystems) may use
// each other's logic.
const std::map<std::string, int>& strati() {
  static const std::map<std::string, int> s = {
      {"platform", 0}, {"records", 1},   {"archives", 2},  {"pdf", 2},      {"fields", 3},
      {"ui", 3},       {"print", 4},     {"shell", 5},     {"agent", 5},    {"registry", 5},
      {"telematic", 5}, {"printcu", 5},  {"print770", 5},  {"app", 6},
  };
  return s;
}

TEST(LayersTest, NoFolderIncludesAFolderAboveIt) {
  const fs::path root = CU2020_SOURCE_DIR;
  const std::regex include(R"(^\s*#\s*include\s*"([a-z0-9_]+)/)");
  int letti = 0;
  for (const auto& [cartella, strato] : strati()) {
    if (!fs::exists(root / cartella)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / cartella)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      ++letti;
      std::ifstream in(entry.path());
      std::string riga;
      while (std::getline(in, riga)) {
        std::smatch m;
        if (!std::regex_search(riga, m, include)) continue;
        const auto it = strati().find(m[1]);
        ASSERT_NE(it, strati().end()) << entry.path() << " includes " << m[1] << ", a folder of no layer";
        EXPECT_LE(it->second, strato) << entry.path() << ": " << riga;
        if (cartella != "app") {
          EXPECT_NE(m[1], "app") << entry.path();
        }
      }
    }
  }
  EXPECT_GT(letti, 50);
}

}  // namespace
