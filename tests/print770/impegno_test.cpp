// The commitment to transmit: the boxes of both variants, the intermediary,
// the page and a real print over the demo installation.
#include "print770/impegno.h"

#include <gtest/gtest.h>

#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "archives/paramarchivi.h"
#include "demo/installation.h"
#include "records/basew.h"
#include "records/text.h"
#include "tests/support/fake_pdf_writer.h"
#include "tests/support/installation.h"
#include "tests/support/records_fixture.h"

namespace {

using print770::CaselleImpegno;
using records::padTo;
using testing_support::DrawnText;
using testing_support::FieldValues;
using testing_support::fullRecord;

// Fixture for the loading and printing functions without a window. The intermediaries' table is
// the same for every test, while each test writes the agent archive it needs with scriviFcu.
class ImpegnoTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    writeFile(host("c/disco.ute"), "C:        ");
    writeFile(host("c/morvane/dcu.dat"), "$7");
    // SOGGETO: 1 and 3 in use, 2 blanked
    const auto soggetto = [](const std::string& cognome, const std::string& nome) {
      // A record is 500 characters: 63 for the marker area, surname and name, the rest blank. The
      // "$" at the start marks it as in use.
      return padTo("$", 19) + padTo(cognome, 24) + padTo(nome, 20) + std::string(500 - 63, ' ');
    };
    // The blank record in the middle keeps the third one at position 3. The leading blanks of the
    // first surname check that loading trims them.
    writeFile(host("c/morvane/tabcom/SOGGETO"),
              soggetto("  BIANCHI", "LAURA") + std::string(500, ' ') + soggetto("CAF SERVIZI", "FISCALI"));
  }

  // With an empty dich the archive ends after the parameter record, which is how a set without a
  // 770 commitment is made.
  void scriviFcu(FieldValues agente, FieldValues dich) {
    // record 2 in use, as every set's archive holds it
    std::string file = fullRecord(archives::frontespiziocuLayout(), agente) +
                       padTo(archives::immagineParamarchivi({"3", "5", "5", "0"}), 1200);
    if (dich.size() > 0) file += fullRecord(archives::frontespizio770Layout(), dich);
    writeFile(host("c/morvane/mv770/2019/DATI/FCU7.019"), file);
  }

  // This variant loads the current set in one call, so a single letta result is enough.
  CaselleImpegno impe77() {
    CaselleImpegno tx;
    EXPECT_EQ(print770::caricaImpe(print770::kImpe77, tx), print770::Lettura::letta);
    return tx;
  }
  // The CU variant loads in two steps: caricaImpe leaves the boxes empty and returns nessuna, then
  // caricaimpegno reads the set named by codcu. Setting codcu by hand stands for the pick made in
  // the window.
  CaselleImpegno impeCU() {
    CaselleImpegno tx;
    EXPECT_EQ(print770::caricaImpe(print770::kImpeCU, tx), print770::Lettura::nessuna);
    EXPECT_EQ(tx, CaselleImpegno{});  // empty until a set is picked
    records::basew().codcu = "7";
    EXPECT_EQ(print770::caricaimpegno(tx), print770::Lettura::letta);
    return tx;
  }
};

TEST_F(ImpegnoTest, Impe77ShowsTheCurrentSetAndThe770Commitment) {
  scriviFcu({{"codfissost", "02847160161"},
             {"cognomesost", "  LEGNOARTE "},
             {"nomesost", " ESEMPIO"},
             {"codinter", "3"},
             {"codfisinter", "BNCLRA70B41F205D"},
             {"tipoimpegno", "2"},
             {"dataimpegno", "01012020"}},
            {{"tipoimpegno770", "1"}, {"dataimpegno770", "31122019"}});
  const CaselleImpegno tx = impe77();
  // codinter "3" reaches the third record. The surname is trimmed and followed by one blank, while
  // the name keeps the blanks of its 20-character field.
  EXPECT_EQ(tx[1], "CAF SERVIZI " + padTo("FISCALI", 20));
  EXPECT_EQ(tx[2], "BNCLRA70B41F205D");
  EXPECT_EQ(tx[3], "LEGNOARTE ESEMPIO");
  EXPECT_EQ(tx[4], "02847160161     ");
  // The agent record says "2" and the 770 record "1", so this value shows that the box is filled
  // from the second.
  EXPECT_EQ(tx[5], "1");
  EXPECT_EQ(tx[6], "Predisposta dal sogg. trasmittente");
  EXPECT_EQ(tx[7], "31/12/2019");
  EXPECT_TRUE(fake.dialogs->shown.empty());
  // The code comes from the "$7" in dcu.dat; the test itself never sets it.
  EXPECT_EQ(records::basew().codcu, "7");
}

