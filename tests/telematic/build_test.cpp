/*
 * Checks the telematic build from the boxes of the window to the file on disk: which supply is
 * chosen, what each record holds, which employees are taken, and in what order the build stops.
 * Each test writes a set with scrivi, runs scriviFornitura and then looks at the file, the message
 * boxes and the employees recorded on the way. A stop must leave the earlier file byte for byte as
 * it was and no temporary beside it. The last part forks children to run builds at the same
 * moment, to kill one half way, and makes the disk fail.
 */
#include "telematic/build.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "records/basew.h"
#include "records/canali.h"
#include "telematic/report.h"
#include "tests/support/golden.h"
#include "tests/support/guasti.h"
#include "tests/telematic/build_fixture.h"

using records::basew;
using telematic::Createlematico;
using telematic::Esito;
using telematic::Fornitura;
using telematic_testing::atteso;
using telematic_testing::blanks;
using telematic_testing::dipendente;
using telematic_testing::Insieme;
using telematic_testing::kDati;
using telematic_testing::nonInUso;

namespace {

constexpr const char* kFine = "Memorizazione regolarmente effettuata...";
const std::string kNessuno = "Nessun dipendente da trasmettere al record indicato ";
const std::string kProtetto = "Il file indicato e' un archivio della procedura: scegliere un altro nome ";
const std::string kEarlier = "an earlier telematic file\r\n";
const std::string kSenzaParametri =
    "Parametri dell'archivio mancanti (record 2 non in uso): C:\\morvane\\mv770\\2019\\DATI\\FCU5.019 ";

// Records A, B, C and Z of the base set, as the layout places their fields.
const std::string kRecordA = atteso({{1, "A"}, {16, "CUR20"}, {21, "10"}, {23, "BNCLRA70B41F205X"}});
// The two flags stand in columns 91 and 92: "1", "0" for a cancellation and "0", "1" for a
// replacement. Agent text is expected in capitals although the base set has it in mixed case.
std::string recordB(const std::string& annulla = "0", const std::string& sostituisce = "0") {
  return atteso({{1, "B"},
                 {2, "01234567890"},
                 {18, "00000001"},
                 {74, "XKQWJZ71E52Z999Y"},
                 {91, annulla},
                 {92, sostituisce},
                 {137, "ROSSI COSTRUZIONI SRL"},
                 {197, "AMMINISTRAZIONE@ROSSICOSTRUZIONI.IT"},
                 {297, "0612345678"},
                 {309, "0"},
                 {310, "RSSMRA80A01H501U01ROSSI"},
                 {352, "MARIO"},
                 {372, "00000000000"},
                 {402, "00000003"},
                 {410, "11BNCLRA70B41F205X115022020"},
                 {437, "1"}});
}
// Fields of 24 bytes from column 90. A value over 16 characters goes on in fields of the same code
// that start with "+" and hold 15 more: the 35 characters of the company's e-mail are split 16, 15
// and 4.
const std::string kRecordC = atteso({{1, "C01234567890     00000001"},
                                     {90, "CT00100101234567890     "},
                                     {114, "CT0010023331234567"},
                                     {138, "CT001003AMMINISTRAZIONE@"},
                                     {162, "CT001003+ROSSICOSTRUZION"},
                                     {186, "CT001003+I.IT"},
                                     {210, "CT003001BNCLRA70B41F205X"},
                                     {234, "CT003002456"},
                                     {258, "CT0030033339876543"},
                                     {282, "CT003004STUDIO@BIANCHI.I"},
                                     {306, "CT003004+T"},
                                     {330, "CT003005               1"}});
// Four counts of nine digits, for the B, C, D and G records, then 18 zeros.
std::string recordZ(const std::string& counts) { return atteso({{1, "Z"}, {16, counts + "000000000000000000"}}); }

// One employee as the loop hands it over.
struct Preso {
  std::string cf, progressivo, protocollo1, protocollo2;
  int campid, campig, canale;
};

// Runs the build with callbacks that keep a copy of the state at each employee. perDipendente and
// perReport replace the default behaviour when set, and false from either stands for a refusal.
// presi and reports add up over the builds of one test, so a test that builds in a loop clears
// presi before it compares.
class TelematicBuildTest : public telematic_testing::BuildTest {
 protected:
  // A build whose employee records are recorded, and confirmed as the
  // program does.
  Esito build(const telematic::Caselle& tx, bool singola = false, bool conreport = true) {
    Createlematico c(
        [this](Createlematico& b) {
          const auto& bw = basew();
          // Copied at the moment of the call, because the shared arrays and the state of the build
          // move on with the next employee.
          presi.push_back({bw.campicu[1], b.stato.progressivo, b.stato.campifcu["protocollo1"],
                           b.stato.campifcu["protocollo2"], b.stato.campid, b.stato.campig, bw.canale});
          return perDipendente ? perDipendente(b) : b.confermaDipendente();
        },
        [this](const Createlematico& b) {
          ++reports;
          return perReport ? perReport(b) : true;
        });
    return c.scriviFornitura(tx, singola, conreport);
  }
  std::vector<std::string> cfPresi() const {
    std::vector<std::string> out;
    for (const Preso& p : presi) out.push_back(records::trimBlanks(p.cf));
    return out;
  }
  void earlierFile() { writeFile(output(), kEarlier); }
  bool tempLeft() const { return !testing_support::temporariesOf(dati("TCU5")).empty(); }

