// The demo set on a read-only share or a CD: what only reads its archives
// works as on any disk; what must write them says that the archive cannot
// be written and why, and never that it does not exist.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "demo/installation.h"
#include "print770/impegno.h"
#include "print770/stampa770.h"
#include "printcu/certificati.h"
#include "printcu/ordinaria.h"
#include "records/basew.h"
#include "telematic/build.h"
#include "tests/support/guasti.h"
#include "tests/support/installation.h"

namespace {

namespace fs = std::filesystem;

const std::string kDati = "C:\\morvane\\mv770\\2019\\DATI\\";

// Puts the demo set in place while the folder can still be written and takes a snapshot of it.
// Each test then makes the folder read-only and compares against that snapshot at the end.
class SolaLetturaTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    // A failed assertion in SetUp keeps the test body from running, so no test works on a
    // half-written set.
    ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
    records::basew().codcu = "1";
    archivi = contenuto();
  }
  fs::path dati() const { return host("c/morvane/mv770/2019/DATI"); }
  // Maps each file name to its whole content, so one comparison shows a file that was added,
  // removed or changed.
  std::map<std::string, std::string> contenuto() const {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dati())) out[e.path().filename().string()] = readFile(e.path());
    return out;
  }

  std::map<std::string, std::string> archivi;
};

TEST_F(SolaLetturaTest, PrintsThatOnlyReadWorkAndTheOneThatWritesSaysWhyItCannot) {
  const testing_support::SolaLettura solaLettura(dati());
  const struct {
    const char* nome;
    std::function<bool()> stampa;
    // An empty list stands for a print that must succeed. The checks in the loop follow from it:
    // the returned value, the boxes, and one document or none sent to the viewer.
    std::vector<std::string> messaggi;
  } casi[] = {
      {"ordinary certificates",
       [] {
         const auto c = printcu::caricaOrdinaria();
         return printcu::stampacuo(c.dati, c.dal, c.al, c.percorso);
       },
       {}},
      {"summary certificates",
       [] {
         const auto i = printcu::caricaInsieme();
         return printcu::stampacus(i.dati, {"1", "9", ""});
       },
       {}},
      {"770 commitment",
       [] {
         print770::CaselleImpegno tx;
         const print770::Lettura letto = print770::caricaImpe(print770::kImpe77, tx);
         return print770::stampaimpegno(print770::kImpe77, tx, letto);
       },
       {}},
      // the 770 print marks the withholding rows it prints
      {"770",
       [] {
         // Three boxes are expected in this order: the slot's error, the reason, and the notice
         // that the PDF was not written because the archive could not be updated. No document may
         // be shown after that.
         print770::Dati770 d;
         print770::carica770(d);
         return print770::stampa770(d, {});
       },
       {"Errore di lettura tipo  70 nel file binario " + kDati + "RCU1.019 al record  11",
        "Il file " + kDati + "RCU1.019 non si puo' scrivere: il disco e' in sola lettura (errore 70)",
        "Il file C:\\morvane\\mv770\\2019\\770out.pdf non e' stato scritto: non si riesce a riscrivere l'archivio " +
            kDati + "RCU1.019"}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // Boxes and viewed documents are collected across the cases, so both are emptied to count just
    // this print.
    fake.dialogs->clear();
    fake.launcher->viewed.clear();
    EXPECT_EQ(c.stampa(), c.messaggi.empty());
    EXPECT_EQ(fake.dialogs->texts(), c.messaggi);
    EXPECT_EQ(fake.launcher->viewed.size(), c.messaggi.empty() ? 1u : 0u);
    EXPECT_EQ(contenuto(), archivi);
  }
}

// The telematic file goes elsewhere; the set's report cannot be written
// beside the archives, and the build says why.
TEST_F(SolaLetturaTest, TheTelematicBuildReadsTheSetAndSaysWhyItsReportIsNotWritten) {
  // The output folder lies outside the read-only one, so the telematic file itself can be written.
  fs::create_directories(host("c/uscite"));
  const testing_support::SolaLettura solaLettura(dati());
  telematic::Caselle tx;
  tx[0] = "1";
  tx[1] = "N";
  tx[5] = "C:\\uscite";
  tx[6] = "TCU1";
  tx[8] = "1";
  tx[9] = "16032020";
  telematic::Createlematico build;
  // The missing report has an outcome of its own: the telematic file is complete and its success
  // box comes first, then the box about the report.
  EXPECT_EQ(build.scriviFornitura(tx, false, true), telematic::Esito::senzaReport);
  EXPECT_EQ(fake.dialogs->texts(),
            (std::vector<std::string>{"Memorizazione regolarmente effettuata...",
                                      "Impossibile creare il file C:\\morvane\\MV770\\2019\\dati\\"
                                      "rept1.txt: il disco e' in sola lettura (errore 70)"}));
  // The file must consist of whole records of 1900 characters and hold more than four of them.
  EXPECT_EQ(readFile(host("c/uscite/TCU1")).size() % 1900, 0u);
  EXPECT_GT(readFile(host("c/uscite/TCU1")).size(), 4u * 1900);
  EXPECT_EQ(contenuto(), archivi);
}

}  // namespace
