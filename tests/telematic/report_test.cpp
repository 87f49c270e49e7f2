// The totals report written after a completed build.
#include "telematic/report.h"

#include <gtest/gtest.h>

#include "records/basew.h"
#include "tests/telematic/build_fixture.h"

using namespace telematic_testing;

namespace {

const std::string kMessaggio =
    "E'stato creato un report di questa comunicazione all'indirizzo morvane\\MV770\\2019\\dati col nome rept5.txt";
const std::string kEarlierReport = "an earlier report\r\n";

std::filesystem::path golden(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / "golden" / name;
}

TEST(ReportNumberTest, TotalsInCentsPrintWithADecimalCommaAndABlankAfter) {
  const struct {
    std::int64_t centesimi;
    std::string testo;
  } casi[] = {
      {0, " 0 "},   {300, " 3 "},    {123450, " 1234,5 "}, {25, " ,25 "},
      {5, " ,05 "}, {-5000, "-50 "}, {-25, "-,25 "},       {100000000000001, " 1000000000000,01 "},
  };
  for (const auto& c : casi) EXPECT_EQ(telematic::numeroReport(c.centesimi), c.testo) << c.centesimi;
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
    return c.createlematico(tx, false, true);
  }
};

TEST_F(ReportTest, ACompletedBuildWritesTheReportAndSaysWhere) {
  scriviInsieme();
  writeFile(report(), kEarlierReport);  // an earlier build's report is replaced
  ASSERT_EQ(build(caselle()), telematic::Esito::completata);
  EXPECT_EQ(readFile(report()), readFile(golden("rept5.txt")));
  EXPECT_TRUE(fake.dialogs->texts() ==
              (std::vector<std::string>{"Memorizazione regolarmente effettuata...", kMessaggio}));
  const auto& box = fake.dialogs->shown.back();
  EXPECT_EQ(box.icon, platform::Icon::None);
  EXPECT_EQ(box.title, "Certificazione Unica 2020");  // the program's title
  EXPECT_TRUE(testing_support::temporariesOf(dati("rept5.txt")).empty());
}

TEST_F(ReportTest, ACancellationReportsEveryTotalAsZero) {
  scriviInsieme();
  auto tx = caselle("A");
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
  for (std::size_t at = totali; at < testo.size() && testo.compare(at, 5, "-----") != 0; ++righe) {
    const std::size_t fine = testo.find("\r\n", at);
    EXPECT_EQ(testo.substr(at + 31, fine - at - 31), " 0 ");
    at = fine + 2;
  }
  EXPECT_EQ(righe, 22u);
}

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
  ASSERT_EQ(build(caselle()), telematic::Esito::completata);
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

TEST_F(ReportTest, TheCodeIsNotPadded) {
  records::basew().codcu = "7";
  EXPECT_EQ(telematic::percorsoReport(), "C:\\morvane\\MV770\\2019\\dati\\rept7.txt");
}

}  // namespace