  std::vector<Preso> presi;
  std::function<bool(Createlematico&)> perDipendente;
  std::function<bool(const Createlematico&)> perReport;
  int reports = 0;
};

// The letter must match exactly: "a" and "A " are ordinary supplies. The single flag counts only
// when the box is neither A nor S, so "A" with the flag is still a cancellation, while "Sost" with
// it is a plain single supply.
TEST(TelematicSupplyTest, OnlyAAndSAreCancellationAndReplacement) {
  const struct {
    std::string box1;
    bool singola;
    Fornitura fornitura;
  } cases[] = {
      {"A", false, Fornitura::annullamento}, {"A", true, Fornitura::annullamento}, {"S", true, Fornitura::sostituzione},
      {"N", true, Fornitura::singola},       {"N", false, Fornitura::ordinaria},   {"a", false, Fornitura::ordinaria},
      {"A ", false, Fornitura::ordinaria},   {"", false, Fornitura::ordinaria},    {"Sost", true, Fornitura::singola},
  };
  for (const auto& c : cases) EXPECT_EQ(telematic::fornituraDi(c.box1, c.singola), c.fornitura) << c.box1;
}

// --- expected files ---

TEST_F(TelematicBuildTest, GoldenFilesOfEachSupply) {
  // The row without a name has no expected file: its answer No must stop the build. Boxes 2 and 3
  // of the A row are filled to their full widths of 17 and 6 digits, while the S row leaves room
  // for padding.
  const struct {
    std::string name;
    std::function<void(Insieme&)> set;
    std::string box1, box2, box3, box4;
    bool singola;
    platform::Answer answer;
  } cases[] = {
      {"n_con_c.tcu", {}, "N", "", "", "", false, platform::Answer::Yes},
      {"n_senza_c.tcu", [](Insieme& i) { i.agente["quadroct"] = " "; }, "N", "", "", "", false, platform::Answer::Yes},
      {"t.tcu", {}, "N", "", "", "3", true, platform::Answer::Yes},
      {"a_si.tcu", {}, "A", "12345678901234567", "123456", "1", false, platform::Answer::Yes},
      {"s.tcu", {}, "S", "170000000000001", "42", "3", false, platform::Answer::Yes},
      // the answer No leaves the earlier file as it was
      {"", {}, "A", "12345678901234567", "123456", "1", false, platform::Answer::No},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.empty() ? "a_no" : c.name);
    Insieme insieme;
    if (c.set) c.set(insieme);
    scrivi(insieme);
    earlierFile();
    fake.dialogs->clear();
    // The answer is used by the question that a cancellation or replacement asks; the ordinary and
    // single rows finish without asking.
    fake.dialogs->answers = {c.answer};
    auto tx = caselle(c.box1);
    tx[2] = c.box2;
    tx[3] = c.box3;
    tx[4] = c.box4;
    // Built without callbacks, unlike the fixture's helper of the same name, so that the employee
    // records are really written and compared.
    Createlematico build;  // the program's own employee records and report
    const Esito esito = build.scriviFornitura(tx, c.singola, true);
    if (c.name.empty()) {
      EXPECT_EQ(esito, Esito::fermata);
      EXPECT_EQ(readFile(output()), kEarlier);
      continue;
    }
    EXPECT_EQ(esito, Esito::completata);
    records();  // framing
    EXPECT_TRUE(testing_support::comeAttesoEsatto("telematic", c.name, readFile(output())));
  }
}

// --- records A, B, C and Z ---

TEST_F(TelematicBuildTest, OrdinarySupplyWritesABCAndZAtTheirPositions) {
  // Two of the three records are taken, yet the file has four records: the callback used here
  // confirms an employee without writing a D or G record, which leaves their counts in Z at zero.
  scrivi({});
  ASSERT_EQ(build(caselle()), Esito::completata);
  const auto r = records();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], kRecordA);
  EXPECT_EQ(r[1], recordB());
  EXPECT_EQ(r[2], kRecordC);
  EXPECT_EQ(r[3], recordZ("000000001000000001000000000000000000"));
  EXPECT_EQ(cfPresi(), (std::vector<std::string>{"BNCLCU85M01F205Z", "VRDNNA90A41L219K"}));
}

TEST_F(TelematicBuildTest, RecordBFollowsTheAgent) {
  // Each row changes the agent and compares one stretch of record B from column pos on. Columns 93
  // to 116 hold the surname, 117 to 136 the name and 137 to 196 the company name, so a sole
  // proprietor fills the first two and a company the last one.
  const struct {
    std::string name;
    std::function<void(Insieme&)> set;
    std::string box1;
    telematic::Caselle tx;
    std::size_t pos;
    std::string expected;
  } cases[] = {
      {"sole proprietor: name cut to 20, no representative",
       [](Insieme& i) {
         i.agente["tipoditta"] = "D";
         i.agente["cognomesost"] = "ROSSI";
         // These 22 characters are cut to the 20 columns of the name, which drops the final "ON".
         i.agente["nomesost"] = "MARIA GIUSEPPINA ANTON";
         i.agente["codfissoc"] = "09876543210";
       },
       "N",
       {},
       93,
       "ROSSI" + blanks(19) + "MARIA GIUSEPPINA ANT" + blanks(60)},
      {"sole proprietor, 310-382",
       [](Insieme& i) { i.agente["tipoditta"] = "D"; },
       "N",
       {},
       310,
       blanks(16) + "00" + blanks(44) + "00000000000"},
      {"company without an office code",
       [](Insieme& i) {
         // Without an office code the representative's columns are blank and the code is "00", but
         // codfissoc still reaches columns 372 to 382.
         i.agente["codcarica"] = "";
         i.agente["codfissoc"] = "09876543210";
       },
       "N",
       {},
       310,
       blanks(16) + "00" + blanks(44) + "09876543210"},
      {"company with its name in two fields",
       [](Insieme& i) {
         // The first part has exactly 24 characters, so the second is joined to it without a
         // blank: "FRATEL" and "LI ROSSI" give "FRATELLI ROSSI".
         i.agente["cognomesost"] = "IMPRESA EDILE DEI FRATEL";
         i.agente["nomesost"] = "LI ROSSI";
       },
       "N",
       {},
       93,
       blanks(44) + "IMPRESA EDILE DEI FRATELLI ROSSI" + blanks(16) + blanks(12)},
      {"three blanks and a zero employees",
       [](Insieme& i) { i.agente["numcertdip"] = "   0"; },
       "N",
       {},
       402,
       "00000000"},
      {"cancellation", {}, "A", {}, 90, " 10"},
      {"replacement", {}, "S", {}, 90, " 01"},
      {"quadroct in lower case", [](Insieme& i) { i.agente["quadroct"] = "x"; }, "N", {}, 410, "1"},
      {"no CT section", [](Insieme& i) { i.agente["quadroct"] = ""; }, "N", {}, 410, "0"},
      {"a telephone of NUL characters is blank",
       [](Insieme& i) { i.agente["telefonosost"] = std::string(12, '\0'); },
       "N",
       {},
       297,
       blanks(12)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Insieme insieme;
    if (c.set) c.set(insieme);
    scrivi(insieme);
    auto tx = caselle(c.box1);
    // A cancellation or replacement stops unless boxes 2 to 4 are filled; the ordinary rows get
    // the same values and are not disturbed by them.
    tx[2] = tx[3] = tx[4] = "1";
    ASSERT_EQ(build(tx), Esito::completata);
    const auto r = records();
    // Three and not four, because the agent without a CT section has no record C.
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[1].substr(c.pos - 1, c.expected.size()), c.expected);
  }
}

