/*
 * Turns one employee record into the text lines of the annotation page. righeAnnotazioni reads the
 * fields through a small wrapper, Record, tests them as numbers and appends each note in a fixed
 * order, so the sequence of the blocks is the sequence on paper. Flags taken from the indicatori
 * field can be overridden by a related value, and yAnnotazione gives the height at which a line
 * stands.
 */
#include "printcu/annotazioni.h"

#include <initializer_list>
#include <string_view>

#include "print/formati.h"
#include "records/numeri.h"
#include "records/text.h"

namespace printcu {

using fields::dipendente;
using records::numberText;
using records::textValue;

namespace {

// Ties every lookup to the dipendente archive, so callers pass bare field names. It keeps a
// reference to the Lettore, which must outlive it.
class Record {
 public:
  explicit Record(const fields::Lettore& dati) : dati_(dati) {}
  std::string testo(std::string_view nome) const { return dati_.testo(dipendente(nome)); }
  double valore(std::string_view nome) const { return textValue(testo(nome)); }
  // The sum is signed: a negative amount would offset the others, so a test for "above 0" looks at
  // the net total and not at each field.
  double somma(std::initializer_list<std::string_view> nomi) const {
    double totale = 0;
    for (std::string_view nome : nomi) totale += valore(nome);
    return totale;
  }
  // Without its trailing blanks; leading ones stay.
  std::string tagliato(std::string_view nome) const { return records::trimRight(testo(nome)); }

