/*
 * Builds supplies for made-up agents and employees and compares the D and G records written for
 * each employee, character by character or field by field. Most tests go through the fixture's
 * fornitura or campiDelDipendente, which store the data, run the build and hand back the
 * employees' records or their fields. The others store an Insieme with scrivi, run their own
 * Createlematico and read the file with records(), where three records stand before the first D
 * and the Z comes last. The last group also checks the field tables directly. The working record
 * in basew() and the installed dialogs are shared state, so a test that replaces the dialogs has
 * to put them back before it relies on fake.dialogs.
 */
#include "telematic/dipendente.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "archives/cudip.h"
#include "records/basew.h"
#include "records/canali.h"
#include "telematic/build.h"
#include "telematic/redditi.h"
#include "tests/telematic/build_fixture.h"
#include "tests/telematic/completo.h"

using records::basew;
using telematic::Createlematico;
using telematic::Esito;
using telematic_testing::aDestra;
using telematic_testing::agenteCompleto;
using telematic_testing::aSinistra;
using telematic_testing::atteso;
using telematic_testing::blanks;
using telematic_testing::campiDi;
using telematic_testing::campiRedditi;
using telematic_testing::concat;
using telematic_testing::dipendenteCompleto;
using telematic_testing::Insieme;
using telematic_testing::kAnagrafica;
using telematic_testing::kCampiLavoratore;
using telematic_testing::kCampiSostituto;
using telematic_testing::kFlag;
using telematic_testing::kRedditi;
using telematic_testing::Riga;
using telematic_testing::Scritto;
using telematic_testing::testo;
using telematic_testing::valoreDi;
using telematic_testing::Valori;