// Box 8 gives the kind of commitment and box 9 its date when the agent record has only zeros
// there. Outer blanks are removed before the values are fitted to 1 and 8 characters, so " 2 " and
// " 01032020 " give the same columns as the bare values.
TEST_F(TelematicBuildTest, TypedCommitmentsFillTheirColumnsExactly) {
  const struct {
    std::string box8, box9, expected;
  } cases[] = {
      {"2", "01032020", "201032020"},
      {" 2 ", " 01032020 ", "201032020"},
      {"21", "0103202099", "201032020"},  // cut to 1 and 8
      {"2", "010320", "2010320  "},       // padded
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box8 + "/" + c.box9);
    Insieme insieme;
    insieme.agente["tipoimpegno"] = "0";
    insieme.agente["dataimpegno"] = "00000000";
    scrivi(insieme);
    auto tx = caselle();
    tx[8] = c.box8;
    tx[9] = c.box9;
    ASSERT_EQ(build(tx), Esito::completata);
    const auto r = records();
    ASSERT_EQ(r.size(), 4u);
    // Offset 427 is column 428: one character of kind, then eight of date, up to column 436.
    EXPECT_EQ(r[1].substr(427, 9), c.expected);
    EXPECT_EQ(r[1].substr(436), "1" + blanks(1460) + "A\r\n");
  }
  // the agent record is never written back
  EXPECT_EQ(readFile(dati("FCU5.019")).substr(222, 9), "000000000");
}