 private:
  const fields::Lettore& dati_;
};

// ggmmaaaa as gg/mm/aaaa (a blank date keeps its blanks around the slashes).
std::string conBarre(const std::string& data) { return print::dataConBarre(data); }

// Character n of `indicatori`, replaced by "1" when the field `forza` is above 0.
std::string segno(const Record& r, std::size_t n, std::string_view forza) {
  // With datafine "31122019" the value is above 0 and the flag is "1" whatever indicatori holds;
  // with datafine at zero, character 4 of indicatori decides. An employee can therefore count as
  // terminated with no end date.
  return r.valore(forza) > 0 ? "1" : print::carattereIndicatori(r.testo("indicatori"), n);
}

}  // namespace

double yAnnotazione(int riga) { return 2 + 0.5 * riga; }

// Thirteen lines are always present: the AI note, the dates, the AN note, three for CF and seven
// free annotations. The conditional notes add up to fifteen more, which gives the maximum of 28. A
// new note raises that limit and pushes the lines below it down the page.
std::vector<std::string> righeAnnotazioni(const fields::Lettore& dati) {
  const Record r(dati);
  const bool cessato = segno(r, 4, "datafine") == "1";
  const bool determinato = segno(r, 5, "redddet") == "1";
  std::vector<std::string> righe;

  // compcoco is tested first and wins over the fixed-term flag. Both endings keep a trailing blank
  // so that the TFR text can follow directly.
  std::string ai = r.valore("compcoco") > 0 ? "AI Informazioni: Collaborazione coordinata e continuativa "
                   : determinato            ? "AI Informazioni: Lavoro dipendente a tempo determinato "
                                            : "AI Informazioni: Lavoro dipendente a tempo indeterminato ";
  if (r.somma({"tfrindenn", "tfraccap"}) > 0) ai += "con maturazione TFR";
  righe.push_back(ai);

  std::string date = "   Data inizio rapporto " + conBarre(r.testo("datainizio"));
  if (cessato)
    date += " Data fine rapporto " + (r.valore("datafine") > 0 ? conBarre(r.testo("datafine")) : std::string(10, ' '));
  righe.push_back(date + " Giorni utili ai fini fiscali " + r.testo("ggdetraz"));

  righe.emplace_back("AN La detrazione di lavoro spettante e' stata ragguagliata al periodo di lavoro nell'anno.");
  // Strictly below 365: 364 days bring the two lines, 365 do not.
  if (r.valore("ggdetraz") < 365) {
    righe.emplace_back(
        "   Il percipiente puo' fruire della detrazione per l'intero anno in sede di dichiarazione dei redditi,");
    righe.emplace_back(
        "   sempreche' non sia gia'stata attribuita da altro datore di lavoro e risulti effettivamente spettante.");
  }
  if (cessato) {
    righe.emplace_back("AL Cessazione lavoro: le addizionali Regionali e Comunali sono state interamente trattenute");
    righe.emplace_back(
        "AC La detrazione per carichi di famiglia e' stata calcolata in relazione alla durata del rapporto di lavoro");
  }
  // Termination alone is enough for this line, so it can consist of the code AY with no amount
  // after it.
  if (cessato || r.somma({"tfrmat2001", "tfrmat2000"}) > 0) {
    std::string ay = "AY ";
    if (r.valore("tfrmat2000") > 0) ay += "Importo TFR maturato al 31/12/2000 " + r.tagliato("tfrmat2000") + " ";
    if (r.valore("tfrmat2001") > 0) ay += "Importo TFR maturato dal 01/01/2001 " + r.tagliato("tfrmat2001");
    righe.push_back(ay);
  }
  if (r.valore("reddestero") > 0)
    righe.push_back("AD Dati relativi al reddito prodotto all'estero: Reddito " + r.tagliato("reddestero") +
                    " credito per le imposte pagate all'estero " + r.testo("credestero"));
  if (r.valore("detrcanoni") > 0)
    righe.push_back("BG Dati relativi alle detrazioni per canoni di locazione : detrazione " + r.testo("detrcanoni"));
  if (r.valore("credfamnumnonric") > 0) {
    righe.emplace_back(
        "BH In assenza di altri redditi, oltre quelli certificati, il contribuente potra' chiedere il rimborso del "
        "credito");
    righe.push_back("   di " + r.tagliato("credfamnumnonric") + " " + " in sede di dichiarazione dei redditi.");
  }
  if (r.valore("credcanoninonric") > 0) {
    righe.push_back("BI In assenza di altri redditi il contribuente potra' chiedere il rimborso del credito di " +
                    r.tagliato("credcanoninonric"));
    righe.emplace_back("   in sede di dichiarazione dei redditi.");
  }
  righe.emplace_back(
      "CF in caso di utilizzo della dichiarazione precompilata predisposta dall'Agenzia delle Entrate verificare i "
      "dati");
  righe.emplace_back(
      "    forniti dalla presente certificazione in quanto potrebbero essere non coincidenti a seguito di variazione");
  righe.emplace_back("    della CU2020 avvenuta dopo il 7 Marzo.");

  // Eight fields, four kinds of credit and the matching four ending in "con", are merged into the
  // single figure that the note prints.
  const double credito = r.somma({"irpefnonrimb", "addregnonrimb", "addcomnonrimb", "cednonrimb", "irpefnonrimbcon",
                                  "addregnonrimbcon", "addcomnonrimbcon", "cednonrimbcon"});
  if (credito > 0)
    righe.push_back("CN  Credito " + numberText(credito) +
                    " Ass.Fiscale non rimborsato. Tali somme saranno corrisposte dall'Agenzia delle Entrate.");

  // the code without its leading blanks, trailing ones counted
  if (records::trimLeft(r.testo("cfestinto")).size() > 10)
    righe.emplace_back("GI  Conguaglio IRPEF effettuato dal soggetto estinto.");

  const double nonTrattenuto =
      r.somma({"irpefnontratt", "addregnontratt", "addcomnontratt", "cednontratt", "solidnontratt", "tassepnontratt",
               "irpefnontrattcon", "addregnontrattcon", "addcomnontrattcon", "cednontrattcon", "solidnontrattcon",
               "tassepnontrattcon"});
  if (nonTrattenuto > 0) {
    // Each printed figure joins a field with its "con" counterpart: 100 and 20 print as 120. Once
    // the total passes the test all six figures are printed, those at zero too.
    const auto n = [&r](std::string_view a, std::string_view b) { return numberText(r.somma({a, b})); };
    righe.push_back("GL  Importi non trattenuti a seguito di assistenza fiscale: Saldo irpef " +
                    n("irpefnontratt", "irpefnontrattcon") + " Add.Reg.le " + n("addregnontratt", "addregnontrattcon") +
                    " S/do Add.Com.le" + n("addcomnontratt", "addcomnontrattcon"));
    righe.push_back("    Cedolare" + n("cednontratt", "cednontrattcon") + " C.Solidarieta'" +
                    n("solidnontratt", "solidnontrattcon") + " Tass.separata" +
                    n("tassepnontratt", "tassepnontrattcon"));
  }

  // No test for empty ones: all seven are added even when blank, which keeps the number of closing
  // lines constant.
  for (int i = 1; i <= 7; ++i)
    righe.push_back(r.testo("annlibcod" + std::to_string(i)) + "  " + r.testo("annlibtesto" + std::to_string(i)));
  return righe;
}

}  // namespace printcu
