#include "demo/templates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "demo/installation.h"
#include "tests/support/installation.h"

namespace {

namespace fs = std::filesystem;

std::string pdftotext(const fs::path& file) {
  std::string out;
  FILE* pipe = popen(("pdftotext '" + file.string() + "' - 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buffer[1024];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

class TemplatesTest : public testing_support::InstallationTest {};

TEST_F(TemplatesTest, EveryTemplateThePrintsUseIsAPageShowingItsName) {
  const auto& names = demo::templateNames();
  std::set<std::string> expected{"cuo1.pdf", "cuo2.pdf", "impegno.pdf", "770_8.pdf", "770_9.pdf"};
  for (int i = 4; i <= 12; ++i) expected.insert("cuo" + std::to_string(i) + ".pdf");
  for (int i = 1; i <= 10; ++i) expected.insert("cus" + std::to_string(i) + ".pdf");
  for (int i = 1; i <= 5; ++i) expected.insert("770_" + std::to_string(i) + ".pdf");
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
  EXPECT_EQ(names.size(), expected.size());

  // the demo installation carries them in the year folder
  ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
  for (const std::string& name : names) {
    const fs::path file = host("c/morvane/mv770/2019/" + name);
    ASSERT_TRUE(fs::is_regular_file(file)) << name;
    std::string text = pdftotext(file);
    text.erase(text.find_last_not_of("\n\f") + 1);
    EXPECT_EQ(text, name);
  }
}

TEST_F(TemplatesTest, ReportsAFolderItCannotWriteInto) { EXPECT_NE(demo::writeTemplates(host("c/nonesiste")), ""); }

}  // namespace
