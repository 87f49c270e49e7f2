// The G fields after the income: deductions and other data, dependants and
// social security, severance pay, annotations and the heirs' modules.
#include "telematic/quadri.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "archives/cudip.h"
#include "telematic/dipendente.h"
#include "tests/telematic/build_fixture.h"
#include "tests/telematic/completo.h"

using namespace telematic_testing;

// the cases are laid out as tables
// clang-format off
namespace {

// 46 characters: G, the agent's code in 16, the module in 8, the employee's fiscal code in 16 and
// the number in 5. The remaining columns up to 89 are blank, so the first field starts at column
// 90.
const std::string kTestaG = "G01234567890     00000001BNCLCU85M01F205Z00001";

std::string testaModulo(const std::string& modulo) {
  return "G01234567890     " + modulo + "BNCLCU85M01F205Z00001";
}

class GFieldsTest : public EmployeeBuildTest {
 protected:
  // The employee's G fields, as `campiDelDipendente` gives them, for a
  // record filled with the income of the full employee and `v`.
  Campi campi(const Valori& v) { return campiDelDipendente(v); }
  // Each code in presenti must be written once with exactly that value, each in assenti not at
  // all. Codes in neither list go unchecked, so a case has to name the neighbours it wants shut.
  void casi(const std::string& nome, const Valori& dipendente, const std::vector<Scritto>& presenti,
            const std::vector<std::string>& assenti) {
    SCOPED_TRACE(nome);
    const Campi c = campiDelDipendente(dipendente);
    for (const Scritto& p : presenti) {
      EXPECT_EQ(c[p.codice], p.valore) << p.codice;
      EXPECT_EQ(c.quanti(p.codice), 1u) << p.codice;
    }
    for (const std::string& codice : assenti) EXPECT_EQ(c.quanti(codice), 0u) << codice;
  }
};

// --- the whole certificate ---

TEST_F(GFieldsTest, AnEmployeeWithEveryFieldGetsEveryGRecordExactly) {
  const auto r = fornitura({dipendenteTutto()});
  const auto primo = concat(campiRedditi(), scritti({&kAltri, &kAnnotazioni}));
  // A record is written at its 75th field and a continuation begun, so n fields take n / 75 + 1
  // records: 80 take 2, and 150 take 3, the last without a field.
  const std::size_t continuazioni = primo.size() / 75;  // the last one may be empty
  ASSERT_EQ(r.size(), 1 + continuazioni + 1 + 2);
  for (std::size_t k = 0; k <= continuazioni; ++k) {
    SCOPED_TRACE(k);
    const std::size_t da = 75 * k, a = std::min(primo.size(), da + 75);
    EXPECT_EQ(r[1 + k], atteso({{1, kTestaG}, {90, testo({primo.begin() + static_cast<long>(da),
                                                           primo.begin() + static_cast<long>(a)})}}));
  }
  EXPECT_EQ(r[r.size() - 2], atteso({{1, testaModulo("00000002")}, {90, testo(scritti({&kEredi2}))}}));
  EXPECT_EQ(r[r.size() - 1], atteso({{1, testaModulo("00000003")}, {90, testo(scritti({&kEredi3}))}}));
  // Z counts every G record: continuations and heirs' modules
  EXPECT_EQ(z.substr(15, 36), "000000001000000001000000001" + std::string(9 - std::to_string(r.size() - 1).size(), '0') +
                                  std::to_string(r.size() - 1));
}

TEST_F(GFieldsTest, TheTotalsOfTheWholeCertificateAreItsAmountsInCents) {
  fornitura({dipendenteTutto(), dipendenteTutto()});
  // two employees; the amounts of cifra(k) are k × 101 and k cents
  const auto cent = [](int k) { return 2 * (k * 10100 + k % 100); };
  // For k above 99 only the last two digits of k are cents: k = 160 stands for 16160.60, so
  // cent(160) is 2 × 1616060 = 3232120.
  const std::map<telematic::Totale, std::int64_t> attesi = {
      {telematic::detrazioniIrpef, 2 * 737373},  // the gross tax, smaller than the deductions
      {telematic::bonusErogato, cent(88)},
      {telematic::imponibileInps, cent(160)},
      {telematic::compensiCoco, cent(163)},
      {telematic::tfrAnno, cent(167)},
      {telematic::tfrAnniPrecedenti, cent(168)},
      {telematic::ritenuteTfrAnno, cent(170)},
      {telematic::ritenuteTfrAnniPrecedenti, cent(172)},
  };
  for (const auto& [totale, valore] : attesi) EXPECT_EQ(build.totali[totale], valore) << int(totale);
  // the arrears, the other subjects' income and the revaluation, as stored
  std::map<std::string, std::int64_t> centesimi;
  // Picks the rows of kAltri that are amounts: their written value has a comma. Other rows must
  // stay out, since stod throws on a text that is no number. llround is needed because a decimal
  // times 100 may fall just below the whole cent.
  for (const Riga& r : kAltri)
    if (!r.memorizzato.empty() && r.valore.find(',') != std::string::npos)
      centesimi[r.codice] = 2 * std::llround(std::stod(r.memorizzato) * 100);
  EXPECT_EQ(build.totali[telematic::tassazioneSeparata], centesimi.at("DB001511") + centesimi.at("DB001512"));
  std::int64_t terzi = 0;
  for (const char* c : {"DB001531", "DB001532", "DB001533", "DB001534", "DB001535"}) terzi += centesimi.at(c);
  EXPECT_EQ(build.totali[telematic::redditiTerzi], terzi);
  EXPECT_EQ(build.totali[telematic::rivalutazioniTfr], centesimi.at("DF001911"));
  EXPECT_EQ(build.totali[telematic::numeroDipendenti], 2);
}

// --- deductions and other data ---

TEST_F(GFieldsTest, DeductionsAndOtherDataFollowTheirConditions) {
  const Valori redditi = {{"reddind", "1000"}};
  // Puts an income beside each case's values, because the fields up to DB001474 are written only
  // for an employee who has one.
  const auto con = [&](Valori v) {
    v.insert(redditi.begin(), redditi.end());
    return v;
  };
  // 300 + 200.004 + 100 + 100 + 100 is 800.004, written as 800,00 because it is below the tax of
  // 1000. The next case has 1200 and is held at 1000; without a tax the limit is 0 and DB001373 is
  // not written.
  casi("the deductions below the gross tax",
       con({{"impostalorda", "1000"}, {"detrfam", "300"}, {"detrlavoro", "200.004"}, {"detrfamnum", "100"},
            {"detroneri", "100"}, {"detrcanoni", "100"}}),
       {{"DB001373", aDestra("800,00")}}, {});
  casi("the deductions above the gross tax", con({{"impostalorda", "1000"}, {"detrfam", "1200"}}),
       {{"DB001373", aDestra("1000,00")}}, {});
  casi("no gross tax", con({{"detrfam", "500"}, {"totdetrazioni", "500"}}), {}, {"DB001373", "DB001361"});
  // Forms that look alike differ: 32 is filled to 032, the months 5 to 05, while the years 5 get a
  // blank in front. tsaliquota is cut, not rounded, so 23.75 gives 23. A codbonus of 0 and a
  // codbonus2 of A write nothing.
  casi("codes of their own form",
       con({{"statoredest", "32"}, {"annopercez", "2018"}, {"codbonus", "0"}, {"codbonus2", "A"},
            {"codprevcompl", "1"}, {"db001432", "7"}, {"ggmarittimi", "5"}, {"db001473", "A"},
            {"tscausale", "A"}, {"tstitolo", "A"}, {"tspartanni", "5"}, {"tspartmesi", "5"}, {"tsaliquota", "23.75"}}),
       {{"DB001375", aDestra("032")}, {"DB001376", aDestra("2018,00")}, {"DB001411", aDestra("1")},
        {"DB001432", aDestra(" 7")}, {"DB001458", aDestra("005")}, {"DB001473", aSinistra("A")},
        {"DB001484", aDestra("A")}, {"DB001486", aSinistra("A")}, {"DB001A89", aDestra(" 5")},
        {"DB001B89", aDestra("05")}, {"DB001490", aDestra("23")}},
       {"DB001391", "DB001395"});
  casi("codes that fail their form",
       con({{"statoredest", "   "}, {"codprevcompl", "1234"}, {"db001432", "005"}, {"db001473", "C"},
            {"tscausale", "AB"}, {"tstitolo", "  "}, {"tspartanni", "0"}, {"tspartmesi", "A"}}),
       {}, {"DB001375", "DB001411", "DB001432", "DB001473", "DB001484", "DB001486", "DB001A89", "DB001B89"});
  // ereddet goes out under DB001511 and again under DB001520; that the total takes it once is
  // checked by the 40 of the income gate test. eredanno fills DB001519 and must not reach
  // DB001525.
  casi("arrears written twice and fed once",
       con({{"ereddet", "100.00"}, {"eredanno", "2017"}, {"eredcfsost", "01234567890"}}),
       {{"DB001511", aDestra("100,00")}, {"DB001520", aDestra("100,00")}, {"DB001519", aDestra("2017")},
        {"DB001526", "01234567890     "}},
       {"DB001525"});
  // db001571 is both a field and the key to its group. With 3 the amount beside it is written; a
  // leading blank, a 0, a letter or nothing leaves even a filled db001573 out.
  casi("the DB001571 group open", con({{"db001571", "3"}, {"db001573", "50.00"}}),
       {{"DB001571", aDestra("3")}, {"DB001573", aDestra("50,00")}}, {"DB001572", "DB001576"});
  for (const char* chiuso : {" 3", "0", "A", ""})
    casi(std::string("the DB001571 group shut by '") + chiuso + "'",
         con({{"db001571", chiuso}, {"db001572", "10"}, {"db001573", "50.00"}, {"db001576", "1"}}), {},
         {"DB001571", "DB001572", "DB001573", "DB001576"});
  casi("the extinct subject",
       con({{"cfestinto", "01234567890"}, {"db001642", "X"}, {"cfsostbonus", "012345678901234"}}),
       {{"DB001641", "01234567890     "}, {"DB001642", kFlag}}, {"DB001399"});
  casi("a supplementary pension code kept with no amounts", con({{"codprevcompl", "2"}}),
       {{"DB001411", aDestra("2")}}, {"DB001412"});
}

TEST_F(GFieldsTest, TheIncomeGateShutsTheFieldsUpToDB001474) {
  const Valori escluso = {{"esclprecomp", "2"},   {"impostalorda", "900"}, {"bonuserog", "80"}, {"detrfam", "1000"},
                          {"db001474", "10"},     {"tstotredditi", "500"}, {"ereddet", "40"},
                          {"altrisogg1", "30"},   {"cfestinto", "01234567890"}};
  for (const bool conRedditi : {false, true}) {
    Valori v = escluso;
    if (conRedditi) v["redddet"] = "100.00";
    SCOPED_TRACE(conRedditi);
    // Totals add up from one call to the next. Without a new build the second pass would find 8000
    // and 6000 where 4000 and 3000 are expected.
    build = telematic::Createlematico();
    const Campi c = campiDelDipendente(v);
    for (const char* codice : {"DB001361", "DB001373", "DB001392", "DB001474"})
      EXPECT_EQ(c.quanti(codice), conRedditi ? 1u : 0u) << codice;
    for (const char* codice : {"DB001481", "DB001511", "DB001531", "DB001641"}) EXPECT_EQ(c.quanti(codice), 1u) << codice;
    // detrfam of 1000 is held at the tax of 900, hence 90000 cents. A shut field feeds no total,
    // while arrears and other subjects' income count in both passes.
    EXPECT_EQ(build.totali[telematic::detrazioniIrpef], conRedditi ? 90000 : 0);
    EXPECT_EQ(build.totali[telematic::bonusErogato], conRedditi ? 8000 : 0);
    EXPECT_EQ(build.totali[telematic::tassazioneSeparata], 4000);
    EXPECT_EQ(build.totali[telematic::redditiTerzi], 3000);
  }
}

// --- dependants and social security ---

TEST_F(GFieldsTest, DependantsAndSocialSecurityFollowTheirGroups) {
  casi("no spouse and no months", {{"cfconiuge", "RSSMRA80A01H501U"}, {"fam1cf", "01234567890"}, {"percfamnum", "50"}},
       {{"DB610001", aDestra("50,00")}}, {"DB601001", "DB601004", "DB601005", "DB602001", "DB602004"});
  // coniugecar opens the spouse's group, and missing months are then written as 00; a dependant's
  // row, in contrast, is left out when its months are 00.
  casi("a spouse without months", {{"coniugecar", "X"}},
       {{"DB601001", kFlag}, {"DB601005", aDestra("00")}}, {"DB601004"});
  // Rows 1 to 6 have fixed codes, DB60 followed by the row number plus 1: row 2 stays in DB603
  // when row 1 is left out and does not move up.
  casi("a row without months left out, a later one written",
       {{"fam1cf", "01234567890"}, {"fam1mesi", "00"}, {"fam2mesi", "3"}, {"fam2altro", "X"}},
       {{"DB603001", aSinistra("A")}, {"DB603005", aDestra("03")}}, {"DB602001", "DB602004", "DB602005"});
  casi("row 1 without flags, row 2 a disabled child",
       {{"fam1mesi", "12"}, {"fam2mesi", "12"}, {"fam2figlio", "X"}, {"fam2disab", "X"}},
       {{"DB602001", aSinistra("D")}, {"DB603001", aSinistra("D")}}, {});
  casi("row 1 a disabled child by its flag", {{"fam1mesi", "12"}, {"fam1disab", "X"}},
       {{"DB602001", aSinistra("D")}}, {});
  // The percentage has two codes and uses one: the letter C goes under B07, a number under A07 as
  // an amount.
  casi("a percentage C and a number",
       {{"fam3mesi", "12"}, {"fam3perc", "C"}, {"fam4mesi", "12"}, {"fam4perc", "50"}},
       {{"DB604B07", aSinistra("C")}, {"DB605A07", aDestra("50,00")}}, {"DB604A07", "DB605B07"});
  casi("dependants' fiscal codes", {{"fam5mesi", "1"}, {"fam5cf", "01234567890"}, {"fam6mesi", "1"}, {"fam6cf", "012345678901234"}},
       {{"DB606004", "01234567890     "}}, {"DB607004"});
  casi("rows 7 and 8 never", {{"fam7mesi", "12"}, {"fam7figlio", "X"}, {"fam8mesi", "12"}}, {}, {"DB608001", "DB609001"});
  casi("no INPS number", {{"imponprev", "1000"}, {"emenstutti", "X"}, {"compcoco", "10"}},
       {{"DC001043", aDestra("10,00")}}, {"DC001001", "DC001004", "DC001007", "DC001008"});
  // The number is cut to 10 characters here and filled to 10 in the next case. emenstutti wins
  // over the marks of single months, so DC001008 is not written.
  casi("INPS for every month", {{"matricolainps", "1234567890AB"}, {"emenstutti", "X"}, {"emensgen", "X"}},
       {{"DC001001", aDestra("1234567890")}, {"DC001007", kFlag}}, {"DC001008"});
  // One digit for each month from January to December: January, March and December marked give
  // 101000000001. With no mark the twelve zeros are still written, as the next case shows.
  casi("INPS for some months", {{"matricolainps", "12"}, {"emensgen", "X"}, {"emensmar", "X"}, {"emensdic", "X"}},
       {{"DC001001", aDestra("12        ")}, {"DC001008", aDestra("101000000001")}}, {"DC001007"});
  casi("INPS with no month marked", {{"matricolainps", "7"}}, {{"DC001008", aDestra("000000000000")}}, {});
  casi("co.co.co. for every month", {{"compcoco", "100"}, {"cocotutti", "X"}, {"dc001049", "AB"},
                                     {"dc001050", "01234567890"}},
       {{"DC001043", aDestra("100,00")}, {"DC001047", kFlag}}, {"DC001048", "DC001049", "DC001050"});
  casi("co.co.co. for some months", {{"compcoco", "100"}, {"cocogiu", "X"}},
       {{"DC001048", aDestra("000001000000")}, {"DC001049", aSinistra("  ")}}, {"DC001047", "DC001050"});
  casi("no co.co.co. pay", {{"contrdovcoco", "10"}, {"cocotutti", "X"}}, {}, {"DC001043", "DC001044", "DC001047"});
  // A date needs both day and month: 1 and 3 give 0103, while an end with a month only is left
  // out. inailpat is the key to the group: the last case has none and writes nothing.
  casi("INAIL", {{"inailpat", "123"}, {"inailiniziogg", "1"}, {"inailiniziomm", "3"}, {"inailfinemm", "6"},
                {"inailviagg", "X"}},
       {{"DC001072", aDestra("123        ")}, {"DC001073", aDestra("0103")}, {"DC001076", kFlag}},
       {"DC001071", "DC001074", "DC001075"});
  casi("no INAIL position", {{"inailqualifica", "Q"}, {"inailiniziogg", "1"}, {"inailcomune", "H501"}}, {},
       {"DC001071", "DC001072", "DC001073", "DC001075"});
}

TEST_F(GFieldsTest, SocialSecurityTotalsComeOnlyFromOpenGroups) {
  // The first employee's 1000 has no matricolainps beside it and -5 does not open the co.co.co.
  // group, so neither counts. The second's -20.004 lies in an open group and counts as -2000
  // cents, although an amount below zero is not written as a field.
  fornitura({{{"imponprev", "1000"}, {"compcoco", "-5"}},
             {{"matricolainps", "1"}, {"imponprev", "-20.004"}, {"compcoco", "0.5"}}});
  EXPECT_EQ(build.totali[telematic::imponibileInps], -2000);
  EXPECT_EQ(build.totali[telematic::compensiCoco], 50);
}

// --- severance pay ---

TEST_F(GFieldsTest, SeverancePayFollowsItsGroupsAndCap) {
  casi("the year's group always", {{"tfrinizio", "01012019"}, {"tfrtempodet", "X"}, {"tfrcfstraord", "012345678901234"}},
       {{"DF001814", aDestra("01012019")}, {"DF001818", kFlag}}, {"DF001815", "DF001819"});
  casi("no TFR accrued to 2000", {{"annicomm", "5"}, {"mesicomm", "3"}, {"titolo2000", "A"}}, {},
       {"DF001A35", "DF001B35", "DF001841"});
  // An open group still checks each field: 0 in mesiconv and D in titolo2000 are left out.
  // annicomm is written as 5, mesicomm as 05.
  casi("TFR accrued to 2000",
       {{"tfrmat2000", "100"}, {"annicomm", "5"}, {"mesicomm", "5"}, {"mesiconv", "0"}, {"titolo2000", "D"},
        {"titoloaltre", "B"}},
       {{"DF001839", aDestra("100,00")}, {"DF001A35", aDestra("5")}, {"DF001B35", aDestra("05")},
        {"DF001850", aSinistra("B")}},
       {"DF001B36", "DF001841"});
  casi("no TFR accrued from 2001",
       {{"df001862", "800"}, {"tfrreddito", "10"}, {"df001920", "5"}, {"rivalutazioni", "7"}, {"df001854", "X"}},
       {}, {"DF001854", "DF001862", "DF001894", "DF001911", "DF001920"});
  // df001862 may take only what df001866 leaves of tfrmat2001: 1000 - 300 = 700, so 800 becomes
  // 700. With 1000 - 1000 nothing is left and DF001862 disappears; 600 is under the limit and
  // stays.
  casi("a cap",
       {{"tfrmat2001", "1000"}, {"df001862", "800"}, {"df001866", "300"}},
       {{"DF001861", aDestra("1000,00")}, {"DF001862", aDestra("700,00")}, {"DF001866", aDestra("300,00")}}, {});
  casi("a cap to nothing", {{"tfrmat2001", "1000"}, {"df001862", "800"}, {"df001866", "1000"}},
       {{"DF001866", aDestra("1000,00")}}, {"DF001862"});
  casi("no cap", {{"tfrmat2001", "1000"}, {"df001862", "600"}, {"df001866", "300"}},
       {{"DF001862", aDestra("600,00")}}, {});
  casi("clauses and zero-padded counts",
       {{"tfrmat2001", "1"}, {"tfrclausola", "A "}, {"clausvecchi", "C"}, {"df001a59", "3"}, {"df001a57", "3"},
        {"df001863", "B"}, {"df001870", "X"}},
       {{"DF001B96", aSinistra("A")}, {"DF001A59", aDestra("03")}, {"DF001A57", aDestra("3")},
        {"DF001863", aSinistra("B")}},
       {"DF001B97", "DF001870"});
}

TEST_F(GFieldsTest, SeveranceTotalsAddNegativeAmountsAndRevaluationOnlyInGroup3) {
  // Only the second employee has tfrmat2001, so the first one's revaluation of 7 is not counted:
  // 700, not 1400. tfrindenn has no such condition and its -10 counts. 1.005 has no exact double;
  // the nearest lies just below, which rounds to 1.00 and gives 100 cents.
  fornitura({{{"tfrindenn", "-10"}, {"rivalutazioni", "7"}, {"tfrritap", "1.005"}},
             {{"tfrmat2001", "1"}, {"rivalutazioni", "7"}, {"tfraccap", "2"}}});
  EXPECT_EQ(build.totali[telematic::tfrAnno], -1000);
  EXPECT_EQ(build.totali[telematic::tfrAnniPrecedenti], 200);
  EXPECT_EQ(build.totali[telematic::ritenuteTfrAnniPrecedenti], 100);  // rounded as the file writes it
  EXPECT_EQ(build.totali[telematic::rivalutazioniTfr], 700);
}

// --- annotations and heirs' modules ---

TEST_F(GFieldsTest, AnnotationCodesOfTwoCharactersAreWritten) {
  casi("codes", {{"annauto1", "A"}, {"annauto2", "AB"}, {"annauto3", " C"}, {"annlibcod7", "ZZ"}, {"annlibtesto7", "TESTO"}},
       {{"DN001002", aSinistra("AB")}, {"DN001019", aSinistra("ZZ")}}, {"DN001001", "DN001003"});
}

TEST_F(GFieldsTest, HeirsModulesExistExactlyWhenTheirPeriodIsAboveZero) {
  // A module keeps its number when the other is missing: with only ered3periodo the module is
  // 00000003, not 00000002. Empty, 0, negative and blank periods give none.
  const struct {
    std::string periodo2, periodo3;
    std::vector<std::string> moduli;
  } casi[] = {
      {"2019", "2019", {"00000002", "00000003"}},
      {"", "2018", {"00000003"}},
      {"2017", "0", {"00000002"}},
      {"-1", "   ", {}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.periodo2 + "/" + c.periodo3);
    const auto r = fornitura({{{"ered2periodo", c.periodo2}, {"ered3periodo", c.periodo3}, {"ered2det", "0"},
                              {"ered3cfsost", "RSSMRA80A01H501U"}, {"ered3det", "10"}, {"eredanno", "2016"}}});
    // Two records come before the heirs' modules: the one ahead of the G records and the first
    // module, here too short for a continuation.
    ASSERT_EQ(r.size(), 2 + c.moduli.size());
    EXPECT_EQ(z.substr(42, 9), "00000000" + std::to_string(1 + c.moduli.size()));
    for (std::size_t i = 0; i < c.moduli.size(); ++i) {
      const std::string& m = r[2 + i];
      EXPECT_EQ(m.substr(0, 46), testaModulo(c.moduli[i]));
      std::vector<Scritto> attesi;
      if (c.moduli[i] == "00000003")
        attesi = {{"DB001520", aDestra("10,00")}, {"DB001525", aDestra(c.periodo3)},
                  {"DB001526", "RSSMRA80A01H501U"}};
      else
        attesi = {{"DB001525", aDestra(c.periodo2)}};  // amounts of 0 still leave the period
      EXPECT_EQ(campiDi(m), attesi);
    }
  }
}

TEST_F(GFieldsTest, AHeirsModuleStartsAfreshAfterAFullFirstModule) {
  Valori v = dipendenteTutto();
  const auto r = fornitura({v});
  const std::string& ultimo = r[r.size() - 3];  // the first module's last record
  EXPECT_EQ(ultimo.substr(0, 46), kTestaG);
  EXPECT_EQ(r[r.size() - 2].substr(89, 24), "DB001520" + kEredi2[0].valore);
}

// --- field codes ---

TEST(GFieldCodesTest, EveryTableCodeIsWrittenOnceFromAnEmployeeFieldButTheHeirsRows) {
  const auto& layout = archives::cudipLayout();
  const std::regex forma("[A-Z]{2}[0-9]{3}[0-9A-Z][0-9]{2}");
  std::set<std::string_view> scritti;
  // Checks the form and source of each code. insert stands left of the || so that it runs for the
  // heirs' tables too, where a repeated code is allowed.
  const auto verifica = [&](std::span<const telematic::Campo> tabella, bool unaVolta) {
    for (const telematic::Campo& c : tabella) {
      if (c.codice.empty()) continue;  // a group's gate
      SCOPED_TRACE(std::string(c.codice));
      EXPECT_TRUE(std::regex_match(std::string(c.codice), forma));
      EXPECT_TRUE(scritti.insert(c.codice).second || !unaVolta) << "written twice";
      if (c.sorgente.archivio == telematic::Archivio::dipendente)
        EXPECT_EQ(layout.at(c.sorgente.nome).name, c.sorgente.nome);  // read by its name
      else
        EXPECT_EQ(c.codice, "DB001373");  // computed from several fields
    }
  };
  for (const auto t : {telematic::campiRedditi(), telematic::campiDetrazioni(), telematic::campiPrevidenza(),
                       telematic::campiTfr(), telematic::campiAnnotazioni()})
    verifica(t, true);
  // The set is shared by the five tables, so the sum comes out only if no code occurs twice. It
  // also shows a row dropped from a table.
  EXPECT_EQ(scritti.size(), 93u + 118u + 68u + 88u + 19u);
  // each heirs' module: the heirs' row of the first module, fields of its own
  std::vector<std::string_view> eredi;
  for (const telematic::Campo& c : telematic::campiDetrazioni())
    if (c.codice >= "DB001520" && c.codice <= "DB001526") eredi.push_back(c.codice);
  EXPECT_EQ(eredi.size(), 7u);
  // Shared by both modules: no employee field may feed two of their rows, while the codes must
  // repeat those of the first module in the same order.
  std::set<std::string_view> campiEredi;
  for (const telematic::ModuloEredi& m : telematic::moduliEredi()) {
    verifica(m.campi, false);
    std::vector<std::string_view> codici;
    for (const telematic::Campo& c : m.campi) {
      codici.push_back(c.codice);
      EXPECT_TRUE(campiEredi.insert(c.sorgente.nome).second) << c.sorgente.nome;
    }
    EXPECT_EQ(codici, eredi) << m.modulo;
  }
}

TEST_F(GFieldsTest, TheWholeCertificateWritesEveryCodeOfTheTablesButTheAlternativesItsValuesRuleOut) {
  const auto r = fornitura({dipendenteTutto()});
  std::set<std::string> scritti;
  for (const std::string& record : r)
    if (record[0] == 'G')
      for (const Scritto& s : campiDi(record)) scritti.insert(s.codice);
  std::set<std::string> righe;
  for (const auto t : {telematic::campiRedditi(), telematic::campiDetrazioni(), telematic::campiPrevidenza(),
                       telematic::campiTfr(), telematic::campiAnnotazioni()})
    for (const telematic::Campo& c : t)
      if (!c.codice.empty()) righe.emplace(c.codice);
  std::vector<std::string> nonScritti;
  // std::set_difference needs both ranges sorted, which the sets give. Its result is sorted too,
  // so the list of alternatives has to be written in that order.
  std::set_difference(righe.begin(), righe.end(), scritti.begin(), scritti.end(), std::back_inserter(nonScritti));
  // a dependant's percentage is a number or "C"; the monthly returns are
  // for every month or for the months marked
  const std::vector<std::string> alternative = {"DB602B07", "DB603B07", "DB604A07", "DB605B07",
                                                "DB606B07", "DB607B07", "DC001008", "DC001047"};
  EXPECT_EQ(nonScritti, alternative);
  // The opposite direction: a code in the file that no table holds. The heirs' modules pass
  // because they reuse the codes of the first module.
  for (const std::string& codice : scritti) EXPECT_TRUE(righe.count(codice)) << codice;
}

}  // namespace
// clang-format on
