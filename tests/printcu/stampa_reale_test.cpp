// Real certificate files of the demo installation, read back with the PDF
// tools: a sound file, the standard font not embedded, the agent's and an
// employee's codice fiscale where the page tables place them.
#include <regex>

#include <gtest/gtest.h>

#include "demo/installation.h"
#include "printcu/certificati.h"
#include "tests/support/installation.h"
#include "tests/support/pdf_tools.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// A point is 1/72 inch and an inch 2.54 cm, so one cm is about 28.35 points. The word boxes come
// in points, the positions expected below are in cm.
constexpr double kPointsPerCm = 72.0 / 2.54;
constexpr double kCourierDescent = 0.157;  // of the font size, below the baseline

// The demo set is written again before every test, so a test may overwrite, empty or remove files
// of it.
class StampaRealeTest : public InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    // An empty string means the set was written. A fatal failure here makes gtest leave out the
    // test body, which would otherwise run on a partial set.
    ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
  }
  fs::path uscita(const std::string& nome) const { return host("c/morvane/mv770/programma/" + nome); }

  // The word's baseline start in cm, within 0.05 cm of (x, y).
  static void aPosto(const std::vector<Word>& parole, const std::string& testo, double x, double y, double punti) {
    SCOPED_TRACE(testo);
    const Word* w = find(parole, testo);
    // Leaves only this helper: the caller goes on with its next word, so one missing word does not
    // hide the other positions.
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->xMin / kPointsPerCm, x, 0.05);
    // yMax is the bottom of the word's box, below the baseline by the descent. At 10 points that
    // is 1.57 points or 0.055 cm, already more than the tolerance, so punti has to be the printed
    // size.
    EXPECT_NEAR((w->yMax - kCourierDescent * punti) / kPointsPerCm, y, 0.05);
  }
};

TEST_F(StampaRealeTest, TheSummaryCertificatesOfTheDemoSetAreASoundFile) {
  const printcu::Insieme insieme = printcu::caricaInsieme();
  // The range reaches past the four employees; the 32 pages counted below show that numbers
  // without a record add none.
  ASSERT_TRUE(printcu::stampacus(insieme.dati, {"1", "50", "S"}));
  const fs::path file = uscita("cus2020-1.pdf");
  ASSERT_EQ(fake.launcher->viewed.size(), 1u);
  EXPECT_EQ(fake.launcher->viewed[0], file);
  EXPECT_TRUE(fake.dialogs->shown.empty());
  EXPECT_TRUE(testing_support::temporariesOf(file).empty());

  const ToolRun check = run("qpdf --check " + quoted(file));
  EXPECT_EQ(check.status, 0) << check.output;
  const ToolRun info = run("pdfinfo " + quoted(file));
  // The line break in the pattern keeps 320 pages from passing as 32.
  EXPECT_TRUE(std::regex_search(info.output, std::regex("Pages: +32\n"))) << info.output;  // 4 employees, 8 pages
  const ToolRun fonts = run("pdffonts " + quoted(file));
  EXPECT_NE(fonts.output.find("Courier-Bold"), std::string::npos) << fonts.output;
  // pdffonts prints yes or no in several columns, so a subset font or one with a Unicode map fails
  // here too.
  EXPECT_EQ(fonts.output.find(" yes "), std::string::npos) << "an embedded font: " << fonts.output;

  const auto pagine = wordsByPage(file);
  ASSERT_EQ(pagine.size(), 32u);
  aPosto(pagine[0], "02847160161", 5.1, 5.1, 10);        // cus1: the agent
  aPosto(pagine[0], "RSSMRA80D15A794D", 5.1, 7.5, 10);   // cus1: the employee
  aPosto(pagine[1], "RSSMRA80D15A794D", 5.3, 1.1, 10);   // cus2 header
  aPosto(pagine[3], "BNCLRA82E52A794S", 9.0, 2.7, 10);   // cus4: the spouse
  aPosto(pagine[6], "02847160161", 4.6, 5.5, 14);        // cus9
  // Indexes count from 0 and each employee takes eight pages: 6 is the first one's cus9, 8 + 6 =
  // 14 the second's.
  aPosto(pagine[14], "VRDNNA85S42F205F", 4.6, 8.0, 14);  // the second employee's cus9
  aPosto(pagine[5], "AI", 5.1, 2.5, 6);                  // the first annotation line
}