// The two commitments use opposite codes: "1" means the transmitting subject for the 770, "2"
// means it for the CU. Any other content in the table, be it zero, a blank or a letter, falls to
// the taxpayer, and box 5 still shows the character as stored.
TEST_F(ImpegnoTest, TheTypeOfCommitmentOfEachVariant) {
  struct Case {
    std::string tipo770, tipoCu, atteso770, attesoCu;
  } const cases[] = {
      {"1", "2", "Predisposta dal sogg. trasmittente", "Predisposta dal sogg. trasmittente"},
      {"2", "1", "Predisposta dal contribuente", "Predisposta dal contribuente"},
      {"0", "0", "Predisposta dal contribuente", "Predisposta dal contribuente"},
      // no number: not the transmitting subject, and the window opens all the same
      {" ", " ", "Predisposta dal contribuente", "Predisposta dal contribuente"},
      {"A", "x", "Predisposta dal contribuente", "Predisposta dal contribuente"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tipo770 + "/" + c.tipoCu);
    // Both records go in the same file with different dates, so one archive per case serves the
    // two variants and a mix-up between them fails on box 7.
    scriviFcu({{"codinter", "1"}, {"tipoimpegno", c.tipoCu}, {"dataimpegno", "10032020"}},
              {{"tipoimpegno770", c.tipo770}, {"dataimpegno770", "31122019"}});
    const CaselleImpegno a = impe77();
    EXPECT_EQ(a[5], c.tipo770);
    EXPECT_EQ(a[6], c.atteso770);
    EXPECT_EQ(a[7], "31/12/2019");
    // the CU's own commitment: fields 21 and 22 of the agent record
    const CaselleImpegno b = impeCU();
    EXPECT_EQ(b[5], c.tipoCu);
    EXPECT_EQ(b[6], c.attesoCu);
    EXPECT_EQ(b[7], "10/03/2020");
  }
}

// The name comes from the table through codinter, the tax code from the agent record. So box 2
// stays filled when the name cannot be found, and the load still succeeds.
TEST_F(ImpegnoTest, WithoutAnIntermediaryTheBoxStaysBlankAfterTheWarning) {
  struct Case {
    std::string codinter;
    bool avviso;
    std::string nome;
  } const cases[] = {
      {"1", false, "BIANCHI " + padTo("LAURA", 20)},
      {"  ", true, ""},
      {"0", true, ""},
      {"2", true, ""},  // a blanked record
      {"9", true, ""},  // past the end of the table
      {"-1", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codinter);
    scriviFcu({{"codinter", c.codinter}, {"codfisinter", "BNCLRA70B41F205D"}}, {});
    for (const bool cu : {false, true}) {
      // Each variant must give its own warning, and exactly one: the first step of the CU variant,
      // before a set is chosen, adds none.
      fake.dialogs->clear();
      const CaselleImpegno tx = cu ? impeCU() : impe77();
      EXPECT_EQ(tx[1], c.nome);
      EXPECT_EQ(tx[2], "BNCLRA70B41F205D");
      EXPECT_EQ(fake.dialogs->texts(),
                c.avviso ? std::vector<std::string>{"Contrllare Dati intermediario"} : std::vector<std::string>{});
    }
  }
  // a table that does not exist is not created
  std::filesystem::remove(host("c/morvane/tabcom/SOGGETO"));
  // The code is valid this time and it is the table that is gone. The box stays blank, and reading
  // must not leave an empty file behind.
  scriviFcu({{"codinter", "1"}}, {});
  EXPECT_EQ(impe77()[1], "");
  EXPECT_FALSE(std::filesystem::exists(host("c/morvane/tabcom/SOGGETO")));
}

// The CU boxes keep more of the stored blanks than the 770 ones, while the shared company name is
// trimmed in full.
TEST_F(ImpegnoTest, ImpeCUTakesTheNameAsStoredAndSetsTheAgent) {
  scriviFcu(
      {{"codfissost", "RSSMRA80A01H501U"}, {"cognomesost", "  ROSSI"}, {"nomesost", "  MARIO"}, {"codinter", "1"}}, {});
  const CaselleImpegno tx = impeCU();
  // The surname keeps its leading blanks and loses the trailing ones; the name does the reverse.
  EXPECT_EQ(tx[3], "  ROSSI " + padTo("MARIO", 22));
  EXPECT_EQ(tx[4], "RSSMRA80A01H501U");
  EXPECT_EQ(records::basew().ragsoc, "ROSSI MARIO");
  EXPECT_EQ(records::basew().campicu[3], "RSSMRA80A01H501U");
  EXPECT_EQ(impe77()[3], "ROSSI MARIO");
  // no 770 frontispiece record: blanks
  const CaselleImpegno a = impe77();
  // Missing fields come out as blanks of their own width: one for the type, and two, two and four
  // around the slashes of the date.
  EXPECT_EQ(a[5], " ");
  EXPECT_EQ(a[7], "  /  /    ");
}

