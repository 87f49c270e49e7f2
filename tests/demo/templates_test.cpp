// The stand-in template pages of the demo installation: one for every
// template the prints draw over, each a page that shows its own name.
#include "demo/templates.h"

#include <cstdio>
#include <set>

#include <gtest/gtest.h>

#include "archives/frontespizio.h"
#include "demo/installation.h"
#include "platform/paths.h"
#include "print770/impegno.h"
#include "print770/stampa770.h"
#include "printcu/certificati.h"
#include "printcu/ordinaria.h"
#include "records/basew.h"
#include "tests/support/fake_pdf_writer.h"
#include "tests/support/installation.h"

namespace {

namespace fs = std::filesystem;

// Runs the tool through the shell and returns all it prints. Because of 2>&1 a failed run comes
// back as the tool's message, which then shows in the comparison; a pipe that cannot be opened
// gives an empty text.
std::string pdftotext(const fs::path& file) {
  std::string out;
  FILE* pipe = popen(("pdftotext '" + file.string() + "' - 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buffer[1024];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

class TemplatesTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    // An empty text means success; anything else is the reason for the failure, and the assertion
    // prints it before the test body runs.
    ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
  }
};

TEST_F(TemplatesTest, EveryStandInIsAPageShowingItsName) {
  const auto& names = demo::templateNames();
  // A set keeps one of each name, so the two sizes agree only when no name occurs twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name listed twice";
  for (const std::string& name : names) {
    const fs::path file = host("c/morvane/mv770/2019/" + name);
    ASSERT_TRUE(fs::is_regular_file(file)) << name;
    std::string text = pdftotext(file);
    // Drops the line and page ends after the text. With nothing else in it, find_last_not_of gives
    // npos, and npos + 1 is 0, so the whole text goes.
    text.erase(text.find_last_not_of("\n\f") + 1);
    EXPECT_EQ(text, name);
  }
}

// Every print of the demo set, with its extra pages and the quadro CT,
// draws only over templates that have a stand-in; and reaches every one.
TEST_F(TemplatesTest, EveryTemplateAPrintAsksForHasAStandIn) {
  const fs::path fcu = host("c/morvane/mv770/2019/DATI/FCU1.019");
  std::string archivio = readFile(fcu);
  // The layout counts positions from 1, the string from 0. The mark has to be in the archive
  // before the loads below read it.
  archivio[archives::frontespiziocuLayout().at("quadroct").pos - 1] = 'X';
  writeFile(fcu, archivio);

  testing_support::FakePdfWriters writers;
  const printcu::CaricamentoOrdinaria ordinaria = printcu::caricaOrdinaria();
  ASSERT_TRUE(printcu::stampacuo(ordinaria.dati, "1", "9999", ordinaria.percorso));
  const printcu::Insieme insieme = printcu::caricaInsieme();
  ASSERT_TRUE(printcu::stampacus(insieme.dati, {"1", "9999", "S"}));
  ASSERT_TRUE(printcu::stampacuaut(insieme.dati, {"1", "9999", "1"}));
  print770::Dati770 dati;
  print770::carica770(dati);
  ASSERT_TRUE(print770::stampa770(dati, {}));
  print770::CaselleImpegno tx;
  ASSERT_TRUE(print770::stampaimpegno(print770::kImpe77, tx, print770::caricaImpe(print770::kImpe77, tx)));

  std::set<std::string> asked;
  for (const testing_support::PdfCall& c : writers.recording->calls)
    if (c.op == "ImportPage") asked.insert(fs::path(platform::hostPath(c.text)).filename().string());
  const auto& names = demo::templateNames();
  const std::set<std::string> standIns(names.begin(), names.end());
  for (const std::string& name : asked) EXPECT_TRUE(standIns.contains(name)) << name << " has no stand-in";
  EXPECT_EQ(asked, standIns);
}

TEST_F(TemplatesTest, ReportsAFolderItCannotWriteInto) { EXPECT_NE(demo::writeTemplates(host("c/nonesiste")), ""); }

}  // namespace