TEST_F(TelematicBuildTest, RecordCCarriesTheCtFieldsOfTheChoice) {
  // The fields depend on tiposcelta: with A the agent receives for itself, with CT002001 when
  // Fisconline is marked and CT002002 otherwise; with the base value B the intermediary's CT003
  // fields are written. Empty values, and a mobile number of "0", give no field at all. The e-mail
  // of 45 characters takes three fields, of 16, 15 and 14 characters.
  const struct {
    std::string name;
    telematic_testing::Valori agente;
    std::vector<std::string> fields;
  } cases[] = {
      {"agent on Fisconline",
       {{"tiposcelta", "A"}, {"fisconline", "X"}, {"emailsost", "info@rossi.it"}, {"cellsost", ""}},
       {"CT00100101234567890     ", "CT001003INFO@ROSSI.IT   ", "CT002001               1"}},
      {"agent on Entratel",
       {{"tiposcelta", "A"}, {"fisconline", ""}, {"emailsost", ""}, {"cellsost", "0"}},
       {"CT00100101234567890     ", "CT002002123             "}},
      {"intermediary without phone and e-mail",
       {{"emailsost", "abcdefghijklmnop"}, {"cellsost", ""}, {"cellinter", ""}, {"emailinter", ""}},
       {"CT00100101234567890     ", "CT001003ABCDEFGHIJKLMNOP", "CT003001BNCLRA70B41F205X", "CT003002456             ",
        "CT003005               1"}},
      {"intermediary e-mail of 45 characters",
       {{"emailsost", ""},
        {"cellsost", ""},
        {"cellinter", ""},
        {"emailinter", "abcdefghijklmnopqrstuvwxyz0123456789@esempio."}},
       {"CT00100101234567890     ", "CT003001BNCLRA70B41F205X", "CT003002456             ", "CT003004ABCDEFGHIJKLMNOP",
        "CT003004+QRSTUVWXYZ01234", "CT003004+56789@ESEMPIO. ", "CT003005               1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Insieme insieme;
    for (const auto& [k, v] : c.agente) insieme.agente[k] = v;
    scrivi(insieme);
    ASSERT_EQ(build(caselle()), Esito::completata);
    const auto r = records();
    ASSERT_EQ(r.size(), 4u);
    std::string fields;
    for (const auto& f : c.fields) fields += f;
    EXPECT_EQ(r[2].substr(0, 25), "C01234567890     00000001");
    // The fields start at offset 89, so 64 blanks follow the first 25 characters, and the rest is
    // blank up to the terminator: nothing else may stand in the record.
    EXPECT_EQ(r[2].substr(25), blanks(64) + fields + blanks(1897 - 89 - fields.size()) + "A\r\n");
  }
}

// --- the loop over the employees ---

TEST_F(TelematicBuildTest, OrdinarySupplyTakesRecordsInUseWithABirthDateUpToTheMaximum) {
  Insieme insieme;
  // A maximum of 4 over five records: 2 is blank, 3 has no birth date and 5 is beyond the maximum,
  // so 1 and 4 are left.
  insieme.maxdip = "4";
  insieme.dipendenti = {dipendente("AAAAAA00A00A000A", "UNO", "", "01011980"), nonInUso(),
                        dipendente("CCCCCC00C00C000C", "TRE", "", "        "),
                        dipendente("DDDDDD00D00D000D", "QUATTRO", "", "02021982"),
                        dipendente("EEEEEE00E00E000E", "CINQUE", "", "03031983")};
  scrivi(insieme);
  auto tx = caselle();
  tx[2] = "123";  // typed before choosing N again: they still reach every employee
  tx[3] = "45";
  ASSERT_EQ(build(tx), Esito::completata);
  ASSERT_EQ(cfPresi(), (std::vector<std::string>{"AAAAAA00A00A000A", "DDDDDD00D00D000D"}));
  EXPECT_EQ(presi[0].progressivo, "00001");
  // The progressive number counts the employees taken and not their records: record 4 is number
  // 00002.
  EXPECT_EQ(presi[1].progressivo, "00002");
  for (const Preso& p : presi) {
    EXPECT_EQ(p.protocollo1, "123" + blanks(14));
    EXPECT_EQ(p.protocollo2, "45    ");
    // The field counters are back at zero for every employee, and the current channel is that of
    // the output.
    EXPECT_EQ(p.campid, 0);
    EXPECT_EQ(p.campig, 0);
    EXPECT_EQ(p.canale, records::canali::kTelematico.uscita);
  }
  EXPECT_TRUE(fake.dialogs->texts() == std::vector<std::string>{kFine});
}

// A maximum of zero does not stop an ordinary supply. The file is still written with A, B, C and
// Z, whereas a supply for one employee is refused under the same maximum.
TEST_F(TelematicBuildTest, EmployeeMaximumOfZeroGivesAFileWithoutEmployees) {
  Insieme insieme;
  insieme.maxdip = "0";
  scrivi(insieme);
  ASSERT_EQ(build(caselle()), Esito::completata);
  EXPECT_TRUE(presi.empty());
  const auto r = records();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[3], recordZ("000000001000000001000000000000000000"));
}

TEST_F(TelematicBuildTest, AMaximumWrittenAsAnExponentIsCappedAtTheEndOfTheArchive) {
  // Both D and E are read as exponent marks. Every value here is larger than the archive of three
  // records, and some are beyond any integer, so the loop must be bounded before the number is
  // used as one.
  for (const char* maxdip : {"9D15", "1E30", "99999", "9E99"}) {
    SCOPED_TRACE(maxdip);
    presi.clear();
    Insieme insieme;
    insieme.maxdip = maxdip;
    scrivi(insieme);
    ASSERT_EQ(build(caselle()), Esito::completata);
    EXPECT_EQ(cfPresi(), (std::vector<std::string>{"BNCLCU85M01F205Z", "VRDNNA90A41L219K"}));
  }
}

TEST_F(TelematicBuildTest, NoRecordPast9999IsTaken) {
  Insieme insieme;
  insieme.maxdip = "1E30";
  insieme.dipendenti.clear();
  scrivi(insieme);
  {
    // a sparse archive of 10000 records: only the last two are in use
    std::fstream dcu(dati("DCU5.019"), std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
    // Record 1 is at offset 0, so record 9999 starts at 9998 times 6000 bytes. The two records
    // written here are therefore 9999, which is taken, and 10000, which is not.
    dcu.seekp(9998L * 6000);
    dcu << dipendente("NOVEMILA00A00A0Z", "ULTIMO", "", "01011980")
        << dipendente("DIECIMILA0A00A0Z", "OLTRE", "", "01011980");
  }
  ASSERT_EQ(build(caselle()), Esito::completata);
  EXPECT_EQ(cfPresi(), (std::vector<std::string>{"NOVEMILA00A00A0Z"}));
}

// Without record 2 the build cannot know the maximum or the kind of certificate, so it must stop
// with the name of the archive instead of going on with blanks.
TEST_F(TelematicBuildTest, AnArchiveWithoutRecord2StopsAndNamesIt) {
  Insieme insieme;
  insieme.record2 = "";  // the archive ends after the agent record
  scrivi(insieme);
  earlierFile();
  EXPECT_EQ(build(caselle()), Esito::fermata);
  EXPECT_TRUE(fake.dialogs->texts() == std::vector<std::string>{kSenzaParametri});
  EXPECT_EQ(readFile(output()), kEarlier);
  EXPECT_TRUE(presi.empty());
}

// An agent record missing or not in use stops the build before anything is
// written, as the prints stop over it: it would otherwise end later with a
// message about the agent's fields.
TEST_F(TelematicBuildTest, AnAgentRecordNotInUseStopsAndNamesIt) {
  const std::string senzaFrontespizio =
      "Frontespizio mancante (record 1 non in uso): C:\\morvane\\mv770\\2019\\DATI\\FCU5.019 ";
  scrivi(Insieme{});
  // The NUL and blank cases keep everything from byte 1200 on, so record 2 is good and only the
  // agent record can cause the stop. In the empty file both are missing and the agent record is
  // the one named.
  const std::string intero = readFile(dati("FCU5.019"));
  const struct {
    const char* nome;
    std::string contenuto;
  } casi[] = {
      {"empty", ""},
      {"NULs", std::string(1200, '\0') + intero.substr(1200)},
      {"blanks", std::string(1200, ' ') + intero.substr(1200)},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    writeFile(dati("FCU5.019"), c.contenuto);
    earlierFile();
    fake.dialogs->clear();
    EXPECT_EQ(build(caselle()), Esito::fermata);
    EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{senzaFrontespizio});
    EXPECT_EQ(readFile(output()), kEarlier);
    EXPECT_FALSE(tempLeft());
    EXPECT_TRUE(presi.empty());
    EXPECT_EQ(reports, 0);
  }
}

// The record number in box 4 decides, with blanks around it ignored. Record 4 is taken although
// the maximum is 3, and A and S take one employee whether or not the single flag is set. The
// progressive number is 00001 even for record 3.
TEST_F(TelematicBuildTest, SingleSuppliesTakeTheRecordOfBox4Once) {
  Insieme insieme;
  insieme.dipendenti.push_back(dipendente("QQQQQQ00Q00Q000Q", "OLTRE", "", "04041984"));  // record 4
  const struct {
    std::string box1;
    bool singola;
    std::string box4, cf;
  } cases[] = {
      {"N", true, "3", "VRDNNA90A41L219K"},
      {"N", true, "4", "QQQQQQ00Q00Q000Q"},  // past the employee maximum of 3
      {"S", false, " 1 ", "BNCLCU85M01F205Z"},
      {"A", true, "3", "VRDNNA90A41L219K"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box1 + c.box4);
    scrivi(insieme);
    presi.clear();
    auto tx = caselle(c.box1);
    tx[2] = tx[3] = "1";
    tx[4] = c.box4;
    ASSERT_EQ(build(tx, c.singola), Esito::completata);
    ASSERT_EQ(cfPresi(), std::vector<std::string>{c.cf});
    EXPECT_EQ(presi[0].progressivo, "00001");
  }
}

TEST_F(TelematicBuildTest, CancellationAndReplacementAskForEachEmployee) {
  scrivi({});
  // The names keep their padding in the question: BIANCHI with 17 blanks and LUCA with 20 fill 24
  // characters each.
  const std::string question =
      "Confermi la funzione di Annul/Sostit. del dipendente BIANCHI" + blanks(17) + "LUCA" + blanks(20) + " ?";
  for (const std::string box1 : {"A", "S"}) {
    SCOPED_TRACE(box1);
    fake.dialogs->clear();
    auto tx = caselle(box1);
    tx[2] = tx[3] = tx[4] = "1";
    ASSERT_EQ(build(tx), Esito::completata);
    // Two boxes, the question and then the end message.
    ASSERT_EQ(fake.dialogs->shown.size(), 2u);
    const auto& asked = fake.dialogs->shown[0];
    EXPECT_EQ(asked.text, question);
    EXPECT_EQ(asked.title, platform::kProgramTitle);
    EXPECT_EQ(asked.icon, platform::Icon::None);
    EXPECT_EQ(asked.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(fake.dialogs->shown[1].text, kFine);
  }
  // an ordinary single supply asks nothing
  fake.dialogs->clear();
  auto tx = caselle();
  tx[4] = "1";
  ASSERT_EQ(build(tx, true), Esito::completata);
  EXPECT_TRUE(fake.dialogs->texts() == std::vector<std::string>{kFine});
}

TEST_F(TelematicBuildTest, TheCountsOfRecordZAreTheRecordsWritten) {
  // each employee gets a D record and two G records
  perDipendente = [](Createlematico& b) {
    // Stands in for the program's employee records. The D record is counted here by hand, while no
    // line here counts the G records: their total in Z must come from the two calls that start and
    // write them.
    auto& bw = basew();
    bw.recout[records::canali::kTelematico.uscita] = "D";
    ++b.stato.numrecd;
    telematic::scrivirecord(b.stato);
    for (int g = 0; g < 2; ++g) {
      telematic::iniziaRecordG(b.stato);
      telematic::scrivirecord(b.stato);
    }
    return true;
  };
  scrivi({});
  ASSERT_EQ(build(caselle()), Esito::completata);
  const auto r = records();
  // A, B and C, then one D and two G for each of two employees, then Z. So records 4 and 8 by
  // index are the first G of the first employee and the last G of the second.
  ASSERT_EQ(r.size(), 3u + 6u + 1u);
  EXPECT_EQ(r[3].substr(0, 1), "D");
  EXPECT_EQ(r[4].substr(0, 46), "G01234567890     00000001BNCLCU85M01F205Z00001");
  EXPECT_EQ(r[8].substr(0, 46), "G01234567890     00000001VRDNNA90A41L219K00002");
  EXPECT_EQ(r[9], recordZ("000000001000000001000000002000000004"));
}

// --- the end of the build ---

TEST_F(TelematicBuildTest, ACompletedBuildConfirmsReportsAndClosesEveryFile) {
  scrivi({});
  earlierFile();
  ASSERT_EQ(build(caselle()), Esito::completata);
  ASSERT_EQ(fake.dialogs->shown.size(), 1u);
  const auto& box = fake.dialogs->shown[0];
  EXPECT_EQ(box.text, kFine);
  EXPECT_EQ(box.title, "Creazione Telematico");
  EXPECT_EQ(box.icon, platform::Icon::None);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(records().size(), 4u);  // the earlier file is replaced
  EXPECT_FALSE(tempLeft());
  // No channel may stay open, since Basew is shared by the whole process and outlives the build.
  for (int slot = 0; slot < records::kSlots; ++slot) EXPECT_FALSE(basew().aperto(slot)) << slot;

  ASSERT_EQ(build(caselle(), false, false), Esito::completata);
  EXPECT_EQ(reports, 1);  // without the report flag
}

// Each stop, with every later stop's condition true as well: the first in
// order is the one reported, and nothing is written.
TEST_F(TelematicBuildTest, StopsComeInOrderAndLeaveTheEarlierFile) {
  // The order of this table is the order in which the build must check. A new stop belongs at the
  // place where the build tests it, and its condition has to hold together with all those below
  // it.
  struct Condizione {
    std::function<void(Insieme&, telematic::Caselle&)> set;
    std::string text;
  };
  const Condizione conditions[] = {
      {[](Insieme&, telematic::Caselle& tx) { tx[2] = ""; }, "Manca il numero Identificativo Entratel "},
      {[](Insieme&, telematic::Caselle& tx) { tx[3] = ""; }, "Manca il numero di Protocollo Sostituz/Annullamento "},
      {[](Insieme&, telematic::Caselle& tx) { tx[4] = ""; },
       "Manca il numero di Record del dipendente da Annullare o Sostituire "},
      {[](Insieme&, telematic::Caselle& tx) { tx[2] = "1234567890123456A"; },
       "Il campo 1-Protocollo Identificativo della CU deve contenere solo cifre "},
      {[](Insieme&, telematic::Caselle& tx) { tx[3] = "12 45"; },
       "Il campo 2-Protocollo assegnato alla CU deve contenere solo cifre "},
      {[](Insieme& i, telematic::Caselle&) { i.fcu = false; }, "Archivio inesistente "},
      {[](Insieme& i, telematic::Caselle&) { i.record2 = std::string(1200, ' '); }, kSenzaParametri},
      {[](Insieme& i, telematic::Caselle&) { i.tipologia = "2"; },
       "La CU deve essere per LD, quella selezionata e' per LA "},
      {[](Insieme& i, telematic::Caselle&) { i.agente["dataimpegno"] = "0"; },
       "Manca la data dell'impegno alla trasmissione "},
      {[](Insieme& i, telematic::Caselle&) { i.agente["tipoimpegno"] = ""; },
       "Manca la tipologia dell'impegno alla trasmissione "},
      {[](Insieme& i, telematic::Caselle&) { i.agente["numcertdip"] = ""; }, "Grave !! Numero dipendenti pari a zero "},
      {[](Insieme& i, telematic::Caselle&) { i.dcu = false; }, "Archivio Dipendenti inesistente "},
      {[](Insieme&, telematic::Caselle& tx) { tx[4] = "2"; }, kNessuno},  // record 2 is not in use
      {[](Insieme&, telematic::Caselle& tx) {
         tx[5] = "C:\\morvane";
         tx[6] = "dcu.dat";
       },
       kProtetto},
  };
  const std::size_t n = std::size(conditions);
  for (std::size_t first = 0; first < n; ++first) {
    SCOPED_TRACE(conditions[first].text);
    // Needed because scrivi does not remove archives: the FCU archive of an earlier turn would
    // otherwise be found by the cases that want it missing.
    std::filesystem::remove_all(host("c/morvane/mv770/2019/DATI"));
    Insieme insieme;
    auto tx = caselle("A");
    tx[2] = tx[3] = tx[4] = "1";
    // Applied from the last to the one under test, so that where two conditions set the same box
    // the earlier one stays. Box 4 is set to "2" by a late condition and then emptied by the third
    // when that one is due.
    for (std::size_t k = n; k-- > first;) conditions[k].set(insieme, tx);  // earlier ones win
    scrivi(insieme);
    earlierFile();
    writeFile(host("c/morvane/dcu.dat"), "$5      ");
    fake.dialogs->clear();
    presi.clear();
    EXPECT_EQ(build(tx), Esito::fermata);
    ASSERT_EQ(fake.dialogs->shown.size(), 1u);
    const auto& box = fake.dialogs->shown[0];
    EXPECT_EQ(box.text, conditions[first].text);
    EXPECT_EQ(box.title, "Accesso");
    EXPECT_EQ(box.icon, platform::Icon::Critical);
    EXPECT_EQ(box.buttons, platform::Buttons::Ok);
    EXPECT_EQ(readFile(output()), kEarlier);
    // The last condition points the output at this table, so it is checked as well as the usual
    // output file.
    EXPECT_EQ(readFile(host("c/morvane/dcu.dat")), "$5      ");
    EXPECT_FALSE(tempLeft());
    EXPECT_TRUE(presi.empty());
    EXPECT_EQ(reports, 0);
    // The build must not create the archive it fails to find.
    EXPECT_EQ(std::filesystem::exists(dati("FCU5.019")), insieme.fcu);  // a missing archive is not made
    for (int slot = 1; slot < records::kSlots; ++slot) EXPECT_FALSE(records::basew().aperto(slot)) << slot;
  }
}

// Each row must give the same single message, with no question before it, even for A and S. A
// birth date of "00000000" counts as none. With a maximum of 0 even record 1 is refused, although
// a maximum of 3 does not keep record 4 from a single supply.
TEST_F(TelematicBuildTest, ASingleSupplyWithoutItsEmployeeStops) {
  Insieme insieme;
  insieme.dipendenti.push_back(dipendente("NNNNNN00N00N000N", "SENZA", "DATA", "00000000"));  // record 4
  const struct {
    std::string box1, box4, maxdip;
  } cases[] = {
      {"N", "2", "3"},                          // not in use
      {"N", "4", "3"},                          // no birth date
      {"N", "", "3"},                           // no number
      {"N", "0", "3"},                          // below 1
      {"S", "1.5", "3"},                        // with a fraction
      {"S", "abc", "3"},  {"A", "9", "3"},      // past the end of the archive
      {"S", "9E99", "3"}, {"A", "-9E99", "3"},  // beyond every integer
      {"A", "1", "0"},                          // no record is read with a maximum below 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box1 + " '" + c.box4 + "' " + c.maxdip);
    insieme.maxdip = c.maxdip;
    scrivi(insieme);
    earlierFile();
    fake.dialogs->clear();
    auto tx = caselle(c.box1);
    tx[2] = tx[3] = "1";
    tx[4] = c.box4;
    EXPECT_EQ(build(tx, true), Esito::fermata);
    EXPECT_TRUE(fake.dialogs->texts() == std::vector<std::string>{kNessuno});
    EXPECT_EQ(readFile(output()), kEarlier);
    EXPECT_TRUE(presi.empty());
  }
}

// The build has to recognise the file itself and not the spelling of its path: "dcu5.019" differs
// in case, one folder climbs back with "..", and FCU12 belongs to another set. Each file must come
// out unchanged.
TEST_F(TelematicBuildTest, ArchivesAndTablesOfTheInstallationAreNeverTheOutput) {
  const std::string anno = "C:\\morvane\\mv770\\2019";
  const struct {
    std::string folder, name;
    std::filesystem::path file;
  } cases[] = {
      {kDati, "FCU5.019", dati("FCU5.019")},
      {kDati, "dcu5.019", dati("DCU5.019")},
      {kDati, "ACU5.019", dati("ACU5.019")},
      {kDati, "RCU5.019", dati("RCU5.019")},
      {kDati, "FCU12.019", dati("FCU12.019")},  // another set's archive
      {kDati + "\\..\\..\\..", "DCU.DAT", host("c/morvane/dcu.dat")},
      {"C:", "disco.ute", host("c/disco.ute")},
      {"C:\\morvane\\tabcom", "comici.dat", host("c/morvane/tabcom/comici.dat")},
      {"C:\\morvane\\tabcom", "SOGGETO", host("c/morvane/tabcom/SOGGETO")},
      {anno, "ateco.dat", host("c/morvane/mv770/2019/ateco.dat")},
      {"C:\\morvane\\paghe", "dittp", host("c/morvane/paghe/dittp")},
      {"C:\\morvane\\coge", "DITTG", host("c/morvane/coge/dittg")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder + "\\" + c.name);
    scrivi({});
    writeFile(host("c/disco.ute"), "C:        ");
    // Archives that scrivi has just written are kept as they are; the others are created, so that
    // there is content to lose.
    if (!std::filesystem::exists(c.file)) writeFile(c.file, "a table");
    const std::string before = readFile(c.file);
    fake.dialogs->clear();
    auto tx = caselle();
    tx[5] = c.folder;
    tx[6] = c.name;
    EXPECT_EQ(build(tx), Esito::fermata);
    ASSERT_EQ(fake.dialogs->shown.size(), 1u);
    EXPECT_EQ(fake.dialogs->shown[0].text, kProtetto);
    EXPECT_EQ(fake.dialogs->shown[0].title, "Accesso");
    EXPECT_EQ(readFile(c.file), before);
  }
  // a name that merely resembles one is a file like any other
  auto tx = caselle();
  // The check is on the whole name: an archive's name with something added is accepted.
  tx[6] = "FCU5.019.copia";
  EXPECT_EQ(build(tx), Esito::completata);
}

// `corpo` run in a child process, which ends with its result.
pid_t inFiglio(const std::function<bool()>& corpo) {
  // Flushed so that the child does not inherit output still waiting to be printed. The child
  // leaves through _exit and so never returns into the test, whose TearDown would delete the
  // folder the parent is using. A failed expectation in the child is not seen by the parent: the
  // body must return false to report it.
  std::fflush(nullptr);
  const pid_t figlio = ::fork();
  if (figlio == 0) ::_exit(corpo() ? 0 : 1);
  return figlio;
}
bool riuscito(pid_t figlio) {
  int status = 0;
  return ::waitpid(figlio, &status, 0) == figlio && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A pipe that a child writes one byte into when it has come to a point, and
// reads one byte from to go on.
struct Segnale {
  // One pipe for each direction: fatto from child to parent, via from parent to child. Index 0 is
  // the reading end and 1 the writing end. Made before the fork so that both processes hold the
  // same pipes.
  int fatto[2], via[2];
  Segnale() {
    EXPECT_EQ(::pipe(fatto), 0);
    EXPECT_EQ(::pipe(via), 0);
  }
  ~Segnale() {
    for (int fd : {fatto[0], fatto[1], via[0], via[1]}) ::close(fd);
  }
  // in the child: tells the parent, then waits for it
  bool arrivato() const {
    char c = 1;
    // The read blocks until the parent calls prosegui, which holds the build at a known point
    // without any sleep.
    return ::write(fatto[1], &c, 1) == 1 && ::read(via[0], &c, 1) == 1;
  }
  // in the parent
  bool attendi() const {
    char c = 0;
    return ::read(fatto[0], &c, 1) == 1;
  }
  bool prosegui() const {
    char c = 1;
    return ::write(via[1], &c, 1) == 1;
  }
};

// Two builds of one file at once, as two users of a shared installation
// start them for two sets: each writes a file of its own, each that says it
// succeeded did, and the file in place is always one whole build's.
TEST_F(TelematicBuildTest, TwoBuildsOfOneFileAtOnceLeaveOneWholeFile) {
  scrivi({});
  ASSERT_EQ(build(caselle()), Esito::completata);
  // A build that ran alone gives the expected bytes; it is removed so that the later file can only
  // come from the two builds together.
  const std::string whole = readFile(output());
  ASSERT_FALSE(whole.empty());
  std::filesystem::remove(output());
  // set 6 the same as set 5, writing the same file
  std::filesystem::copy_file(dati("FCU5.019"), dati("FCU6.019"));
  std::filesystem::copy_file(dati("DCU5.019"), dati("DCU6.019"));
  const Segnale segnale;
  const auto completa = [&] {
    fake.dialogs->clear();
    return build(caselle()) == Esito::completata && fake.dialogs->texts() == std::vector<std::string>{kFine};
  };
  // the first stops at its first employee, its file begun, until the second has ended
  const pid_t primo = inFiglio([&] {
    bool atteso = false;
    // Signals at the first employee only: atteso is true afterwards, so the second employee passes
    // without waiting for a byte that nobody sends.
    perDipendente = [&](Createlematico&) { return atteso || (atteso = segnale.arrivato()); };
    return completa();
  });
  ASSERT_TRUE(segnale.attendi());
  EXPECT_TRUE(riuscito(inFiglio([&] {
    // Changed in the child's copy of the memory, so the parent goes on with set 5.
    basew().codcu = "6";
    return completa();
  })));
  // The second build has put its file in place while the first still waits with its own begun, so
  // the two cannot be writing to one temporary.
  EXPECT_EQ(readFile(output()), whole);
  ASSERT_TRUE(segnale.prosegui());
  EXPECT_TRUE(riuscito(primo));
  EXPECT_EQ(readFile(output()), whole);
  EXPECT_FALSE(tempLeft());
}

// The telematic file and the report beside it, as a build of the set with
// box 2 `protocollo` leaves them on its own.
struct Coppia {
  std::string file, report;
  bool operator==(const Coppia&) const = default;
};

// Adds the real report to the build and keeps, for two protocols, the pair of file and report that
// an undisturbed build leaves. A test can then tell whether a pair found later comes whole from
// one build.
class TelematicPairTest : public TelematicBuildTest {
 protected:
  void SetUp() override {
    TelematicBuildTest::SetUp();
    perReport = telematic::reportquadratura;
    scrivi({});
    for (const std::string protocollo : {"111", "222"}) {
      EXPECT_EQ(build(caselle(protocollo)), Esito::completata);
      coppie[protocollo] = coppia();
    }
    // If the pairs were equal, a report of one beside a file of the other would go unnoticed.
    EXPECT_NE(coppie["111"], coppie["222"]);
  }
  std::filesystem::path report() const { return dati("rept5.txt"); }
  Coppia coppia() const {
    // The text "(none)" keeps a missing report apart from an empty one, since readFile gives an
    // empty string for both.
    return {readFile(output()), std::filesystem::exists(report()) ? readFile(report()) : "(none)"};
  }
  // An ordinary supply whose employees carry `protocollo` (box 2), in the
  // file and in the report.
  static telematic::Caselle caselle(const std::string& protocollo) {
    auto tx = BuildTest::caselle();
    tx[2] = protocollo;
    return tx;
  }
  void earlierPair() {
    earlierFile();
    writeFile(report(), "an earlier report\r\n");
  }

  std::map<std::string, Coppia> coppie;
};

const std::string kInCorso =
    "Un'altra creazione del file telematico di questa certificazione e' in corso: riprovare al termine ";

// Builds of one set at once: while one runs (its user may be looking at a
// question box) another says so at once and touches nothing, so that the
// report in place always describes the file in place.
TEST_F(TelematicPairTest, TwoBuildsOfOneSetNeverLeaveTheReportOfOneBesideTheFileOfTheOther) {
  earlierPair();
  const Coppia prima = coppia();
  const Segnale segnale;
  const pid_t primo = inFiglio([&] {
    bool atteso = false;
    perDipendente = [&](Createlematico&) { return atteso || (atteso = segnale.arrivato()); };
    return build(caselle("111")) == Esito::completata;
  });
  ASSERT_TRUE(segnale.attendi());
  // The second turn names another output file and must be refused too: the report has one name for
  // the whole set, so builds of different files would still meet there.
  for (const bool altroFile : {false, true}) {
    SCOPED_TRACE(altroFile ? "another file of the set" : "the same file");
    EXPECT_TRUE(riuscito(inFiglio([&] {
      fake.dialogs->clear();
      auto tx = caselle("222");
      if (altroFile) tx[6] = "TCU5-altro";
      const bool fermata = build(tx) == Esito::fermata;
      return fermata && fake.dialogs->shown.size() == 1 && fake.dialogs->shown[0].text == kInCorso &&
             fake.dialogs->shown[0].title == "Accesso" && fake.dialogs->shown[0].icon == platform::Icon::Critical;
    })));
    // Checked while the first build still waits, so the earlier pair must be whole until that
    // build puts its own file in place.
    EXPECT_EQ(coppia(), prima);
    EXPECT_FALSE(std::filesystem::exists(dati("TCU5-altro")));
  }
  ASSERT_TRUE(segnale.prosegui());
  EXPECT_TRUE(riuscito(primo));
  EXPECT_EQ(coppia(), coppie["111"]);
  // once it has ended, the next runs
  EXPECT_EQ(build(caselle("222")), Esito::completata);
  EXPECT_EQ(coppia(), coppie["222"]);
  EXPECT_FALSE(tempLeft());
}

// A build killed between putting its file in place and writing the report:
// the earlier report went before the file, so none is left beside it.
TEST_F(TelematicPairTest, ABuildKilledBetweenTheFileAndItsReportLeavesNoReport) {
  earlierPair();
  const Segnale segnale;
  const pid_t figlio = inFiglio([&] {
    perReport = [&](const Createlematico&) {
      // By now the new file is in place and its report is due. No byte is sent back, so the child
      // stays here until the signal.
      segnale.arrivato();  // killed while it waits
      return false;
    };
    return build(caselle("111")) == Esito::completata;
  });
  ASSERT_TRUE(segnale.attendi());
  EXPECT_EQ(coppia(), (Coppia{coppie["111"].file, "(none)"}));
  // SIGKILL cannot be caught, so nothing of the child's own clean-up runs. What the checks below
  // find is the state the order of steps leaves by itself.
  ASSERT_EQ(::kill(figlio, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(figlio, &status, 0), figlio);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(coppia(), (Coppia{coppie["111"].file, "(none)"}));
  EXPECT_FALSE(tempLeft());
  // and its lock went with it
  perReport = telematic::reportquadratura;
  EXPECT_EQ(build(caselle("222")), Esito::completata);
  EXPECT_EQ(coppia(), coppie["222"]);
}

// An earlier report that cannot be removed (a read-only data folder) would
// stay beside the new file: the build stops and both stay as they were.
TEST_F(TelematicPairTest, AnEarlierReportThatCannotBeRemovedStopsTheBuild) {
  // The output goes to a folder that can be written while the report stays in the read-only one,
  // so the stop can come only from the report.
  std::filesystem::create_directories(host("c/uscite"));
  writeFile(host("c/uscite/TCU5"), kEarlier);
  writeFile(report(), "an earlier report\r\n");
  // Lives until the end of the test body, before TearDown, which can then delete the folder.
  const testing_support::SolaLettura solaLettura(dati(""));
  fake.dialogs->clear();
  auto tx = caselle("111");
  tx[5] = "C:\\uscite";
  EXPECT_EQ(build(tx), Esito::fermata);
  EXPECT_EQ(fake.dialogs->texts(),
            (std::vector<std::string>{"Impossibile eliminare il report precedente C:\\morvane\\MV770\\2019\\dati\\"
                                      "rept5.txt: il disco e' in sola lettura (errore 70)",
                                      "Impossibile creare il file telematico C:\\uscite\\TCU5"}));
  EXPECT_EQ(readFile(host("c/uscite/TCU5")), kEarlier);
  EXPECT_EQ(readFile(report()), "an earlier report\r\n");
  EXPECT_TRUE(testing_support::temporariesOf(host("c/uscite/TCU5")).empty());
}

// The file took the earlier one's place, but its folder could not be
// flushed: the build says that it wrote the file and that the system could
// not confirm it reached the disk, and writes its report as for any file
// in place.
TEST_F(TelematicPairTest, AFolderThatCannotBeFlushedAfterTheRenameIsTold) {
  std::filesystem::create_directories(host("c/uscite"));
  writeFile(host("c/uscite/TCU5"), kEarlier);
  // The canonical form has links resolved, so the comparison below does not depend on how the
  // temporary folder was reached.
  const std::filesystem::path cartella = std::filesystem::canonical(host("c/uscite"));
  const testing_support::FsyncFallito guasto([&](const std::filesystem::path& p) { return p == cartella; }, EIO);
  fake.dialogs->clear();
  auto tx = caselle("111");
  tx[5] = "C:\\uscite";
  EXPECT_EQ(build(tx), Esito::completata);
  // One failure and no second attempt. The result is still a completed build, because the rename
  // has already happened and the earlier file is gone.
  EXPECT_EQ(guasto.volte(), 1);
  ASSERT_EQ(fake.dialogs->shown.size(), 2u);
  EXPECT_EQ(fake.dialogs->shown[0].text,
            "Il file C:\\uscite\\TCU5 e' stato scritto, ma il sistema non ha potuto confermare che sia arrivato sul "
            "disco: errore di lettura o scrittura del dispositivo (errore 57)");
  EXPECT_EQ(fake.dialogs->shown[0].title, "Creazione Telematico");
  EXPECT_EQ(fake.dialogs->shown[0].icon, platform::Icon::Critical);
  EXPECT_NE(fake.dialogs->shown[1].text.find("col nome rept5.txt"), std::string::npos);
  // The file equals the one built in the usual folder, so it does not depend on where it is
  // written; the report does, as it names the path.
  EXPECT_EQ(readFile(host("c/uscite/TCU5")), coppie["111"].file);
  EXPECT_NE(readFile(report()).find("C:\\uscite\\TCU5"), std::string::npos);
}

// A name the file system takes is written, however long.
TEST_F(TelematicBuildTest, AFileNameOf250BytesIsWritten) {
  scrivi({});
  auto tx = caselle();
  // 246 and 4 make 250 bytes. A temporary name made by adding to it could pass the usual limit of
  // 255, which is why a long name's temporaries keep just its beginning.
  tx[6] = std::string(246, 'T') + ".tcu";
  ASSERT_EQ(build(tx), Esito::completata);
  EXPECT_TRUE(fake.dialogs->texts() == std::vector<std::string>{kFine});
  EXPECT_EQ(readFile(dati(tx[6])).size(), 4u * 1900);
  EXPECT_TRUE(testing_support::temporariesOf(dati(tx[6])).empty());
}

TEST_F(TelematicBuildTest, AnOutputThatCannotBeWrittenStopsWithoutSuccess) {
  const std::string cannot = "Impossibile creare il file telematico ";
  scrivi({});

  // a folder that does not exist
  auto tx = caselle();
  // A missing folder gives two boxes, the error of the system and then the message of the build;
  // the report is not called.
  tx[5] = "C:\\nessuna\\cartella";
  EXPECT_EQ(build(tx), Esito::fermata);
  ASSERT_EQ(fake.dialogs->shown.size(), 2u);
  EXPECT_EQ(fake.dialogs->shown[0].text, "Errore tipo  76 nella creazione del file ");
  EXPECT_EQ(fake.dialogs->shown[1].text, cannot + "C:\\nessuna\\cartella\\TCU5");
  EXPECT_EQ(fake.dialogs->shown[1].title, "Creazione Telematico");
  EXPECT_EQ(fake.dialogs->shown[1].icon, platform::Icon::Critical);
  EXPECT_EQ(reports, 0);

  // a name that is a folder
  fake.dialogs->clear();
  tx = caselle();
  // With an empty name the path is the data folder itself, and the build's own message is the only
  // one.
  tx[6] = "";
  EXPECT_EQ(build(tx), Esito::fermata);
  EXPECT_TRUE(fake.dialogs->texts() == std::vector<std::string>{cannot + kDati + "\\"});

  // a write that fails on the way
  earlierFile();
  fake.dialogs->clear();
  perDipendente = [](Createlematico&) {
    // Closing the output channel under the build makes its next write fail, after the file was
    // begun. The earlier file must survive this, so nothing may replace it before all records are
    // written.
    basew().chiudicanale(records::canali::kTelematico.uscita);
    return true;
  };
  EXPECT_EQ(build(caselle()), Esito::fermata);
  const auto texts = fake.dialogs->texts();
  // Only the first and last messages are fixed; what must not appear among them is the message of
  // success.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts.front(), "Errore di lettura tipo  52 nel file binario " + kDati + "\\TCU5 al record  1");
  EXPECT_EQ(texts.back(), cannot + kDati + "\\TCU5");
  for (const auto& t : texts) EXPECT_NE(t, kFine);
  EXPECT_EQ(readFile(output()), kEarlier);
  EXPECT_FALSE(tempLeft());
  EXPECT_EQ(reports, 0);
}

TEST_F(TelematicBuildTest, AnswerNoStopsAtOnceAndKeepsTheEarlierFile) {
  scrivi({});
  earlierFile();
  // The first employee's question is answered No. That ends the build without an error box: the
  // question is the only one shown, and neither the file nor the report is touched.
  fake.dialogs->answers = {platform::Answer::No};
  auto tx = caselle("S");
  tx[2] = tx[3] = tx[4] = "1";
  EXPECT_EQ(build(tx), Esito::fermata);
  ASSERT_EQ(fake.dialogs->shown.size(), 1u);  // the question, no end message
  EXPECT_EQ(fake.dialogs->shown[0].buttons, platform::Buttons::YesNo);
  EXPECT_EQ(readFile(output()), kEarlier);
  EXPECT_FALSE(tempLeft());
  EXPECT_EQ(reports, 0);
}

}  // namespace
