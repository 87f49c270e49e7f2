// The annotation lines of the summary certificate: which notes a record
// calls for, in their order, and how each line is composed.
#include "printcu/annotazioni.h"

#include <gtest/gtest.h>

#include "archives/cudip.h"
#include "tests/support/records_fixture.h"

// the cases are laid out as tables
// clang-format off
namespace {

using testing_support::FieldValues;

// Composes the annotation lines for one employee record given as a few named values. The cudip
// layout spreads the values over the two arrays campicu and campicu2, and both go to the reader
// under Archivio::dipendente before righeAnnotazioni is called. A field missing from valori counts
// as not filled in, which is what the first test rests on.
std::vector<std::string> righe(FieldValues valori) {
  const auto campi = testing_support::fieldArrays(archives::cudipLayout(), valori);
  fields::Lettore dati;
  dati.imposta(fields::Archivio::dipendente, campi.campicu, campi.campicu2);
  return printcu::righeAnnotazioni(dati);
}

// The closing blank is part of the line: with severance pay, "con maturazione TFR" follows it
// directly.
const std::string kIndeterminato = "AI Informazioni: Lavoro dipendente a tempo indeterminato ";
const std::string kAn = "AN La detrazione di lavoro spettante e' stata ragguagliata al periodo di lavoro nell'anno.";
const std::string kAn2 =
    "   Il percipiente puo' fruire della detrazione per l'intero anno in sede di dichiarazione dei redditi,";
const std::string kAn3 =
    "   sempreche' non sia gia'stata attribuita da altro datore di lavoro e risulti effettivamente spettante.";
const std::string kCf1 =
    "CF in caso di utilizzo della dichiarazione precompilata predisposta dall'Agenzia delle Entrate verificare i dati";
const std::string kCf2 =
    "    forniti dalla presente certificazione in quanto potrebbero essere non coincidenti a seguito di variazione";
const std::string kCf3 = "    della CU2020 avvenuta dopo il 7 Marzo.";
// A free note that is not filled in still prints, as 74 blanks: two for the code, two between and
// seventy for the text. A filled one has the same width: "ZZ", two blanks, the 11 characters of
// "NOTA LIBERA" and 59 blanks.
const std::string kLibera = std::string(2, ' ') + "  " + std::string(70, ' ');

// The index of the first line that begins with `inizio`, or -1.
int riga(const std::vector<std::string>& r, const std::string& inizio) {
  for (std::size_t i = 0; i < r.size(); ++i)
    if (r[i].starts_with(inizio)) return static_cast<int>(i);
  // -1 stands for a note that was not printed, so callers compare the result with 0 to test for a
  // line's presence.
  return -1;
}

// Fifteen is one AI line, one line of dates, three AN lines, three CF lines and seven free notes.
// A blank ggdetraz does not count as a full year, so the second and third AN lines stay in.
TEST(AnnotazioniTest, ARecordWhereNothingAppliesGivesFifteenLines) {
  const auto r = righe({});
  const std::vector<std::string> attese = {
      kIndeterminato,
      "   Data inizio rapporto   /  /     Giorni utili ai fini fiscali    ",
      kAn, kAn2, kAn3, kCf1, kCf2, kCf3,
      kLibera, kLibera, kLibera, kLibera, kLibera, kLibera, kLibera,
  };
  EXPECT_EQ(r, attese);
  // Line n is placed at 2 + 0.5 * n, so the fifteenth and last is at 2 + 7.5 = 9.5.
  EXPECT_DOUBLE_EQ(printcu::yAnnotazione(static_cast<int>(r.size())), 9.5);
}

TEST(AnnotazioniTest, AFullYearLeavesOutTheSecondAnLines) {
  // At 365 days kAn2 and kAn3 drop out, 15 - 2 = 13 lines; one day less brings them back.
  EXPECT_EQ(righe({{"ggdetraz", "365"}}).size(), 13u);
  EXPECT_DOUBLE_EQ(printcu::yAnnotazione(13), 8.5);
  EXPECT_EQ(righe({{"ggdetraz", "364"}}).size(), 15u);
}

TEST(AnnotazioniTest, EveryNoteHoldingGivesTwentyEightLines) {
  // The values switch the notes on together: compcoco selects the collaborator wording, tfrindenn
  // adds the TFR ending, and datafine brings in AL and AC without any mark in indicatori. Only the
  // first of the seven free notes is filled, so six blank ones close the list.
  const auto r = righe({{"compcoco", "1000"},         {"tfrindenn", "50"},         {"datainizio", "01022019"},
                        {"datafine", "30112019"},      {"ggdetraz", "300"},         {"tfrmat2000", "1200.50     "},
                        {"tfrmat2001", "800"},         {"reddestero", "5000"},      {"credestero", "700"},
                        {"detrcanoni", "150"},         {"credfamnumnonric", "90"},  {"credcanoninonric", "40"},
                        {"irpefnonrimb", "10"},        {"cfestinto", "RSSMRA80A01H501U"},
                        {"irpefnontratt", "20"},       {"annlibcod1", "ZZ"},        {"annlibtesto1", "NOTA LIBERA"}});
  ASSERT_EQ(r.size(), 28u);
  EXPECT_DOUBLE_EQ(printcu::yAnnotazione(28), 16.0);
  const std::vector<std::string> attese = {
      "AI Informazioni: Collaborazione coordinata e continuativa con maturazione TFR",
      "   Data inizio rapporto 01/02/2019 Data fine rapporto 30/11/2019 Giorni utili ai fini fiscali 300",
      kAn, kAn2, kAn3,
      "AL Cessazione lavoro: le addizionali Regionali e Comunali sono state interamente trattenute",
      "AC La detrazione per carichi di famiglia e' stata calcolata in relazione alla durata del rapporto di lavoro",
      "AY Importo TFR maturato al 31/12/2000 1200.50 Importo TFR maturato dal 01/01/2001 800",
      "AD Dati relativi al reddito prodotto all'estero: Reddito 5000 credito per le imposte pagate all'estero "
      "700         ",
      "BG Dati relativi alle detrazioni per canoni di locazione : detrazione 150         ",
      "BH In assenza di altri redditi, oltre quelli certificati, il contribuente potra' chiedere il rimborso del "
      "credito",
      "   di 90  in sede di dichiarazione dei redditi.",
      "BI In assenza di altri redditi il contribuente potra' chiedere il rimborso del credito di 40",
      "   in sede di dichiarazione dei redditi.",
      kCf1, kCf2, kCf3,
      "CN  Credito  10 Ass.Fiscale non rimborsato. Tali somme saranno corrisposte dall'Agenzia delle Entrate.",
      "GI  Conguaglio IRPEF effettuato dal soggetto estinto.",
      "GL  Importi non trattenuti a seguito di assistenza fiscale: Saldo irpef  20 Add.Reg.le  0 S/do Add.Com.le 0",
      "    Cedolare 0 C.Solidarieta' 0 Tass.separata 0",
      "ZZ  NOTA LIBERA" + std::string(59, ' '),
      kLibera, kLibera, kLibera, kLibera, kLibera, kLibera,
  };
  // Comparing the whole list fixes the order of the notes and their blanks too: the amounts in AD
  // and BG keep their trailing blanks, while the 1200.50 in AY loses those it was stored with.
  EXPECT_EQ(r, attese);
}

TEST(AnnotazioniTest, TheMarksComeFromIndicatoriOrTheFields) {
  struct Caso {
    const char* nome;
    FieldValues valori;
    std::string ai, date;
    bool cessazione;
  };
  const std::string inizio = "   Data inizio rapporto   /  /    ";
  const std::string giorni = " Giorni utili ai fini fiscali    ";
  // The marks in indicatori go by position: a 1 in the fourth character means cessation, in the
  // fifth a fixed term. With the cessation mark but no datafine, the end date prints as ten
  // blanks, whereas an empty start date keeps its slashes.
  const Caso casi[] = {
      {"cessation mark stored, no end date", {{"indicatori", "   1"}}, kIndeterminato,
       inizio + " Data fine rapporto " + std::string(10, ' ') + giorni, true},
      {"fixed-term mark stored", {{"indicatori", "    1"}},
       "AI Informazioni: Lavoro dipendente a tempo determinato ", inizio + giorni, false},
      {"fixed-term income", {{"redddet", "100"}}, "AI Informazioni: Lavoro dipendente a tempo determinato ",
       inizio + giorni, false},
      {"collaborator wins over fixed term", {{"redddet", "100"}, {"compcoco", "5"}},
       "AI Informazioni: Collaborazione coordinata e continuativa ", inizio + giorni, false},
      {"severance pay", {{"tfraccap", "1"}}, kIndeterminato + "con maturazione TFR", inizio + giorni, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const auto r = righe(c.valori);
    EXPECT_EQ(r[0], c.ai);
    EXPECT_EQ(r[1], c.date);
    // AL and AC depend on the same condition, so both are held against the one flag.
    EXPECT_EQ(riga(r, "AL ") >= 0, c.cessazione);
    EXPECT_EQ(riga(r, "AC ") >= 0, c.cessazione);
    if (c.cessazione) {
      // Cessation calls for the AY line even with no TFR amount, and then nothing follows the code
      // and its blank.
      EXPECT_EQ(r[riga(r, "AY")], "AY ");
    }
  }
}

TEST(AnnotazioniTest, TotalsUseTheValuesOfTheTexts) {
  struct Caso {
    const char* nome;
    FieldValues valori;
    std::string cn, gl1, gl2;  // empty: no such line
  };
  const std::string cnFine = " Ass.Fiscale non rimborsato. Tali somme saranno corrisposte dall'Agenzia delle Entrate.";
  // The parts are added up as numbers: 200 + 50 prints 250, .5 prints without a leading zero, and
  // 10 + (-10) = 0 leaves the line out. Reading stops at the comma, so "1,75" counts as 1. In the
  // last case 100 - 30 + 7 = 77 is not zero, so both GL lines appear, and the minus of -30 takes
  // the place of the blank before a positive amount.
  const Caso casi[] = {
      {"half a euro", {{"cednonrimbcon", ".5"}}, "CN  Credito  .5" + cnFine, "", ""},
      {"two hundred and fifty", {{"irpefnonrimb", "200"}, {"addregnonrimbcon", "50"}}, "CN  Credito  250" + cnFine,
       "", ""},
      {"a total of zero prints nothing", {{"irpefnonrimb", "10"}, {"addcomnonrimb", "-10"},
                                          {"irpefnontratt", "5"}, {"cednontrattcon", "-5"}}, "", "", ""},
      {"a decimal comma ends the number", {{"irpefnonrimb", "1,75"}}, "CN  Credito  1" + cnFine, "", ""},
      {"a negative part keeps its sign",
       {{"irpefnontratt", "100"}, {"solidnontrattcon", "-30"}, {"tassepnontratt", "7"}}, "",
       "GL  Importi non trattenuti a seguito di assistenza fiscale: Saldo irpef  100 Add.Reg.le  0 S/do "
       "Add.Com.le 0",
       "    Cedolare 0 C.Solidarieta'-30 Tass.separata 7"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const auto r = righe(c.valori);
    const int cn = riga(r, "CN");
    EXPECT_EQ(cn >= 0 ? r[cn] : "", c.cn);
    const int gl = riga(r, "GL");
    EXPECT_EQ(gl >= 0 ? r[gl] : "", c.gl1);
    // The second GL line starts with blanks and has no code to search for, so it is reached as the
    // one after the first.
    EXPECT_EQ(gl >= 0 ? r[gl + 1] : "", c.gl2);
  }
}

TEST(AnnotazioniTest, TheDeceasedSubjectsCodeCountsFromItsFirstCharacter) {
  const struct {
    std::string cf;
    bool gi;
  } casi[] = {{"", false}, {"RSSMRA80A01H501U", true}, {"     12345", true}, {"      12345", false}};
  // The last two codes hold the same digits and differ in one leading blank: digits starting at
  // the sixth character count, at the seventh they do not. Trimming the code before the check
  // would make the two cases equal.
  for (const auto& c : casi) {
    SCOPED_TRACE(c.cf);
    EXPECT_EQ(riga(righe({{"cfestinto", c.cf}}), "GI ") >= 0, c.gi);
  }
}

TEST(AnnotazioniTest, AySaysOnlyTheAmountsAboveZero) {
  // Index 5 is the place after AI, the dates and the three AN lines, as nothing here calls for AL
  // or AC. One amount above zero is enough for AY without a cessation.
  EXPECT_EQ(righe({{"tfrmat2001", "300"}})[5], "AY Importo TFR maturato dal 01/01/2001 300");
  // The leading blanks of the first amount are kept, and so is the blank after it, though -1
  // removes the second half of the line.
  EXPECT_EQ(righe({{"tfrmat2000", "  300"}, {"tfrmat2001", "-1"}})[5], "AY Importo TFR maturato al 31/12/2000   300 ");
}

}  // namespace
// clang-format on
