#include "demo/installation.h"

#include <gtest/gtest.h>

#include "records/basew.h"
#include "records/checks.h"
#include "records/text.h"
#include "tests/support/installation.h"

class DemoInstallationTest : public testing_support::InstallationTest {};

TEST_F(DemoInstallationTest, WritesTheInstallationFileTreeAndMunicipalities) {
  ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
  EXPECT_EQ(readFile(host("c/disco.ute")), "C:        ");
  EXPECT_TRUE(std::filesystem::is_directory(host("c/morvane/mv770/2019/DATI")));
  const std::string comici = readFile(host("c/morvane/tabcom/comici.dat"));
  ASSERT_EQ(comici.size(), 7904u * 164);
  // AGLIÈ keeps its accented letter as one Windows-1252 byte
  const std::string aglie = comici.substr(comici.find("$A074"), 164);
  EXPECT_EQ(aglie.substr(10, 24), records::padTo("AGLI\xC8", 24));
  EXPECT_EQ(aglie.substr(35, 2), "TO");
  // long names are cut to the field
  const std::string appiano = comici.substr(comici.find("$A332"), 164);
  EXPECT_EQ(appiano.substr(10, 25), "APPIANO SULLA STRADA DEL ");

  // stand-ins for every companion program the menus start
  const auto stand = host("c/morvane/mv770/2019/cufamiliari");
  ASSERT_TRUE(std::filesystem::exists(stand));
  EXPECT_NE(std::filesystem::status(stand).permissions() & std::filesystem::perms::owner_exec,
            std::filesystem::perms::none);
  EXPECT_NE(readFile(stand).find("Dati familiari a carico"), std::string::npos);

  // the table serves the fiscal-code decoding
  records::decodcf("RSSMRA80A01A074A");
  EXPECT_EQ(records::basew().descomune, records::padTo("AGLI\xC8", 24));
  EXPECT_EQ(records::basew().provcomune, "TO");
}