// The template is looked for on the drive of the installation, here D, but the printed file goes
// to drive c in any case.
TEST_F(ImpegnoTest, OnePageWithItsTextsInOrderOnDriveCWhateverTheInstallationDrive) {
  writeFile(host("c/disco.ute"), "D:        ");
  CaselleImpegno tx;
  print770::caricaImpe(print770::kImpeCU, tx);
  // These literals replace what was just loaded, so the texts on the page do not depend on an
  // archive. Element 0 is a filler that lets the indexes match the box numbers 1 to 7.
  tx = {"", "CAF", "BNCLRA70B41F205D", "LEGNOARTE", "02847160161", "1", "Predisposta dal contribuente", "10/03/2020"};
  for (const auto* variante : {&print770::kImpe77, &print770::kImpeCU}) {
    testing_support::FakePdfWriters writers;
    // The outcome of the load goes in with the boxes; passing letta states that there is a set to
    // print.
    EXPECT_TRUE(print770::stampaimpegno(*variante, tx, print770::Lettura::letta));
    const auto pagine = writers.recording->pages();
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(pagine[0].templatePath, "D:\\morvane\\mv770\\2019\\impegno.pdf");
    // The comparison covers order as well as position: the name, the title and the type wording
    // come first, though the wording is box 6. The "1" of box 5 does not appear.
    EXPECT_EQ(pagine[0].texts, (std::vector<DrawnText>{{1.1, 4.2, "CAF", 10, 1},
                                                       {1.1, 5.9, std::string(variante->titolo), 10, 1},
                                                       {1.1, 6.7, "Predisposta dal contribuente", 10, 1},
                                                       {1.1, 5.0, "BNCLRA70B41F205D", 10, 1},
                                                       {1.1, 9.2, "LEGNOARTE", 10, 1},
                                                       {1.1, 10.0, "02847160161", 10, 1},
                                                       {1.1, 14.7, "10/03/2020", 10, 1}}));
    EXPECT_EQ(writers.recording->log()[1], R"(BeginDoc("c:\morvane\mv770\2019\impt.pdf"))");
  }
  EXPECT_EQ(print770::kImpe77.titolo, "Dichiarazione Sostituti d'Imposta - Modello 770/2020 - Anno d'imposta 2019");
  EXPECT_EQ(print770::kImpeCU.titolo, "Certificazione Unica 2020 - Anno d'imposta 2019");
}

// No fake writer is installed here, so the production one creates a file on disk that outside
// tools can check.
TEST_F(ImpegnoTest, ARealPrintOverTheDemoSet) {
  // writeInstallation returns an empty string when it succeeds; otherwise its text appears in the
  // failure.
  ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
  CaselleImpegno tx;
  const print770::Lettura letto = print770::caricaImpe(print770::kImpe77, tx);
  EXPECT_EQ(letto, print770::Lettura::letta);
  EXPECT_EQ(tx[1], "BIANCHI " + padTo("LAURA", 20));
  EXPECT_EQ(tx[2], "BNCLRA70B41F205D");
  EXPECT_EQ(tx[6], "Predisposta dal sogg. trasmittente");
  EXPECT_TRUE(fake.dialogs->shown.empty());
  EXPECT_TRUE(print770::stampaimpegno(print770::kImpe77, tx, letto));
  const auto pdf = host("c/morvane/mv770/2019/impt.pdf");
  EXPECT_EQ(fake.launcher->viewed, std::vector<std::filesystem::path>{pdf});
  // The test needs qpdf and pdfinfo on the machine, since a missing command also gives a status
  // other than 0. The quotes keep a path with blanks in one piece.
  EXPECT_EQ(std::system(("qpdf --check '" + pdf.string() + "' >/dev/null 2>&1").c_str()), 0);
  // The status of a pipeline is that of its last command, so this passes only when grep finds a
  // count of exactly one page.
  EXPECT_EQ(std::system(("pdfinfo '" + pdf.string() + "' | grep -q '^Pages: *1$'").c_str()), 0);
}

}  // namespace
