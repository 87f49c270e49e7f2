// The folders show the layers: no folder includes a folder above it, and
// only the top level knows the window table. A file's path says whether it
// is a window: Qt stands only in the window framework ui/, the top level
// app/, a subsystem's finestre/ and the platform's Qt side, and the logic
// never includes any of them.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Lower numbers lie below; folders of one number (the subsystems) may use
// each other's logic.
const std::map<std::string, int>& strati() {
  static const std::map<std::string, int> s = {
      {"platform", 0}, {"records", 1}, {"archives", 2}, {"pdf", 2},       {"fields", 3},  {"ui", 3},       {"print", 4},
      {"shell", 5},    {"agent", 5},   {"registry", 5}, {"telematic", 5}, {"printcu", 5}, {"print770", 5}, {"app", 6},
  };
  return s;
}

// Whether a file of the tree is window code (Qt).
bool finestra(const fs::path& relativo) {
  const std::string p = relativo.generic_string();
  return p.starts_with("ui/") || p.starts_with("app/") || p.find("/finestre/") != std::string::npos ||
         p.starts_with("platform/qt_");
}

TEST(LayersTest, NoFolderIncludesAFolderAboveIt) {
  const fs::path root = CU2020_SOURCE_DIR;
  const std::regex include(R"(^\s*#\s*include\s*"([a-z0-9_]+)/)");
  const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
  const std::regex qtInclude(R"(^\s*#\s*include\s*<Q)");
  int letti = 0;
  for (const auto& [cartella, strato] : strati()) {
    if (!fs::exists(root / cartella)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / cartella)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      ++letti;
      std::ifstream in(entry.path());
      const fs::path relativo = fs::relative(entry.path(), root);
      const bool qt = finestra(relativo);
      std::string riga;
      while (std::getline(in, riga)) {
        std::smatch m;
        if (!qt) {
          EXPECT_FALSE(std::regex_search(riga, qtInclude)) << relativo << " is logic but includes Qt: " << riga;
          std::smatch q;
          if (std::regex_search(riga, q, quoted)) {
            EXPECT_FALSE(finestra(q[1].str())) << relativo << " is logic but includes a window: " << riga;
          }
        }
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