namespace {

class EmployeeRecordsTest : public telematic_testing::EmployeeBuildTest {};

// --- the whole records ---

TEST_F(EmployeeRecordsTest, AnEmployeeWithEveryFieldGetsItsDRecordAndTwoGRecords) {
  const auto r = fornitura({dipendenteCompleto()});
  ASSERT_EQ(r.size(), 3u);
  const std::string campiD = testo(concat(kCampiSostituto, kCampiLavoratore));
  // Columns count from 1. The head fills 1 to 46, the 23 zeros of the two protocol numbers 47 to
  // 69, and the fields start at 90.
  EXPECT_EQ(r[0], atteso({{1, "D01234567890     00000001BNCLCU85M01F205Z00001"},
                          {47, std::string(23, '0')},
                          {89, "1"},
                          {90, campiD}}));
  // 93 fields: 75 in the first G record, 18 in its continuation
  const auto g = campiRedditi();
  // A field takes 24 characters, 8 of code and 16 of value, so 75 fields fill 1800 characters from
  // column 90. The 18 left over need a second record.
  ASSERT_EQ(g.size(), 93u);
  const std::string testaG = "G01234567890     00000001BNCLCU85M01F205Z00001";
  EXPECT_EQ(r[1], atteso({{1, testaG}, {90, testo({g.begin(), g.begin() + 75})}}));
  // The continuation repeats the head unchanged, with the same employee number 00001.
  EXPECT_EQ(r[2], atteso({{1, testaG}, {90, testo({g.begin() + 75, g.end()})}}));
  // The last count is of G records, not of employees, so one employee gives 2 here.
  EXPECT_EQ(z.substr(0, 51), "Z" + blanks(14) + "000000001000000001000000001000000002");
}

TEST_F(EmployeeRecordsTest, TheQuestionComesBetweenDA002004AndDA002005) {
  // the record under way when the question is shown
  struct Spia : testing_support::FakeDialogs {
    platform::Answer show(const platform::MessageBox& box) override {
      // Only the yes/no question is recorded, so a later message cannot overwrite the copy. It is
      // taken before the answer is given, while the D record is still being filled.
      if (box.buttons == platform::Buttons::YesNo) inCorso = basew().recout[records::canali::kTelematico.uscita];
      return FakeDialogs::show(box);
    }
    std::string inCorso;
  };
  // Both types of supply ask the question; they differ in the G records, which only S writes.
  for (const std::string fornitura : {"A", "S"}) {
    SCOPED_TRACE(fornitura);
    // A new object for each type starts with an empty inCorso, so the text of the first pass
    // cannot satisfy the checks of the second.
    auto spia = std::make_shared<Spia>();
    platform::setDialogs(spia);
    Insieme insieme;
    insieme.agente = agenteCompleto();
    insieme.dipendenti = {recordDipendente(dipendenteCompleto())};
    insieme.maxdip = "1";
    scrivi(insieme);
    auto tx = caselle(fornitura);
    tx[2] = "123";
    tx[3] = "42";
    tx[4] = "1";
    Createlematico c;
    ASSERT_EQ(c.scriviFornitura(tx, false, false), Esito::completata);
    const auto sinoA = campiDi(spia->inCorso);
    ASSERT_FALSE(sinoA.empty());
    EXPECT_EQ(sinoA.back().codice, "DA002004");
    // The five are DA002001, the two parts of DA002002, DA002003 and DA002004.
    EXPECT_EQ(sinoA.size(), kCampiSostituto.size() + 5);  // DA002002 takes two fields

    const auto r = records();
    // Type A writes the D record alone, type S also its two G records. With three records before
    // and the Z after, the file has 5 or 7 records.
    const std::size_t g = fornitura == "A" ? 0 : 2;
    ASSERT_EQ(r.size(), 3u + 1 + g + 1);
    const std::string d = r[3];
    // The boxes are filled with zeros on the left to 17 and 6 digits: 123 gets 14 zeros and 42
    // becomes 000042. The letter of the supply then falls on column 84.
    EXPECT_EQ(d.substr(0, 89), "D01234567890     00000001BNCLCU85M01F205Z00001" + std::string(14, '0') + "123" +
                                   "000042" + blanks(14) + fornitura + blanks(4) + "1");
    EXPECT_EQ(campiDi(d), concat(kCampiSostituto, kCampiLavoratore));
    // These 18 characters are the last two counts, D and then G.
    EXPECT_EQ(r.back().substr(33, 18), fornitura == "A" ? "000000001000000000" : "000000001000000002");
  }

  // No: the D record under way is not written, nor anything after it
  fake.dialogs->answers = {platform::Answer::No};
  // The spy would answer from its own list, so the fixture's dialogs are installed again to give
  // the No. The data stored by the last pass of the loop is used once more.
  platform::setDialogs(fake.dialogs);
  // A file from before shows that a stopped build leaves the output as it was, neither emptied nor
  // half written.
  writeFile(output(), "earlier");
  auto tx = caselle("S");
  tx[2] = tx[3] = tx[4] = "1";
  Createlematico c;
  EXPECT_EQ(c.scriviFornitura(tx, false, false), Esito::fermata);
  EXPECT_EQ(readFile(output()), "earlier");
  // The D record had been started when the question came, but it is counted only when written.
  EXPECT_EQ(c.stato.numrecd, 0);
}

TEST_F(EmployeeRecordsTest, EachEmployeeIsLoadedWholeFromItsOwnRecord) {
  Insieme insieme;
  insieme.maxdip = "2";
  // The second employee lacks the fields that the first one has, so a value left over from the
  // first would show up in the second.
  insieme.dipendenti = {
      recordDipendente({{"codprevcompl", "F123"}, {"ered2det", "1500.00"}, {"ered3cfsost", "01234567890"}}),
      recordDipendente({{"cfdip", "VRDNNA90A41L219K"}})};
  scrivi(insieme);
  // Loading an employee does not touch this entry, so the text put here must still be there for
  // both employees.
  basew().campicu[archives::kCampoSenzaPosto] = "another record's field";
  struct Visto {
    std::string a1, a176, b105, b118, a49;
  };
  std::vector<Visto> visti;
  // The first function runs once for each employee, after its record has been loaded. It copies
  // the fields before scriviDipendente does its work, so the copies show what the loading alone
  // has left.
  Createlematico c(
      [&](Createlematico& b) {
        const auto& bw = basew();
        visti.push_back({bw.campicu[1], bw.campicu[176], bw.campicu2[105], bw.campicu2[118],
                         bw.campicu[archives::kCampoSenzaPosto]});
        return telematic::scriviDipendente(b);
      },
      [](const Createlematico&) { return true; });
  ASSERT_EQ(c.scriviFornitura(caselle(), false, false), Esito::completata);
  ASSERT_EQ(visti.size(), 2u);
  // a pension code without amounts is kept as stored
  EXPECT_EQ(visti[0].a176, "F123");
  // Loaded values are padded to the width of their field, 12 for this amount and 16 for the code
  // below.
  EXPECT_EQ(visti[0].b105, records::padTo("1500.00", 12));
  EXPECT_EQ(visti[0].b118, records::padTo("01234567890", 16));
  EXPECT_EQ(visti[1].a1, "VRDNNA90A41L219K");
  // The amount of the first employee has been replaced by blanks, not left in place.
  EXPECT_EQ(visti[1].b105, blanks(12));
  EXPECT_EQ(visti[1].b118, blanks(16));
  for (const Visto& v : visti) EXPECT_EQ(v.a49, "another record's field");
}

// --- record D ---

TEST_F(EmployeeRecordsTest, TheFixedPartOfRecordD) {
  // The two numbers are trimmed, cut from the right if too long and then filled with zeros on the
  // left. " 12 " gives 15 zeros and 12, while 18 digits lose their last one. The letter is blank
  // for an ordinary supply, type N, and singola changes nothing in this part.
  const struct {
    std::string box1, box2, box3;
    bool singola;
    std::string protocolli, lettera;
  } cases[] = {
      {"N", "", "", false, std::string(23, '0'), " "},
      {"N", "123", "", false, std::string(14, '0') + "123" + "000000", " "},
      {"N", " 12 ", "7", true, std::string(15, '0') + "12" + "000007", " "},
      {"A", "12345678901234567", "123456", false, "12345678901234567123456", "A"},
      {"S", "170000000000001", "42", false, "00170000000000001000042", "S"},
      {"N", "123456789012345678", "1234567", true, "12345678901234567123456", " "},  // boxes cut to 17 and 6
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box1 + " '" + c.box2 + "' '" + c.box3 + "'");
    auto tx = caselle(c.box1);
    tx[2] = c.box2;
    tx[3] = c.box3;
    tx[4] = "1";
    // The single employee has no value of its own here, so it is the fixture's default one, whose
    // code stands in the expected head.
    const auto r = fornitura(agenteCompleto(), std::vector<Valori>{Valori{}}, tx, c.singola);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0].substr(0, 89), "D01234567890     00000001BNCLCU85M01F205Z00001" + c.protocolli + blanks(14) +
                                      c.lettera + blanks(4) + "1");
  }
}

