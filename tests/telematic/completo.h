/*
 * Holds the test data for one fully filled employee in two forms that have to agree: the values
 * put into the stored record and the fixed-width fields the telematic file is expected to carry.
 * Most of it is written as Riga rows, which conCodici matches against the program's own field
 * tables to find the code of each row. From the same rows the functions then derive either the
 * stored map (dipendenteCompleto, dipendenteTutto) or the expected code and value pairs (scritti,
 * scrittiDi, campiRedditi). The matching only moves forward, so rows must stay in table order. The
 * constants are built when the test program initialises.
 */
#pragma once
// An employee whose every field that the telematic file carries holds a
// value of its own, with the fields it is written as. The codes are those of
// the program's tables.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "telematic/dipendente.h"
#include "telematic/quadri.h"
#include "tests/telematic/build_fixture.h"

namespace telematic_testing {

// One field of the full employee: the stored field its table row reads (its
// character `carattere` alone when not 0; none for a value computed from no
// field in particular), what the field holds ("" for one that another row
// fills) and the value written; `codice` is that of the row.
struct Riga {
  // The rows below are positional literals, so these three must stay in this order and before
  // carattere. An empty memorizzato leaves the field out of the stored map but not out of the
  // expected output, and valore is compared as written, padding included: codregione is stored as
  // "5" and expected as "05".
  std::string campo, memorizzato, valore;
  // Lets one stored text feed several fields. For indicatori the text "34" is stored once, by the
  // row with character 1 that expects 3, while the row with character 2 stores nothing and expects
  // 4. The number has to equal that of the table row, so a row left at 0 does not find a table row
  // that reads a single character.
  std::uint8_t carattere = 0;
  // Comes last and has a default so that the literals can leave it out; conCodici overwrites it.
  std::string codice{};
};

// The rows with the codes of `tabelle`, taken in the order of the tables: a
// row's code is that of the first table row from the previous one on that
// reads its field (so a text that takes two fields names its field twice).
inline std::vector<Riga> conCodici(std::vector<Riga> righe,
                                   std::initializer_list<std::span<const telematic::Campo>> tabelle) {
  // One flat list of pointers into the tables, so that a search can run on from one table into the
  // next. The pointers are used only during this call, and only the code is copied out of them.
  std::vector<const telematic::Campo*> campi;
  // Tables are joined in the order given, which has to be that of the rows: kAltri lists
  // deductions, then social security, then severance pay, and passes its three tables in the same
  // order. Table rows without a code are left out, so no Riga can match one.
  for (const auto tabella : tabelle)
    for (const telematic::Campo& c : tabella)
      if (!c.codice.empty()) campi.push_back(&c);
  // The search position is kept from row to row and never goes back. This is what lets a field
  // that occurs twice in the tables get two codes: the second ereddet row in kAltri comes after
  // eredanno, so its search starts past the first occurrence and finds the later one.
  auto da = campi.begin();
  for (Riga& r : righe) {
    // The search starts at the table row found last, not after it. Two neighbouring rows with the
    // same field and character therefore get the same code, as a long text needs: both cognomedip
    // rows, "DELLA ROVERE MON" and "+TEFELTRO", are expected under one code. Table rows that no
    // Riga names are passed over without an error.
    da = std::find_if(da, campi.end(), [&](const telematic::Campo* c) {
      // Name and character must both agree. An empty campo matches the next coded table row that
      // has no source field, which is how the constant at the end of the personal data and the
      // computed gross tax in kAltri are found; their place among the neighbouring rows decides
      // which one is meant.
      return c->sorgente.nome == r.campo && c->sorgente.carattere == r.carattere;
    });
    // Reached when a name is misspelt, a character differs or a row stands out of table order; the
    // message gives the field that was not found. The constants in this header call the function
    // during initialisation, where no test can catch the exception, so a wrong row ends the whole
    // test program instead of failing one test.
    if (da == campi.end()) throw std::logic_error("no table row after the one before reads " + r.campo);
    // Copied into the row, so the result does not depend on the local list of pointers.
    r.codice = (*da)->codice;
  }
  // The rows came in by value, so the caller's own are untouched and the filled vector is moved
  // out.
  return righe;
}

// Joins several row lists into one expected list, in the order of the arguments. It takes pointers
// because an initializer_list of vectors would copy them; none may be null. Rows with nothing
// stored are included, since their fields are still written.
inline std::vector<Scritto> scritti(std::initializer_list<const std::vector<Riga>*> righe) {
  std::vector<Scritto> out;
  for (const auto* r : righe)
    for (const Riga& riga : *r) out.push_back({riga.codice, riga.valore});
  return out;
}
// Also accepts a temporary, as the constants below pass it: the pointer is used only while the
// call runs, and the result owns copies of the codes and values.
inline std::vector<Scritto> scrittiDi(const std::vector<Riga>& righe) { return scritti({&righe}); }

// The agent's DA fields as the build encodes agenteCompleto (upper case).
inline const std::vector<Scritto> kCampiSostituto = scrittiDi(conCodici(
    {
        {"codfissost", "", aSinistra("01234567890")},
        {"cognomesost", "", "ROSSI COSTRUZION"},
        {"cognomesost", "", aSinistra("+I SRL")},
        {"nomesost", "", "EDILIZIA E RESTA"},
        {"nomesost", "", aSinistra("+URI")},
        {"comunesost", "", aSinistra("ROMA")},
        {"provsost", "", aSinistra("RM")},
        {"capsost", "", aSinistra("00185")},
        {"indirizzosost", "", "VIA NAZIONALE 20"},
        {"indirizzosost", "", aSinistra("+0")},
        {"telefonosost", "", aSinistra("0612345678")},
        {"emailsost", "", "AMMINISTRAZIONE@"},
        {"emailsost", "", "+ROSSICOSTRUZION"},
        {"emailsost", "", aSinistra("+I.IT")},
        {"codattivita", "", aSinistra("412000")},
        {"codsede", "", aSinistra("001")},
    },
    {telematic::campiDipendente()}));

// An employee living abroad, every personal field filled.
inline const Valori kAnagrafica = {
    {"cfdip", "BNCLCU85M01F205Z"},
    {"cognomedip", "DELLA ROVERE MONTEFELTRO"},
    {"nomedip", "LUCA"},
    {"sessodip", "M"},
    {"datanascdip", "01081985"},
    {"comnascdip", "MILANO"},
    {"provnascdip", "MI"},
    {"catparticolari", "A"},
    {"eventiecc", "3"},
    {"esclprecomp", "1"},
    {"comdomanno", "BERGAMO"},
    {"provdomanno", "BG"},
    {"coddomanno", "A794"},
    {"comdomsucc", "BRESCIA"},
    {"provdomsucc", "BS"},
    {"coddomsucc", "B157"},
    {"cfestero", "FR1234567"},
    {"locestera", "PARIGI"},
    {"indestero", "RUE DE RIVOLI 10"},
    {"nonresid", "X"},
    {"statoestero", "215"},
};
// What the file should hold for kAnagrafica. The stored column is empty because the values to
// store are in that map, so the two lists must be changed together; dataconsegna has no entry
// there and must come from other test data. A text longer than 16 characters goes on in a further
// field that starts with a plus sign and holds 15 more: the surname of 24 characters splits into
// 16 and 8. The address "RUE DE RIVOLI 10" has exactly 16 and needs no second field.
inline const std::vector<Scritto> kCampiLavoratore = scrittiDi(conCodici(
    {
        {"cfdip", "", "BNCLCU85M01F205Z"},
        {"cognomedip", "", "DELLA ROVERE MON"},
        {"cognomedip", "", aSinistra("+TEFELTRO")},
        {"nomedip", "", aSinistra("LUCA")},
        {"sessodip", "", aSinistra("M")},
        {"datanascdip", "", aDestra("01081985")},
        {"comnascdip", "", aSinistra("MILANO")},
        {"provnascdip", "", aSinistra("MI")},
        {"catparticolari", "", aSinistra("A")},
        {"eventiecc", "", aDestra("3")},
        {"esclprecomp", "", aDestra("1")},
        {"comdomanno", "", aSinistra("BERGAMO")},
        {"provdomanno", "", aSinistra("BG")},
        {"coddomanno", "", aSinistra("A794")},
        {"comdomsucc", "", aSinistra("BRESCIA")},
        {"provdomsucc", "", aSinistra("BS")},
        {"coddomsucc", "", aSinistra("B157")},
        {"cfestero", "", aSinistra("FR1234567")},
        {"locestera", "", aSinistra("PARIGI")},
        {"indestero", "", "RUE DE RIVOLI 10"},
        {"nonresid", "", kFlag},
        {"statoestero", "", aDestra("215")},
        {"dataconsegna", "", aDestra("16032020")},
        {"", "", kFlag},  // a constant
    },
    {telematic::campiDipendente()}));

// Amount k: k × 101 and k hundredths, distinct for every field.
inline Riga cifra(const std::string& campo, int k) {
  // Two digits in every case: 5 gives "05", 100 gives "00" and 207 gives "07". Without the added
  // zero, amount 5 would read 505.5 instead of 505.05.
  const std::string cent = (k % 100 < 10 ? "0" : "") + std::to_string(k % 100);
  // The stored form has a decimal point and the written one a comma: number 73 is stored as
  // 7373.73 and expected as 7373,73. Both are put together from whole numbers, so neither rounding
  // nor the locale can make them differ.
  return {campo, std::to_string(k * 101) + "." + cent, aDestra(std::to_string(k * 101) + "," + cent)};
}
// The amount of cifra as a number, for tests that calculate with it: 73 gives 7373.73 and 100
// gives 10100.0. The remainder is taken first and then divided by 100.0; dividing by a whole 100
// would lose the hundredths.
inline double valoreDi(int k) { return k * 101 + k % 100 / 100.0; }

// Kept as rows and not reduced to Scritto, because dipendenteCompleto needs the stored side and
// campiRedditi the written one. The amounts use the numbers 1 to 72 and kAltri goes on from 73, so
// a new amount here needs a number not yet taken, or two fields swapped by mistake would look
// alike. A new row must also stand where campiRedditi of the program has its field.
inline const std::vector<Riga> kRedditi = conCodici(
    {
        cifra("reddind", 1),
        cifra("redddet", 2),
        cifra("reddpens", 3),
        cifra("reddaltri", 4),
        cifra("assegniconiuge", 5),
        {"ggdetraz", "200", aDestra("200")},
        {"datainizio", "01022019", aDestra("01022019")},
        {"datafine", "30112019", aDestra("30112019")},
        {"inforza", "X", kFlag},
        {"periodipart", "2", aDestra("2")},
        cifra("ritirpef", 6),
        cifra("addreg", 7),
        cifra("addregap", 8),
        cifra("addregcess", 9),
        cifra("addcomsaldoap", 10),
        cifra("addcomacc", 11),
        cifra("addcomsaldo", 12),
        cifra("addcomcess", 13),
        cifra("addcomaccsucc", 14),
        {"db001051", "7", aSinistra("7")},
        {"db001052", "X", kFlag},
        {"indicatori", "34", aDestra("3"), 1},
        {"indicatori", "", aDestra("4"), 2},  // its second character
        cifra("irpeftratt", 15),
        cifra("irpefrimb", 16),
        cifra("irpefnontratt", 17),
        cifra("irpefnonrimb", 18),
        cifra("addregtratt", 19),
        cifra("addregrimb", 20),
        cifra("addregnontratt", 21),
        cifra("addregnonrimb", 22),
        {"codregione", "5", aDestra("05")},
        cifra("addcomtratt", 23),
        cifra("addcomrimb", 24),
        cifra("addcomnontratt", 25),
        cifra("addcomnonrimb", 26),
        {"codcomassist", "A794", aSinistra("A794")},
        cifra("cedtratt", 27),
        cifra("cedrimb", 28),
        cifra("cednontratt", 29),
        cifra("cednonrimb", 30),
        cifra("solidtratt", 31),
        cifra("solidnontratt", 32),
        cifra("tasseptratt", 33),
        cifra("tassepnontratt", 34),
        cifra("acc1irpef", 35),
        cifra("acc2irpef", 36),
        {"richacconto", "X", kFlag},
        cifra("accaddcom", 37),
        {"codcomacconto", "B157", aSinistra("B157")},
        cifra("acc1cedolare", 38),
        cifra("acc2cedolare", 39),
        {"richsospesi", "X", kFlag},
        cifra("interessierario", 40),
        cifra("interessiregione", 41),
        cifra("interessicomune", 42),
        cifra("db001151", 43),
        cifra("db001152", 44),
        cifra("db001153", 45),
        cifra("irpeftrattcon", 46),
        cifra("irpefrimbcon", 47),
        cifra("irpefnontrattcon", 48),
        cifra("irpefnonrimbcon", 49),
        cifra("addregtrattcon", 50),
        cifra("addregrimbcon", 51),
        cifra("addregnontrattcon", 52),
        cifra("addregnonrimbcon", 53),
        {"codregionecon", "7", aDestra("07")},
        cifra("addcomtrattcon", 54),
        cifra("addcomrimbcon", 55),
        cifra("addcomnontrattcon", 56),
        cifra("addcomnonrimbcon", 57),
        {"codcomassistcon", "F205", aSinistra("F205")},
        cifra("cedtrattcon", 58),
        cifra("cedrimbcon", 59),
        cifra("cednontrattcon", 60),
        cifra("cednonrimbcon", 61),
        cifra("solidtrattcon", 62),
        cifra("solidnontrattcon", 63),
        cifra("tasseptrattcon", 64),
        cifra("tassepnontrattcon", 65),
        cifra("acc1irpefcon", 66),
        cifra("acc2irpefcon", 67),
        {"richaccontocon", "X", kFlag},
        cifra("accaddcomcon", 68),
        {"codcomaccontocon", "L219", aSinistra("L219")},
        cifra("acc1cedolarecon", 69),
        cifra("acc2cedolarecon", 70),
        {"richsospesicon", "X", kFlag},
        {"db001341", "12", aDestra("12")},
        cifra("db001342", 71),
        {"db001343", "45", aDestra("45")},
        cifra("db001344", 72),
    },
    {telematic::campiRedditi()});

// The stored values of the personal data and of the income rows only; dipendenteTutto adds the
// remaining parts. It returns a fresh map, so a test can change fields without affecting another.
inline Valori dipendenteCompleto() {
  // A copy of the personal data, since kAnagrafica is constant and shared.
  Valori v(kAnagrafica.begin(), kAnagrafica.end());
  // Rows with nothing stored must be skipped. The second indicatori row has an empty memorizzato,
  // and writing it would replace the "34" set by the first one, losing both characters.
  for (const Riga& r : kRedditi)
    if (!r.memorizzato.empty()) v[r.campo] = r.memorizzato;
  return v;
}

// The expected fields that go with the income part of dipendenteCompleto, in table order and with
// both indicatori rows. It shares its name with the function of the telematic namespace that
// returns the program's table, so the initialiser of kRedditi has to name that one with its
// namespace.
inline std::vector<Scritto> campiRedditi() {
  std::vector<Scritto> out;
  // Unlike the loop that fills the stored map, this one skips nothing: a row with an empty
  // memorizzato still stands for a field in the file.
  for (const Riga& r : kRedditi) out.push_back({r.codice, r.valore});
  return out;
}

// The fields of deductions and other data, dependants and social security
// and severance pay, in the order of the file. Rows that hold nothing are
// computed, or write a field again.
inline const std::vector<Riga> kAltri = conCodici(
    {
        cifra("impostalorda", 73),
        cifra("detrfam", 74),
        cifra("detrfamnum", 75),
        cifra("credfamnum", 76),
        cifra("credfamnumnonric", 77),
        cifra("credfamnumrec", 78),
        cifra("detrlavoro", 79),
        cifra("detroneri", 80),
        cifra("detrcanoni", 81),
        cifra("credcanoni", 82),
        cifra("credcanoninonric", 83),
        cifra("credcanonirec", 84),
        {"", "", aDestra("7373,73")},  // computed, the gross tax: below the deductions
        cifra("credestero", 85),
        {"statoredest", "32", aDestra("032")},
        {"annopercez", "1991", aDestra("1991,00")},
        cifra("reddestero", 86),
        cifra("impestera", 87),
        {"codbonus", "1", aDestra("1")},
        cifra("bonuserog", 88),
        cifra("bonusnonerog", 89),
        cifra("bonusrec", 90),
        {"codbonus2", "2", aDestra("2")},
        cifra("bonuserog2", 91),
        cifra("bonusnonerog2", 92),
        {"cfsostbonus", "DB001399CFABCDEF", "DB001399CFABCDEF"},
        {"codprevcompl", " 3", aDestra("3")},
        cifra("db001412", 93),
        cifra("db001413", 94),
        cifra("db001414", 95),
        {"dataiscrfondo", "03062019", aDestra("03062019")},
        {"db001425", "DB001425CFABCDEF", "DB001425CFABCDEF"},
        cifra("db001431", 96),
        {"db001432", " 7", aDestra(" 7")},
        cifra("db001433", 97),
        cifra("db001438", 98),
        cifra("db001439", 99),
        cifra("db001440", 100),
        cifra("db001441", 101),
        cifra("db001442", 102),
        {"db001443", "DB001443CFABCDEF", "DB001443CFABCDEF"},
        {"db001444", "X", kFlag},
        cifra("db001451", 103),
        cifra("db001453", 104),
        cifra("db001454", 105),
        {"ggmarittimi", "45", aDestra("045")},
        cifra("db001469", 106),
        cifra("irpefdatratt", 107),
        cifra("irpeftrattdopo", 108),
        {"db001472", "X", kFlag},
        {"db001473", "B", aSinistra("B")},
        cifra("db001474", 109),
        cifra("tstotredditi", 110),
        cifra("tstotritenute", 111),
        cifra("tsritsosp", 112),
        {"tscausale", "A", aDestra("A")},
        cifra("tsredditi", 113),
        {"tstitolo", " T", aSinistra("T")},
        cifra("tsritirpef", 114),
        {"tspartanni", "5", aDestra(" 5")},
        {"tspartmesi", "6", aDestra("06")},
        {"tsaliquota", "21", aDestra("21")},
        cifra("tsanticip", 115),
        {"tscfsost", "DB001495CFABCDEF", "DB001495CFABCDEF"},
        cifra("db001496", 116),
        cifra("db001497", 117),
        cifra("db001498", 118),
        cifra("db001499", 119),
        cifra("db001500", 120),
        cifra("db001501", 121),
        cifra("ereddet", 122),
        cifra("erednodet", 123),
        cifra("eredritop", 124),
        cifra("eredritsosp", 125),
        {"eredanno", "1992", aDestra("1992")},
        {"ereddet", "", cifra("", 122).valore},  // the same field again
        {"erednodet", "", cifra("", 123).valore},
        {"eredritop", "", cifra("", 124).valore},
        {"eredritsosp", "", cifra("", 125).valore},
        cifra("ereddetraz", 130),
        {"eredperiodo", "1993", aDestra("1993")},
        {"eredcfsost", "DB001526CFABCDEF", "DB001526CFABCDEF"},
        cifra("altrisogg1", 131),
        cifra("altrisogg2", 132),
        cifra("altrisogg3", 133),
        cifra("altrisogg4", 134),
        cifra("altrisogg5", 135),
        {"cfaltrisogg", "DB001536CFABCDEF", "DB001536CFABCDEF"},
        {"causaaltrisogg", "11", aDestra("11")},
        cifra("altrisoggb1", 136),
        cifra("altrisoggb2", 137),
        cifra("altrisoggb3", 138),
        cifra("altrisoggb4", 139),
        cifra("altrisoggb5", 140),
        cifra("asritenute", 141),
        cifra("asaddreg", 142),
        cifra("asaccaddcom", 143),
        cifra("assaldoaddcom", 144),
        cifra("asritsosp", 145),
        cifra("asaddregsosp", 146),
        cifra("asaccaddcomsosp", 147),
        cifra("assaldoaddcomsosp", 148),
        {"codesenti1", "12", aDestra("12")},
        cifra("esenti1", 149),
        {"codesenti2", "13", aDestra("13")},
        cifra("esenti2", 150),
        cifra("quotaesente", 151),
        cifra("quotaimpon", 152),
        cifra("quotaritirpef", 153),
        cifra("db001564", 154),
        cifra("db001565", 155),
        cifra("db001566", 156),
        {"db001571", "4", aDestra("4"), 1},
        cifra("db001572", 157),
        cifra("db001573", 158),
        cifra("db001576", 159),
        {"cfestinto", "DB001641CFABCDEF", "DB001641CFABCDEF"},
        {"db001642", "X", kFlag},
        {"coniugecar", "X", kFlag},
        {"cfconiuge", "DB601004CFABCDEF", "DB601004CFABCDEF"},
        {"mesiconiuge", "12", aDestra("12")},
        {"fam1figlio", "", aSinistra("F")},
        {"fam1cf", "DB602004CFABCDEF", "DB602004CFABCDEF"},
        {"fam1mesi", "2", aDestra("02")},
        {"fam1minore", "1", aDestra("01")},
        {"fam1perc", "22.5", aDestra("22,50")},
        {"fam1affid", "X", kFlag},
        {"fam2figlio", "", aSinistra("A")},
        {"fam2cf", "DB603004CFABCDEF", "DB603004CFABCDEF"},
        {"fam2mesi", "3", aDestra("03")},
        {"fam2minore", "2", aDestra("02")},
        {"fam2perc", "23.5", aDestra("23,50")},
        {"fam2affid", "X", kFlag},
        {"fam3figlio", "", aSinistra("D")},
        {"fam3cf", "DB604004CFABCDEF", "DB604004CFABCDEF"},
        {"fam3mesi", "4", aDestra("04")},
        {"fam3minore", "3", aDestra("03")},
        {"fam3perc", "C", aSinistra("C"), 1},
        {"fam3affid", "X", kFlag},
        {"fam4figlio", "", aSinistra("F")},
        {"fam4cf", "DB605004CFABCDEF", "DB605004CFABCDEF"},
        {"fam4mesi", "5", aDestra("05")},
        {"fam4minore", "4", aDestra("04")},
        {"fam4perc", "25.5", aDestra("25,50")},
        {"fam4affid", "X", kFlag},
        {"fam5figlio", "", aSinistra("A")},
        {"fam5cf", "DB606004CFABCDEF", "DB606004CFABCDEF"},
        {"fam5mesi", "6", aDestra("06")},
        {"fam5minore", "5", aDestra("05")},
        {"fam5perc", "26.5", aDestra("26,50")},
        {"fam5affid", "X", kFlag},
        {"fam6figlio", "", aSinistra("D")},
        {"fam6cf", "DB607004CFABCDEF", "DB607004CFABCDEF"},
        {"fam6mesi", "7", aDestra("07")},
        {"fam6minore", "6", aDestra("06")},
        {"fam6perc", "27.5", aDestra("27,50")},
        {"fam6affid", "X", kFlag},
        {"percfamnum", "28.5", aDestra("28,50")},
        {"matricolainps", "123456789012", aDestra("1234567890")},
        {"inps", "X", kFlag},
        {"altroente", "X", kFlag},
        cifra("imponprev", 160),
        cifra("imponivs", 161),
        cifra("contribdip", 162),
        {"emenstutti", "X", kFlag, 1},
        cifra("compcoco", 163),
        cifra("contrdovcoco", 164),
        cifra("contrtrattcoco", 165),
        cifra("contrverscoco", 166),
        {"cocogen", "", aDestra("100000000011")},  // computed: January, November and December
        {"dc001049", "AB", aSinistra("AB")},
        {"dc001050", "DC001050CFABCDEF", "DC001050CFABCDEF"},
        {"inailqualifica", "Q", aSinistra("Q")},
        {"inailpat", "12345678901", aDestra("12345678901")},
        {"inailiniziogg", "1", aDestra("0103")},
        {"inailfinegg", "31", aDestra("3112")},
        {"inailcomune", "H501", aSinistra("H501")},
        {"inailviagg", "X", kFlag, 1},
        cifra("tfrindenn", 167),
        cifra("tfraccap", 168),
        cifra("tfrdetraz", 169),
        cifra("tfrritenuta", 170),
        cifra("tfrritsosp", 171),
        cifra("tfrritap", 172),
        cifra("tfrritsospap", 173),
        {"tfrquota", "201", aDestra("201")},
        cifra("tfr2000az", 174),
        cifra("tfr2001az", 175),
        cifra("fondo2000", 176),
        cifra("fondo2001", 177),
        cifra("fondo2007", 178),
        {"tfrinizio", "04062019", aDestra("04062019")},
        {"tfrfine", "05062019", aDestra("05062019")},
        cifra("tfreccedente", 179),
        {"tfrggsosp", "202", aDestra("202")},
        {"tfrtempodet", "X", kFlag, 1},
        {"tfrcfstraord", "DF001819CFABCDEF", "DF001819CFABCDEF"},
        {"annicomm", "14", aDestra("14")},
        {"mesicomm", "5", aDestra("05")},
        {"anniconv", "15", aDestra("15")},
        {"mesiconv", "7", aDestra("07")},
        {"annipt", "16", aDestra("16")},
        {"mesipt", "11", aDestra("11")},
        {"percpt", "29.5", aDestra("29,50")},
        cifra("tfrmat2000", 180),
        cifra("tfrerogato", 181),
        {"titolo2000", "A", aSinistra("A")},
        {"rate2000", "17", aDestra("17")},
        {"df001843", "18", aDestra("18")},
        cifra("tfrerogap", 182),
        {"annoulterog", "1994", aDestra("1994")},
        cifra("tfrfondo", 183),
        {"percfondo", "30.5", aDestra("30,50")},
        cifra("riducfondo", 184),
        cifra("altreindenn", 185),
        {"titoloaltre", "B", aSinistra("B")},
        cifra("altreerogap", 186),
        {"annoulteriore", "1995", aDestra("1995")},
        {"cfstraord2000", "DF001853CFABCDEF", "DF001853CFABCDEF"},
        {"df001854", "X", kFlag},
        {"df001855", "X", kFlag},
        {"df001856", "DF001856CFABCDEF", "DF001856CFABCDEF"},
        {"df001a57", "19", aDestra("19")},
        {"df001b57", "1", aDestra("01")},
        {"df001a58", "20", aDestra("20")},
        {"df001b58", "2", aDestra("02")},
        {"df001a59", "3", aDestra("03")},
        {"df001b59", "4", aDestra("04")},
        {"df001860", "31.5", aDestra("31,50")},
        cifra("tfrmat2001", 187),
        {"df001862", "800.00", aDestra("800,00")},
        {"df001863", "C", aSinistra("C")},
        {"df001864", "1", aDestra("1")},
        {"df001865", "2", aDestra("2")},
        {"df001866", "300.00", aDestra("300,00")},
        {"df001867", "1996", aDestra("1996")},
        cifra("df001868", 189),
        cifra("df001869", 190),
        {"df001870", "A", aSinistra("A")},
        cifra("df001871", 191),
        {"df001872", "1997", aDestra("1997")},
        {"df001873", "DF001873CFABCDEF", "DF001873CFABCDEF"},
        cifra("tfrreddito", 192),
        {"vecchiiscr", "X", kFlag},
        {"tfraliquota", "32.5", aDestra("32,50")},
        {"tfrclausola", "A ", aSinistra("A")},
        {"aliqvecchi", "33.5", aDestra("33,50")},
        {"clausvecchi", " B", aSinistra("B")},
        cifra("tfrriduzioni", 193),
        cifra("tfrimponibile", 194),
        cifra("tfrimposta", 195),
        cifra("tfrdetrazioni", 196),
        cifra("detrdl2008", 197),
        cifra("ritanniprec", 198),
        cifra("ritprecsosp", 199),
        cifra("ritannotfr", 200),
        cifra("ritannotfrsosp", 201),
        cifra("tassordinaria", 202),
        cifra("tassordap", 203),
        cifra("comp332003", 204),
        cifra("ritpost2007", 205),
        cifra("rivalutazioni", 206),
        {"cfdeceduto", "DF001915CFABCDEF", "DF001915CFABCDEF"},
        {"cfavente", "DF001916CFABCDEF", "DF001916CFABCDEF"},
        {"quotaavente", "203", aDestra("203")},
        cifra("df001920", 207),
    },
    {telematic::campiDetrazioni(), telematic::campiPrevidenza(), telematic::campiTfr()});

// Fields that feed the computed values above, and rows 7 and 8 of the
// dependants, which the file leaves out.
inline const Valori kSenzaCodice = {
    {"fam1figlio", "X"},   {"fam2altro", "X"},  {"fam3figlio", "X"}, {"fam3disab", "X"},
    {"fam4figlio", "X"},   {"fam5altro", "X"},  {"fam6disab", "X"},  {"cocogen", "X"},
    {"coconov", "X"},      {"cocodic", "X"},    {"emensmar", "X"},   {"inailiniziomm", "3"},
    {"inailfinemm", "12"}, {"fam7figlio", "X"}, {"fam7mesi", "12"},  {"fam7cf", "FAMSETTE00000000"},
    {"fam8mesi", "6"},     {"fam8perc", "50"},
};

// A different code in each row, AA to AL and then L1 to L7, so a note written in the wrong place
// shows up in the comparison. The rows are laid out two to a line but are still read left to right
// in table order, with the twelve annauto fields before the annlibcod ones.
inline const std::vector<Riga> kAnnotazioni = conCodici(
    {
        {"annauto1", "AA", aSinistra("AA")},   {"annauto2", "AB", aSinistra("AB")},
        {"annauto3", "AC", aSinistra("AC")},   {"annauto4", "AD", aSinistra("AD")},
        {"annauto5", "AE", aSinistra("AE")},   {"annauto6", "AF", aSinistra("AF")},
        {"annauto7", "AG", aSinistra("AG")},   {"annauto8", "AH", aSinistra("AH")},
        {"annauto9", "AI", aSinistra("AI")},   {"annauto10", "AJ", aSinistra("AJ")},
        {"annauto11", "AK", aSinistra("AK")},  {"annauto12", "AL", aSinistra("AL")},
        {"annlibcod1", "L1", aSinistra("L1")}, {"annlibcod2", "L2", aSinistra("L2")},
        {"annlibcod3", "L3", aSinistra("L3")}, {"annlibcod4", "L4", aSinistra("L4")},
        {"annlibcod5", "L5", aSinistra("L5")}, {"annlibcod6", "L6", aSinistra("L6")},
        {"annlibcod7", "L7", aSinistra("L7")},
    },
    {telematic::campiAnnotazioni()});

// Heirs' rows 2 and 3, each in a module of its own.
inline const std::vector<Riga> kEredi2 = conCodici(
    {
        cifra("ered2det", 190),
        cifra("ered2nodet", 191),
        cifra("ered2ritop", 192),
        cifra("ered2ritsosp", 193),
        cifra("ered2detraz", 194),
        {"ered2periodo", "2017", aDestra("2017")},
        {"ered2cfsost", "01234567892", "01234567892     "},
    },
    {telematic::moduliEredi()[0].campi});
// The index into moduliEredi is the heirs' row less 2, so row 3 reads module 1 and row 2 module 0.
// Each list is matched against its own module alone, so a field of the other module would not be
// found. The amounts carry on from kEredi2 with 195 to 199: 195 is stored as 19695.95. The numbers
// 190 to 199 occur in kAltri too, so the field must be looked at along with the value. The
// 11-character code is expected with five blanks after it, filling 16.
inline const std::vector<Riga> kEredi3 = conCodici(
    {
        cifra("ered3det", 195),
        cifra("ered3nodet", 196),
        cifra("ered3ritop", 197),
        cifra("ered3ritsosp", 198),
        cifra("ered3detraz", 199),
        {"ered3periodo", "2018", aDestra("2018")},
        {"ered3cfsost", "01234567893", "01234567893     "},
    },
    {telematic::moduliEredi()[1].campi});

// Every field of the certificate filled.
inline Valori dipendenteTutto() {
  // Starts from the personal and income data and adds the rest, so whatever a test expects for
  // dipendenteCompleto is stored here as well.
  Valori v = dipendenteCompleto();
  // The list holds pointers, so no table is copied. Rows with an empty memorizzato are skipped
  // here too: ereddet appears twice in kAltri, and its second row would otherwise wipe out the
  // 12322.22 stored by the first.
  for (const auto* righe : {&kAltri, &kAnnotazioni, &kEredi2, &kEredi3})
    for (const Riga& r : *righe)
      if (!r.memorizzato.empty()) v[r.campo] = r.memorizzato;
  // Adds the inputs of the computed fields. The flags of the dependants give the letters expected
  // in kAltri: figlio alone gives F, altro gives A and disab gives D, also in row 3, where figlio
  // is set as well. The months 3 and 12 complete the days 1 and 31 to "0103" and "3112", and the
  // flags for January, November and December give "100000000011". Being written last, these values
  // would win over a row that stored the same field.
  for (const auto& [campo, valore] : kSenzaCodice) v[campo] = valore;
  // The map also holds rows 7 and 8 of the dependants, which have no counterpart in the expected
  // lists, so a comparison with those lists also shows that the two rows stay out of the file.
  return v;
}

}  // namespace telematic_testing
