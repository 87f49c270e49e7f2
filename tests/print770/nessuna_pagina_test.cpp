// The 770 print with no section ticked has no page: it writes nothing, keeps
// the earlier 770out.pdf and says so instead of opening a viewer.
#include <filesystem>

#include <gtest/gtest.h>

#include "demo/installation.h"
#include "print770/stampa770.h"
#include "tests/support/installation.h"

namespace {

class NessunaPagina770Test : public testing_support::InstallationTest {};

TEST_F(NessunaPagina770Test, NoSectionTickedKeepsTheEarlierFileAndOpensNoViewer) {
  ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
  const std::filesystem::path file = host("c/morvane/mv770/2019/770out.pdf");
  writeFile(file, "earlier print");
  print770::Dati770 dati;
  print770::carica770(dati);
  fake.dialogs->clear();
  EXPECT_FALSE(print770::stampa770(dati, {false, false, false}));
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{"Il file " + dati.filepdf + " non e' stato scritto: nessuna pagina da stampare"});
  EXPECT_TRUE(fake.launcher->viewed.empty());
  EXPECT_EQ(readFile(file), "earlier print");
  EXPECT_TRUE(testing_support::temporariesOf(file).empty());
}

}  // namespace
