/*
 * Checks that picking a set changes the global set code, writes dcu.dat only when the caller asks
 * for it, and calls the reload last. Each test starts with sets 2 and 9 on disk and set 2 current,
 * and the scripted picker gives the user's answer.
 */
#include "ui/insieme.h"

#include <gtest/gtest.h>

#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "records/basew.h"
#include "tests/support/installation.h"
#include "tests/support/records_fixture.h"

using records::basew;

namespace {

class SceltaInsiemeTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    for (int code : {2, 9})
      writeFile(host("c/morvane/mv770/2019/DATI/FCU" + std::to_string(code) + ".019"),
                testing_support::fullRecord(archives::frontespiziocuLayout(), {{"5", code == 2 ? "SET2" : "SET9"}}) +
                    archives::immagineParamarchivi({"1", "5", "5", "5"}));
    writeFile(host("c/morvane/dcu.dat"), "$2");
    basew().codcu = "2";
  }
  testing_support::ScriptedPicks picks;
};

TEST_F(SceltaInsiemeTest, APickMakesTheSetCurrentThenReloadsTheWindow) {
  struct Caso {
    ui::Dcu dcu;
    const char* dcuDopo;
  };
  for (const Caso& caso : {Caso{ui::Dcu::invariato, "$2"}, Caso{ui::Dcu::scrivi, "$9"}}) {
    // The code and the file are put back on each pass, because the pass before left set 9 behind.
    basew().codcu = "2";
    writeFile(host("c/morvane/dcu.dat"), "$2");
    picks.picker->answers.push_back({true, 1});
    std::string ricaricato;
    EXPECT_TRUE(ui::scegliInsieme([&] { ricaricato = basew().codcu + readFile(host("c/morvane/dcu.dat")); }, caso.dcu));
    EXPECT_EQ(ricaricato, std::string("9") + caso.dcuDopo);  // dcu.dat is written before the reload
    EXPECT_EQ(basew().codcu, "9");
    ASSERT_EQ(picks.picker->shown.back().size(), 2u);
    EXPECT_EQ(picks.picker->shown.back()[1].substr(0, 8), "9   SET9");
  }
}

TEST_F(SceltaInsiemeTest, ACancelledListChangesNothing) {
  picks.picker->answers.push_back({false, 1});
  bool ricaricato = false;
  EXPECT_FALSE(ui::scegliInsieme([&] { ricaricato = true; }, ui::Dcu::scrivi));
  EXPECT_FALSE(ricaricato);
  EXPECT_EQ(basew().codcu, "2");
  EXPECT_EQ(readFile(host("c/morvane/dcu.dat")), "$2");
}

}  // namespace