TEST_F(StampaRealeTest, TheSelfEmployedCertificatesOfTheDemoSetAreASoundFile) {
  const printcu::Insieme insieme = printcu::caricaInsieme();
  ASSERT_TRUE(printcu::stampacuaut(insieme.dati, {"1", "50", "1"}));
  const fs::path file = uscita("cuo2020-1.pdf");
  EXPECT_EQ(run("qpdf --check " + quoted(file)).status, 0);
  const auto pagine = wordsByPage(file);
  ASSERT_EQ(pagine.size(), 8u);  // cuo1, cus1, cus7, cus8 for each of the two
  aPosto(pagine[0], "02847160161", 4.9, 6.3, 10);
  aPosto(pagine[1], "FRRPLA75H08L219X", 5.1, 7.5, 10);
  // 4 + 2 = 6 is the second person's cus7. The 11 is the font size and serves only to find the
  // baseline.
  aPosto(pagine[6], "07145890161", 5.3, 1.1, 11);  // the company's partita IVA
}

TEST_F(StampaRealeTest, ARunWithNoPageWritesNothingAndKeepsTheEarlierFile) {
  struct Caso {
    std::string nome;
    bool autonomi;  // stampacuaut, else stampacus
    printcu::Scelte scelte;
    bool archivioVuoto = false;
  };
  const Caso casi[] = {
      {"summary, a range without records", false, {"3", "2", "N"}},
      {"self-employed up to record 0", true, {"1", "0", "1"}},
      {"self-employed from 7 to 3", true, {"7", "3", "1"}},
      {"self-employed, an empty archive", true, {"1", "50", "1"}, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const std::string nome = c.autonomi ? "cuo2020-1.pdf" : "cus2020-1.pdf";
    const fs::path file = uscita(nome);
    // Known content, so the comparison at the end shows that the file was neither replaced nor
    // truncated.
    writeFile(file, "earlier print");
    // Must come before caricaInsieme, and its entry must stay last: the archive is not restored,
    // so a later entry would find it empty too.
    if (c.archivioVuoto) writeFile(host("c/morvane/mv770/2019/DATI/ACU1.019"), "");
    fake.dialogs->clear();
    const printcu::Insieme insieme = printcu::caricaInsieme();
    EXPECT_FALSE(c.autonomi ? printcu::stampacuaut(insieme.dati, c.scelte)
                            : printcu::stampacus(insieme.dati, c.scelte));
    EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Il file " + file.string() +
                                                              " non e' stato scritto: nessuna pagina da stampare"});
    EXPECT_TRUE(fake.launcher->viewed.empty());
    EXPECT_EQ(readFile(file), "earlier print");
    EXPECT_TRUE(testing_support::temporariesOf(file).empty());
  }
}

TEST_F(StampaRealeTest, APrintCutShortByAFileSizeLimitKeepsTheEarlierFile) {
  const fs::path file = uscita("cuo2020-1.pdf");
  writeFile(file, "earlier print");
  const printcu::Insieme insieme = printcu::caricaInsieme();
  // The operands run left to right: the print comes first, and the viewer and the boxes are looked
  // at only once it has returned false.
  EXPECT_TRUE(underFileSizeLimit(4096, [&] {
    return !printcu::stampacuaut(insieme.dati, {"1", "50", "1"}) && fake.launcher->viewed.empty() &&
           fake.dialogs->texts() ==
               std::vector<std::string>{"Il file " + file.string() +
                                        " non e' stato scritto: "
                                        "il file supera la dimensione massima consentita (errore 61)"};
  }));
  EXPECT_EQ(readFile(file), "earlier print");
  EXPECT_TRUE(testing_support::temporariesOf(file).empty());
}

TEST_F(StampaRealeTest, AMissingTemplateIsSaidOnceAndKeepsTheEarlierFile) {
  const fs::path file = uscita("cus2020-1.pdf");
  writeFile(file, "earlier print");
  fs::remove(host("c/morvane/mv770/2019/cus6.pdf"));
  const printcu::Insieme insieme = printcu::caricaInsieme();
  EXPECT_FALSE(printcu::stampacus(insieme.dati, {"1", "50", "N"}));
  ASSERT_EQ(fake.dialogs->shown.size(), 1u);  // four cus6 pages, one box
  // This box names the file by its DOS path, while the message about an unwritten print gives the
  // host path.
  EXPECT_NE(fake.dialogs->shown[0].text.find("C:\\morvane\\mv770\\2019\\cus6.pdf"), std::string::npos)
      << fake.dialogs->shown[0].text;
  EXPECT_EQ(readFile(file), "earlier print");
  EXPECT_TRUE(fake.launcher->viewed.empty());
}

}  // namespace