TEST_F(EmployeeRecordsTest, EmployeesAreNumberedWithoutGaps) {
  Insieme insieme;
  insieme.agente = agenteCompleto();
  // This counts the stored positions, including the one not in use, and not the employees that
  // will be exported.
  insieme.maxdip = "5";
  // Position 2 is not in use and position 3 has a birth date of zeros; both are passed over
  // without using up a number. Positions 1, 4 and 5 therefore become 00001, 00002 and 00003.
  insieme.dipendenti = {recordDipendente({{"cfdip", "AAAAAA00A00A000A"}}), telematic_testing::nonInUso(),
                        recordDipendente({{"cfdip", "CCCCCC00C00C000C"}, {"datanascdip", "00000000"}}),
                        recordDipendente({{"cfdip", "DDDDDD00D00D000D"}, {"redddet", "100"}}),
                        recordDipendente({{"cfdip", "EEEEEE00E00E000E"}})};
  scrivi(insieme);
  Createlematico c;
  ASSERT_EQ(c.scriviFornitura(caselle(), false, false), Esito::completata);
  const auto r = records();
  std::vector<std::string> teste;
  // Starts after A, B and C and stops before Z. The bound is written as i + 1 < r.size() because
  // r.size() - 1 would wrap around on an empty result.
  for (std::size_t i = 3; i + 1 < r.size(); ++i) teste.push_back(r[i].substr(0, 46));
  const std::string sost = "01234567890     00000001";
  EXPECT_EQ(teste,
            (std::vector<std::string>{"D" + sost + "AAAAAA00A00A000A00001", "G" + sost + "AAAAAA00A00A000A00001",
                                      "D" + sost + "DDDDDD00D00D000D00002", "G" + sost + "DDDDDD00D00D000D00002",
                                      "D" + sost + "EEEEEE00E00E000E00003", "G" + sost + "EEEEEE00E00E000E00003"}));
  EXPECT_EQ(r.back().substr(15, 36), "000000001000000001000000003000000003");
  EXPECT_EQ(c.totali[1], 3);  // employees exported with G records
}

