// The totals report written after a completed build.
#include "telematic/report.h"

#include <cerrno>
#include <cfloat>
#include <cstdint>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "archives/percorsi.h"
#include "records/basew.h"
#include "tests/support/golden.h"
#include "tests/support/guasti.h"
#include "tests/telematic/build_fixture.h"

using namespace telematic_testing;

namespace {

// The completion text names the folder without its drive, while the failure text further down
// carries the full path from C:.
const std::string kMessaggio =
    "E'stato creato un report di questa comunicazione all'indirizzo morvane\\MV770\\2019\\dati col nome rept5.txt";
const std::string kEarlierReport = "an earlier report\r\n";

TEST(ReportNumberTest, TotalsInCentsPrintWithADecimalCommaAndABlankAfter) {
  const struct {
    std::int64_t centesimi;
    std::string testo;
  } casi[] = {
      {0, " 0 "},
      {300, " 3 "},
      {123450, " 1234,5 "},
      {25, " ,25 "},
      {5, " ,05 "},
      {-5000, "-50 "},
      {-25, "-,25 "},
      {100000000000001, " 1000000000000,01 "},
      // 15 significant digits at most, as a double prints
      {999999999999999, " 9999999999999,99 "},
      {1000000000000001, " 10000000000000 "},
      {1234567890123456, " 12345678901234,6 "},
      {-1234567890123456, "-12345678901234,6 "},
      {100000000000000000, " 1E+15 "},
      {INT64_MAX, " 9,22337203685478E+16 "},
      {INT64_MIN, "-9,22337203685478E+16 "},
  };
  for (const auto& c : casi) EXPECT_EQ(telematic::numeroReport(c.centesimi), c.testo) << c.centesimi;
}

// What the totals hold after each run of additions: exact cents while they
// are, the double sum beyond, and never a wrapped integer.
TEST(ReportNumberTest, ATotalAddsExactCentsThenTheDouble) {
  using telematic::Somma;
  const struct Caso {
    const char* nome;
    std::vector<std::variant<std::int64_t, double>> addendi;  // cents, or a rounded amount
    bool esatta;
    std::string testo;
  } casi[] = {
      {"cents", {std::int64_t{150}, 0.25, -0.05}, true, " 1,7 "},
      {"an amount of 10^13 is a double", {1e13}, false, " 10000000000000 "},
      {"and a cent after it is lost in the 15 digits", {1e13, std::int64_t{1}}, false, " 10000000000000 "},
      {"9E99", {9e99}, false, " 9E+99 "},
      {"twice", {9e99, 9e99}, false, " 1,8E+100 "},
      {"and back", {9e99, -9e99, std::int64_t{10000}}, false, " 100 "},
      {"past the cents' range", {std::int64_t{INT64_MAX}, std::int64_t{INT64_MAX}}, false, " 1,84467440737096E+17 "},
      {"below it", {std::int64_t{INT64_MIN}, std::int64_t{-1}}, false, "-9,22337203685478E+16 "},
      {"the largest double", {DBL_MAX}, false, " 1,79769313486232E+308 "},
  };
  for (const Caso& c : casi) {
    Somma somma;
    for (const auto& a : c.addendi) {
      if (std::holds_alternative<std::int64_t>(a))
        somma.aggiungiCentesimi(std::get<std::int64_t>(a));
      else
        somma.aggiungiValore(std::get<double>(a));
    }
    EXPECT_EQ(somma.esatta(), c.esatta) << c.nome;
    EXPECT_EQ(telematic::numeroReport(somma), c.testo) << c.nome;
  }
}

class ReportTest : public BuildTest {
 protected:
  std::filesystem::path report() const { return dati("rept5.txt"); }
  // The base set, with amounts of every later part for the second employee.
  void scriviInsieme() {
    Insieme insieme;
    insieme.dipendenti[0] = recordDi(archives::cudipLayout(), {{"cfdip", "BNCLCU85M01F205Z"},
                                                               {"datanascdip", "01081985"},
                                                               {"reddind", "28500.00"},
                                                               {"ritirpef", "6100.50"},
                                                               {"addreg", "420.10"},
                                                               {"addcomacc", "95"},
                                                               {"ereddet", "-10"}});
    insieme.dipendenti[2] = recordDi(archives::cudipLayout(), {{"cfdip", "VRDNNA90A41L219K"},
                                                               {"datanascdip", "01011990"},
                                                               {"redddet", "12400"},
                                                               {"irpefrimb", "310.00"},
                                                               {"bonuserog", "80.25"},
                                                               {"matricolainps", "12345"},
                                                               {"imponprev", "12000"},
                                                               {"tfrindenn", "1500.5"},
                                                               {"tfrritenuta", "0.05"}});
    scrivi(insieme);
  }
  telematic::Esito build(const telematic::Caselle& tx) {
    telematic::Createlematico c;
    fake.dialogs->clear();
    return c.scriviFornitura(tx, false, true);
  }
};

TEST_F(ReportTest, ACompletedBuildWritesTheReportAndSaysWhere) {
  scriviInsieme();
  writeFile(report(), kEarlierReport);  // an earlier build's report is replaced
  ASSERT_EQ(build(caselle()), telematic::Esito::completata);
  EXPECT_TRUE(testing_support::comeAttesoEsatto("telematic", "rept5.txt", readFile(report())));
  EXPECT_TRUE(fake.dialogs->texts() ==
              (std::vector<std::string>{"Memorizazione regolarmente effettuata...", kMessaggio}));
  const auto& box = fake.dialogs->shown.back();
  EXPECT_EQ(box.icon, platform::Icon::None);
  EXPECT_EQ(box.title, "Certificazione Unica 2020");  // the program's title
  EXPECT_TRUE(testing_support::temporariesOf(dati("rept5.txt")).empty());
}

// The employees are on file with amounts, so the zeros come from the cancellation and not from an
// empty archive.
TEST_F(ReportTest, ACancellationReportsEveryTotalAsZero) {
  scriviInsieme();
  auto tx = caselle("A");
  // Box 2 holds 17 digits and box 3 holds 6; the report's header must print them back as the two
  // protocol numbers.
  tx[2] = "12345678901234567";
  tx[3] = "123456";
  tx[4] = "1";
  ASSERT_EQ(build(tx), telematic::Esito::completata);
  const std::string testo = readFile(report());
  EXPECT_NE(testo.find("Tipologia fornitura :A\r\nProtocollo n.1 Sost :12345678901234567\r\n"
                       "Protocollo n.2 Sost :123456\r\n"),
            std::string::npos);
  const std::size_t totali = testo.find("Numero Dipendenti");
  ASSERT_NE(totali, std::string::npos);
  std::size_t righe = 0;
  // Walks the block of totals row by row up to the rule of dashes; the step of 2 passes the
  // carriage return and line feed.
  for (std::size_t at = totali; at < testo.size() && testo.compare(at, 5, "-----") != 0; ++righe) {
    const std::size_t fine = testo.find("\r\n", at);
    // A row is a label padded to 31 characters and then the value, so a row of 34 characters
    // leaves three: blank, zero, blank.
    EXPECT_EQ(testo.substr(at + 31, fine - at - 31), " 0 ");
    at = fine + 2;
  }
  // Counting the rows catches a block that ends early, where the loop would check too few of them
  // and still pass.
  EXPECT_EQ(righe, 22u);
}

// Amount texts that the whole cents cannot hold (exponents, the tail of a
// fiscal code shifted into an amount): the field is left out of the file and
// its value, the double, added to its total.
TEST_F(ReportTest, HugeAmountsAreLeftOutOfTheFileAndAddUpAsDoubles) {
  const struct Caso {
    const char* nome;
    Valori importi;
    std::string voce, totale;
    std::vector<std::string> assenti;  // codes the G record does not carry
  } casi[] = {
      {"9E99", {{"reddind", "9E99"}}, "Totale Redditi", " 9E+99 ", {"DB001001"}},
      {"two of them",
       {{"reddind", "9E99"}, {"redddet", "9E99"}},
       "Totale Redditi",
       " 1,8E+100 ",
       {"DB001001", "DB001002"}},
      {"one negative",
       {{"reddind", "9E99"}, {"redddet", "-9E99"}, {"reddpens", "100"}},
       "Totale Redditi",
       " 100 ",
       {"DB001001", "DB001002"}},
      {"a fiscal code's tail",
       {{"irpefrimb", "15D704VROSSI"}},
       "Importi rimborsati Ass.fiscale",
       " 1,79769313486232E+308 ",
       {"DB001062"}},
      {"10^13 and a cent",
       {{"reddind", "1E13"}, {"redddet", "0.01"}},
       "Totale Redditi",
       " 10000000000000 ",
       {"DB001001"}},
      {"beside plain amounts",
       {{"ritirpef", "1.5D20"}, {"reddind", "100"}},
       "Ritenute Irpef Lav.dip.",
       " 1,5E+20 ",
       {"DB001021"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Insieme insieme;
    Valori dipendente = {{"cfdip", "BNCLCU85M01F205Z"}, {"datanascdip", "01081985"}};
    dipendente.insert(c.importi.begin(), c.importi.end());
    insieme.dipendenti = {recordDi(archives::cudipLayout(), dipendente)};
    scrivi(insieme);
    ASSERT_EQ(build(caselle()), telematic::Esito::completata);
    const std::string testo = readFile(report());
    const std::size_t at = testo.find(c.voce);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(testo.substr(at + 31, testo.find("\r\n", at) - at - 31), c.totale);
    const std::vector<std::string> file = records();
    ASSERT_EQ(file.size(), 3u + 1 + 1 + 1);  // A, B, C, D, G, Z
    for (const std::string& codice : c.assenti) EXPECT_EQ(file[4].find(codice), std::string::npos) << codice;
  }
}

// An empty numcertdip stops the build, and the report on disk must then be left as it was, not
// emptied or half replaced.
TEST_F(ReportTest, AStoppedBuildLeavesTheEarlierReport) {
  Insieme insieme;
  insieme.agente["numcertdip"] = "";
  scrivi(insieme);
  writeFile(report(), kEarlierReport);
  ASSERT_EQ(build(caselle()), telematic::Esito::fermata);
  EXPECT_EQ(readFile(report()), kEarlierReport);
}

TEST_F(ReportTest, AReportThatCannotBeWrittenSaysSoAndKeepsTheTelematicFile) {
  scriviInsieme();
  std::filesystem::create_directories(report() / "occupied");  // a folder in the report's place
  // the build says so too: the file is in place without its report
  ASSERT_EQ(build(caselle()), telematic::Esito::senzaReport);
  ASSERT_EQ(fake.dialogs->shown.size(), 2u);
  // with the reason
  EXPECT_EQ(fake.dialogs->shown[1].text,
            "Impossibile creare il file C:\\morvane\\MV770\\2019\\dati\\rept5.txt: al suo posto c'e' una cartella "
            "(errore 75)");
  EXPECT_EQ(fake.dialogs->shown[1].icon, platform::Icon::Critical);
  EXPECT_EQ(records().size(), 3u + 2 + 2 + 1);  // A, B, C, two employees with one G record each, Z
  EXPECT_TRUE(std::filesystem::is_directory(report()));
  EXPECT_TRUE(testing_support::temporariesOf(dati("rept5.txt")).empty());
}

// Whatever keeps the new report from its place, the earlier one is gone
// before the new telematic file takes the place of the one it described.
TEST_F(ReportTest, AReportThatFailsLeavesNoEarlierReportBesideTheNewFile) {
  const std::string nonConfermato =
      " e' stato scritto, ma il sistema non ha potuto confermare che sia arrivato sul disco: errore di lettura o "
      "scrittura del dispositivo (errore 57)";
  const struct {
    const char* nome;
    bool cartella;  // the data folder's flush fails after each rename, else the report's own flush
    int err;
    telematic::Esito esito;
    std::vector<std::string> messaggi;
  } casi[] = {
      {"the report's flush",
       false,
       EDQUOT,
       telematic::Esito::senzaReport,
       {"Memorizazione regolarmente effettuata...",
        "Impossibile creare il file C:\\morvane\\MV770\\2019\\dati\\rept5.txt: superata la quota di spazio su disco "
        "concessa all'utente (errore 61)"}},
      // both are in place, neither confirmed
      {"the folder's flush",
       true,
       EIO,
       telematic::Esito::completata,
       {"Il file " + kDati + "\\TCU5" + nonConfermato,
        "Il file C:\\morvane\\MV770\\2019\\dati\\rept5.txt" + nonConfermato}},
  };
  scriviInsieme();
  ASSERT_EQ(build(caselle()), telematic::Esito::completata);
  const std::string atteso = readFile(report());
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    writeFile(output(), "an earlier telematic file\r\n");
    // with an earlier report the folder's flush would stop the build before
    // the file is renamed: the earlier report might come back
    if (c.cartella)
      std::filesystem::remove(report());
    else
      writeFile(report(), kEarlierReport);
    const std::filesystem::path cartella = std::filesystem::canonical(report().parent_path());
    const testing_support::FsyncFallito guasto(
        [&](const std::filesystem::path& p) {
          return c.cartella ? p == cartella : p.filename().string().rfind("rept5.txt.", 0) == 0;
        },
        c.err);
    EXPECT_EQ(build(caselle()), c.esito);
    EXPECT_EQ(fake.dialogs->texts(), c.messaggi);
    EXPECT_EQ(fake.dialogs->shown.back().icon, platform::Icon::Critical);
    EXPECT_EQ(records().size(), 3u + 2 + 2 + 1);  // the new file is in place
    if (c.cartella)
      EXPECT_EQ(readFile(report()), atteso);
    else
      EXPECT_FALSE(std::filesystem::exists(report()));
    EXPECT_TRUE(testing_support::temporariesOf(report()).empty());
  }
}

TEST_F(ReportTest, TheCodeIsNotPadded) {
  records::basew().codcu = "7";
  EXPECT_EQ(archives::fileReport(), "C:\\morvane\\MV770\\2019\\dati\\rept7.txt");
}

}  // namespace