TEST_F(EmployeeRecordsTest, DFieldsFollowTheirConditions) {
  // Gives the full agent with the named fields emptied. The agent is built anew on each call, so
  // the cases do not affect each other.
  const auto senza = [](std::initializer_list<const char*> chiavi) {
    Valori v = agenteCompleto();
    for (const char* k : chiavi) v[k] = "";
    return v;
  };
  // An empty source field has one of two outcomes: some codes are left out (DA001003, DA001006),
  // others are written with 16 blanks (DA001004, DA001007). Each case lists what must be found
  // with its exact value and what must not occur; a code in neither list is not checked.
  const struct {
    std::string name;
    Valori agente, dipendente;
    std::vector<Scritto> presenti;
    std::vector<std::string> assenti;
  } cases[] = {
      {"an agent without a first name, town or address",
       senza({"nomesost", "comunesost", "indirizzosost"}),
       {},
       {{"DA001004", blanks(16)}, {"DA001007", blanks(16)}},
       {"DA001003"}},
      {"an agent surname of 24 characters",
       [] {
         // Of the 24 characters the first 16 fill one field, and the other 8 follow a plus sign in
         // a second field with the same code.
         Valori v = agenteCompleto();
         v["cognomesost"] = "IMPRESA EDILE DEI FRATEL";
         return v;
       }(),
       {},
       {{"DA001002", "IMPRESA EDILE DE"}, {"DA001002", aSinistra("+I FRATEL")}},
       {}},
      {"an agent without post code, phone, e-mail, activity and office",
       senza({"capsost", "telefonosost", "emailsost", "codattivita", "codsede"}),
       {},
       {{"DA001005", aSinistra("RM")}},
       {"DA001006", "DA001008", "DA001009", "DA001010", "DA001011"}},
      {"zeros in the numeric agent fields",
       [] {
         // In these three fields a value made only of zeros counts as missing, whatever its
         // length.
         Valori v = agenteCompleto();
         v["capsost"] = "00000";
         v["telefonosost"] = "0";
         v["codsede"] = "000";
         return v;
       }(),
       {},
       {},
       {"DA001006", "DA001008", "DA001011"}},
      {"an e-mail of exactly 16 characters",
       [] {
         // The longest text that still fits one field: no second field follows, and the letters
         // are written as capitals.
         Valori v = agenteCompleto();
         v["emailsost"] = "info@rossi.co.it";
         return v;
       }(),
       {},
       {{"DA001009", "INFO@ROSSI.CO.IT"}},
       {}},
      {"a worker with the state code blank",
       agenteCompleto(),
       {{"cfestero", "FR1234567"}, {"locestera", "PARIGI"}, {"indestero", "RUE"}, {"nonresid", "X"}},
       {},
       {"DA002040", "DA002041", "DA002042", "DA002043", "DA002044"}},
      {"a worker with the state code 000",
       agenteCompleto(),
       {{"cfestero", "FR1234567"}, {"locestera", "PARIGI"}, {"nonresid", "X"}, {"statoestero", "000"}},
       {},
       {"DA002040", "DA002041", "DA002042", "DA002043", "DA002044"}},
      {"a worker abroad without a foreign code or the non-resident flag",
       agenteCompleto(),
       {{"locestera", "PARIGI"}, {"statoestero", "203"}},
       {{"DA002041", aSinistra("PARIGI")}, {"DA002042", blanks(16)}, {"DA002044", aDestra("203")}},
       {"DA002040", "DA002043"}},
      {"a worker without category, events and exclusion",
       agenteCompleto(),
       {{"catparticolari", "  "}, {"eventiecc", "0"}, {"esclprecomp", "3"}},
       {},
       {"DA002008", "DA002009", "DA002010"}},
      {"events take their first character; exclusion 2",
       agenteCompleto(),
       {{"eventiecc", "12"}, {"esclprecomp", "2"}, {"redddet", "1"}},
       {{"DA002009", aDestra("1")}, {"DA002010", aDestra("2")}},
       {}},
      {"a worker with no personal data but the code and the birth date",
       agenteCompleto(),
       {{"cognomedip", ""}, {"nomedip", ""}},
       {{"DA002002", blanks(16)},
        {"DA002003", blanks(16)},
        {"DA002004", blanks(16)},
        {"DA002006", blanks(16)},
        {"DA002007", blanks(16)},
        {"DA002020", blanks(16)},
        {"DA002021", blanks(16)},
        {"DA002022", blanks(16)},
        {"DA002024", blanks(16)},
        {"DA002025", blanks(16)},
        {"DA002026", blanks(16)},
        {"DA003002", kFlag}},
       {}},
      {"a delivery date missing is written blank", senza({"dataconsegna"}), {}, {{"DA003001", blanks(16)}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Campi campi = campiDelDipendente(c.dipendente, c.agente);
    ASSERT_FALSE(campi.d.empty());
    for (const Scritto& p : c.presenti) {
      const auto& d = campi.d;
      // The search is by code and value together, because a code such as DA001002 can occur twice
      // with different values.
      EXPECT_NE(std::find(d.begin(), d.end(), p), d.end()) << p;
    }
    for (const std::string& codice : c.assenti) EXPECT_EQ(campi.quanti(codice), 0u) << codice;
    // Below 75 the fields of a D record fit without a continuation, whichever case is built.
    EXPECT_LT(campi.d.size(), 75u);
  }
}

// --- the G fields of income, withholdings and tax assistance ---

TEST_F(EmployeeRecordsTest, GFieldsFollowTheirConditions) {
  // Days are capped at 365 and written with three digits, so 400 gives 365 and 5 gives 005. The
  // special period must be a digit and is written only below 365 days, even when there are none.
  // Amounts are rounded to cents, 12.3456 to 12,35, and left out when they come to zero or less.
  // Municipality codes need two characters after trimming. DB001075 accepts a region code of 00 or
  // of letters, whereas DB001275 leaves both out.
  const struct {
    std::string name;
    Valori dipendente;
    std::vector<Scritto> presenti;
    std::vector<std::string> assenti;
  } cases[] = {
      {"more than a year of days",
       {{"ggdetraz", "400"}, {"periodipart", "1"}},
       {{"DB001006", aDestra("365")}},
       {"DB001011"}},
      {"a few days",
       {{"ggdetraz", "5"}, {"periodipart", "3"}},
       {{"DB001006", aDestra("005")}, {"DB001011", aDestra("3")}},
       {}},
      {"no days and a special period", {{"periodipart", "2"}}, {{"DB001011", aDestra("2")}}, {"DB001006"}},
      {"a full year and a special period",
       {{"ggdetraz", "365"}, {"periodipart", "1"}},
       {{"DB001006", aDestra("365")}},
       {"DB001011"}},
      {"a letter as the special period", {{"ggdetraz", "100"}, {"periodipart", "A"}}, {}, {"DB001011"}},
      {"a start date and no end date", {{"datainizio", "01032019"}}, {{"DB001008", aDestra("01032019")}}, {"DB001009"}},
      {"a date of zeros", {{"datafine", "00000000"}}, {}, {"DB001009"}},
      {"in force only with X",
       {{"inforza", "S"}, {"db001052", "x"}, {"richacconto", "1"}},
       {},
       {"DB001010", "DB001052", "DB001123"}},
      {"indicators 1 and 2", {{"indicatori", "12"}}, {{"DB001054", aDestra("1")}, {"DB001055", aDestra("2")}}, {}},
      {"indicators 0 and blank", {{"indicatori", "0 9"}}, {}, {"DB001054", "DB001055"}},
      {"a blank first indicator and a 7", {{"indicatori", " 7"}}, {{"DB001055", aDestra("7")}}, {"DB001054"}},
      {"region codes 5",
       {{"codregione", "5"}, {"codregionecon", "5"}},
       {{"DB001075", aDestra("05")}, {"DB001275", aDestra("05")}},
       {}},
      {"region codes 00", {{"codregione", "00"}, {"codregionecon", "00"}}, {{"DB001075", aDestra("00")}}, {"DB001275"}},
      {"a region code of letters",
       {{"codregione", "AB"}, {"codregionecon", "AB"}},
       {{"DB001075", aDestra("AB")}},
       {"DB001275"}},
      {"municipality codes of one character",
       {{"codcomassist", "A"}, {"codcomacconto", " B"}, {"codcomassistcon", "C "}, {"codcomaccontocon", " D  "}},
       {},
       {"DB001085", "DB001125", "DB001285", "DB001325"}},
      {"municipality codes of two or more characters",
       {{"codcomassist", " A1"}, {"codcomacconto", "H501"}},
       {{"DB001085", aSinistra("A1")}, {"DB001125", aSinistra("H501")}},
       {}},
      {"an assistance text trimmed", {{"db001051", "1"}}, {{"DB001051", aSinistra("1")}}, {}},
      {"amounts of blanks, 0, below a cent and negative",
       {{"reddind", "0"}, {"redddet", "0.004"}, {"irpeftratt", "-50.00"}, {"ritirpef", "0,50"}},
       {},
       {"DB001001", "DB001002", "DB001021", "DB001061", "DB001003"}},
      {"half a euro and a rounding",
       {{"reddind", "0.5"}, {"ritirpef", "12.3456"}, {"addcomacc", "100.00"}},
       {{"DB001001", "0000000000000,50"}, {"DB001021", aDestra("12,35")}, {"DB001026", aDestra("100,00")}},
       {}},
      {"integers",
       {{"db001341", "0.5"}, {"db001343", "365"}},
       {{"DB001341", blanks(16)}, {"DB001343", aDestra("365")}},
       {}},
      {"the spouse's block blank",
       {{"redddet", "1000"}},
       {{"DB001002", aDestra("1000,00")}},
       {"DB001261", "DB001275", "DB001341", "DB001344"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Campi campi = campiDelDipendente(c.dipendente);
    for (const Scritto& p : c.presenti) {
      EXPECT_EQ(campi[p.codice], p.valore) << p.codice;
      // The lookup by code gives one value, so the count is needed to notice a field written
      // twice.
      EXPECT_EQ(campi.quanti(p.codice), 1u) << p.codice;
    }
    for (const std::string& codice : c.assenti) EXPECT_EQ(campi.quanti(codice), 0u) << codice;
  }
}

TEST_F(EmployeeRecordsTest, TheExclusionTestLeavesOutTheIncomeOfAnEmployeeWithoutIt) {
  // an employee whose every DB001 field of income and assistance is filled
  const auto escluso = [](std::initializer_list<std::pair<const std::string, std::string>> v) {
    // Starts from the full employee with exclusion 2 and then applies the changes, so the two
    // incomes are all that differs between these cases.
    Valori d = dipendenteCompleto();
    d["esclprecomp"] = "2";
    for (const auto& [k, val] : v) d[k] = val;
    return d;
  };
  // The income fields are left out only when the exclusion is 2 and both incomes are zero or
  // blank. Either income above zero, or another exclusion, keeps them.
  const struct {
    std::string name;
    Valori dipendente;
    bool esclusi;
  } cases[] = {
      {"exclusion 2 with both incomes blank", escluso({{"reddind", ""}, {"redddet", ""}}), true},
      {"exclusion 2 with both incomes zero", escluso({{"reddind", "0.00"}, {"redddet", "0"}}), true},
      {"exclusion 2 with an income from employment", escluso({{"reddind", ""}, {"redddet", "100.00"}}), false},
      {"exclusion 2 with an income of 1000", escluso({{"reddind", "1000"}, {"redddet", ""}}), false},
      // read as one text, "0.00" and "0.50" would spell 0
      {"exclusion 2 with 0.00 and 0.50", escluso({{"reddind", "0.00"}, {"redddet", "0.50"}}), false},
      {"exclusion 1 without income",
       [] {
         Valori d = dipendenteCompleto();
         d["esclprecomp"] = "1";
         d["reddind"] = d["redddet"] = "";
         return d;
       }(),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = fornitura({c.dipendente});
    ASSERT_GE(r.size(), 2u);
    std::vector<Scritto> g;
    // r[0] is the D record. The fields of all the G records are joined, because the full employee
    // needs more than one.
    for (std::size_t i = 1; i < r.size(); ++i) g = concat(g, campiDi(r[i]));
    if (c.esclusi) {
      EXPECT_EQ(r.size(), 2u);
      // An excluded employee still gets its G record, with the head and no field, and the Z record
      // counts it.
      EXPECT_EQ(r[1], atteso({{1, "G01234567890     00000001BNCLCU85M01F205Z00001"}}));
      EXPECT_TRUE(g.empty());
      EXPECT_EQ(z.substr(15, 36), "000000001000000001000000001000000001");
    } else {
      EXPECT_GT(g.size(), 80u);
      // The last code of the list shows that the writing went on to the end of the income fields.
      EXPECT_EQ(g.back(), (Scritto{"DB001344", aDestra("7272,72")}));
    }
    // The employee is counted in totali[1] in either case, while the amounts left out of the
    // record stay out of the other totals as well.
    EXPECT_EQ(build.totali[1], 1);
    for (int t : {2, 3, 4, 5, 6, 7, 8, 9, 10, 22}) EXPECT_EQ(build.totali[t] != 0, !c.esclusi) << t;
  }
}

TEST_F(EmployeeRecordsTest, IncomeAndWithholdingsFeedTheirTotals) {
  // Gives for each total the codes whose amounts go into it. DB001026 is in two of them, 7 and 22.
  const std::map<int, std::vector<std::string>> feeds = {
      {2, {"DB001001", "DB001002", "DB001003", "DB001004"}},
      {3, {"DB001021"}},
      {4, {"DB001022"}},
      {5, {"DB001023"}},
      {6, {"DB001025"}},
      {7, {"DB001026", "DB001027"}},
      {8, {"DB001029"}},
      {9, {"DB001061", "DB001071", "DB001081", "DB001091", "DB001106", "DB001111", "DB001121", "DB001122",
           "DB001124", "DB001126", "DB001127", "DB001261", "DB001271", "DB001281", "DB001291", "DB001306",
           "DB001311", "DB001321", "DB001322", "DB001324", "DB001326", "DB001327"}},
      {10, {"DB001062", "DB001072", "DB001082", "DB001092", "DB001262", "DB001272", "DB001282", "DB001292"}},
      {22, {"DB001026"}},
  };
  std::map<std::string, int> k;  // the amount number of each code in the full employee
  for (std::size_t i = 0; i < kRedditi.size(); ++i) {
    const auto& r = kRedditi[i];
    // A comma in the written value marks an amount. The digits after the point of the stored text
    // are its number, which valoreDi turns back into the amount: a text ending in .72 gives 72.
    if (r.valore.find(',') != std::string::npos)
      k[r.codice] = std::stoi(r.memorizzato.substr(r.memorizzato.find('.') + 1));
  }
  // two employees: the totals add up over them; one has a negative amount
  Valori secondo = dipendenteCompleto();
  secondo["irpeftratt"] = "-50.00";
  fornitura({dipendenteCompleto(), secondo});
  for (const auto& [totale, codici] : feeds) {
    double atteso = 0;
    // Taken twice, once for each employee. The call to at throws if a listed code is not an amount
    // of the full employee.
    for (const std::string& codice : codici) atteso += 2 * valoreDi(k.at(codice));
    // The second employee has -50 in DB001061, so one regular amount is taken out again and 50
    // subtracted. A negative amount is not written as a field but still lowers its total.
    if (totale == 9) atteso += -50 - valoreDi(k.at("DB001061"));
    // Rounded rather than cut, because a sum of doubles can end just below a whole cent.
    EXPECT_EQ(build.totali[totale], std::llround(atteso * 100)) << totale;  // cents
  }
  EXPECT_EQ(build.totali[1], 2);
  // Income and withholdings must leave these totals alone.
  for (int t : {11, 12, 13, 21, 23, 30}) EXPECT_EQ(build.totali[t], 0) << t;
}

// --- continuation records ---

TEST_F(EmployeeRecordsTest, SeventyFiveGFieldsFillOneRecordAndLeaveAnEmptyContinuation) {
  // the first 75 fields of the full employee, and none of the 18 after
  Valori d = dipendenteCompleto();
  // Empties the source of each field from the 76th on. Entries without a stored text have nothing
  // to empty.
  for (std::size_t i = 75; i < kRedditi.size(); ++i)
    if (!kRedditi[i].memorizzato.empty()) d[kRedditi[i].campo] = "";
  const auto r = fornitura({d});
  // The record is closed as soon as its 75th field is in, and a new one is opened at once. Exactly
  // 75 fields therefore give a second G record, while 74 would not.
  ASSERT_EQ(r.size(), 3u);
  const auto g = campiRedditi();
  const std::string testaG = "G01234567890     00000001BNCLCU85M01F205Z00001";
  EXPECT_EQ(r[1], atteso({{1, testaG}, {90, testo({g.begin(), g.begin() + 75})}}));
  // The continuation has the head and no field, yet it is written and counted in the Z record.
  EXPECT_EQ(r[2], atteso({{1, testaG}}));
  EXPECT_EQ(z.substr(15, 36), "000000001000000001000000001000000002");
}

TEST_F(EmployeeRecordsTest, MoreThanOneHundredFiftyGFieldsTakeThreeRecords) {
  // the G fields of the later groups stand in after the income's
  const int dopo = 60;
  Insieme insieme;
  insieme.agente = agenteCompleto();
  insieme.maxdip = "2";
  insieme.dipendenti = {recordDipendente(dipendenteCompleto()),
                        recordDipendente({{"cfdip", "VRDNNA90A41L219K"}, {"redddet", "10"}})};
  scrivi(insieme);
  // Takes the place of scriviDipendente in order to add fields after the income. The order
  // matters: the D record is written first, testatag then starts the G record, the fields follow,
  // and scrivirecord writes out the last record, which is only partly filled.
  Createlematico c(
      [&](Createlematico& b) {
        b.stato.modulo = "00000001";
        // A false from here is passed on and ends the work on this employee before its G record is
        // started.
        if (!telematic::recordd(b)) return false;
        telematic::testatag(b);
        const telematic::ElencoCampi redditi(telematic::campiRedditi());
        // Adding the fields also feeds the totals and writes out each G record that becomes full
        // on the way.
        redditi.aggiungi(telematic::datiDipendente(b.stato), b.stato, b.totali, telematic::Forma::G);
        for (int i = 0; i < dopo; ++i) telematic::aggiungi(b.stato, telematic::Forma::G, "DB002001", "X");
        return telematic::scrivirecord(b.stato);
      },
      [](const Createlematico&) { return true; });
  ASSERT_EQ(c.scriviFornitura(caselle(), false, false), Esito::completata);
  const auto r = records();
  // A, B, C; D and three G records (75, 75, 3); D and one G record (61)
  ASSERT_EQ(r.size(), 3u + 4 + 2 + 1);
  const std::string testa1 = "G01234567890     00000001BNCLCU85M01F205Z00001";
  const std::string testa2 = "G01234567890     00000001VRDNNA90A41L219K00002";
  const auto g = campiRedditi();
  std::vector<Scritto> altri(dopo, Scritto{"DB002001", aSinistra("X")});
  const auto tutti = concat(g, altri);
  ASSERT_EQ(tutti.size(), 153u);
  EXPECT_EQ(r[4], atteso({{1, testa1}, {90, testo({tutti.begin(), tutti.begin() + 75})}}));
  EXPECT_EQ(r[5], atteso({{1, testa1}, {90, testo({tutti.begin() + 75, tutti.begin() + 150})}}));
  EXPECT_EQ(r[6], atteso({{1, testa1}, {90, testo({tutti.begin() + 150, tutti.end()})}}));
  EXPECT_EQ(r[7].substr(0, 46), "D01234567890     00000001VRDNNA90A41L219K00002");
  // The second employee has one income field and the 60 added ones. These 61 start a record of
  // their own, with nothing carried over from the three records before.
  const std::vector<Scritto> secondo = concat({{"DB001002", aDestra("10,00")}}, altri);
  EXPECT_EQ(r[8], atteso({{1, testa2}, {90, testo(secondo)}}));
  // The counts run over both employees: two D records, and 3 + 1 G records.
  EXPECT_EQ(r[9].substr(0, 51), "Z" + blanks(14) + "000000001000000001000000002000000004");
}

// --- field codes ---

TEST(EmployeeFieldCodesTest, EveryCodeIsWrittenOnceFromTheRecordItsGroupSpeaksOf) {
  const auto& layout = archives::cudipLayout();
  // Two letters, three digits, a digit or capital letter, and two digits: DA002001 is DA, 002, 0
  // and 01.
  const std::regex forma("[A-Z]{2}[0-9]{3}[0-9A-Z][0-9]{2}");
  // One set serves both tables, so a code that stands in each of them is found as well as one
  // repeated within a table.
  std::set<std::string_view> codici;
  for (const auto tabella : {telematic::campiDipendente(), telematic::campiRedditi()}) {
    for (const telematic::Campo& c : tabella) {
      if (c.codice.empty()) continue;  // a group's gate
      SCOPED_TRACE(std::string(c.codice));
      EXPECT_TRUE(std::regex_match(std::string(c.codice), forma));
      EXPECT_TRUE(codici.insert(c.codice).second) << "written twice";
      // The archive a value is read from decides which codes it may fill: the employee's record
      // gives DA002 and DB001, the agent and the constants DA001 and DA003. A value from one of
      // the other records fails the test.
      switch (c.sorgente.archivio) {
        case telematic::Archivio::dipendente:
          // read by its name: a field without one is read by no row
          EXPECT_EQ(layout.at(c.sorgente.nome).name, c.sorgente.nome);
          EXPECT_TRUE(c.codice.starts_with("DA002") || c.codice.starts_with("DB001"));
          break;
        case telematic::Archivio::autonomo:
        case telematic::Archivio::dichiarazione770:
        case telematic::Archivio::quadrosx:
          ADD_FAILURE() << "a field of another record";
          break;
        case telematic::Archivio::sostituto:
        case telematic::Archivio::nessuno:
          // the agent's data and the certificate's constant
          EXPECT_TRUE(c.codice.starts_with("DA001") || c.codice.starts_with("DA003"));
          break;
      }
    }
  }
  // 34 different codes go to the D record and 93 to the G records. A field added to either table
  // has to be counted here too.
  EXPECT_EQ(codici.size(), 34u + 93u);
}

TEST_F(EmployeeRecordsTest, TheFullEmployeeWritesEveryCodeOfItsTablesInTheirOrder) {
  const auto r = fornitura({dipendenteCompleto()});
  ASSERT_EQ(r.size(), 3u);
  std::vector<std::string> righe;
  // The D table comes before the G table, as the records do, so both lists can be compared in
  // order.
  for (const auto tabella : {telematic::campiDipendente(), telematic::campiRedditi()})
    for (const telematic::Campo& c : tabella)
      if (!c.codice.empty()) righe.emplace_back(c.codice);
  std::vector<std::string> scritti;
  for (const std::string& record : r)
    for (const Scritto& s : campiDi(record))
      if (scritti.empty() || scritti.back() != s.codice) scritti.push_back(s.codice);  // a long text once
  EXPECT_EQ(scritti, righe);
}

}  // namespace
