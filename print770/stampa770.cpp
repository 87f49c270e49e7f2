/*
 * Prints the 770 from constant page tables, in which an entry gives a position, a size, a source
 * and, where needed, a format and a condition. carica770 comes first: it sets the year, the
 * extension and the current set, then fills Dati770. stampa770 passes that data into a Corsa770,
 * which the sections share; leggiQuadroSx adds its record to it, and lettore turns the run into
 * the sources that the tables name. Reading and drawing are two separate steps, so an archive that
 * cannot be read stops the run before any page is drawn.
 */
#include "print770/stampa770.h"

#include <limits>

#include "archives/archivi.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "archives/paramarchivi.h"
#include "archives/percorsi.h"
#include "archives/quadrosx.h"
#include "platform/cp1252.h"
#include "platform/ui.h"
#include "print/formati.h"
#include "print/pagina.h"
#include "print/stampa.h"
#include "print770/impegno.h"
#include "print770/lettura.h"
#include "print770/ritenute.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/numeri.h"

namespace print770 {

using namespace fields;
using print::kAnno;
using print::kGiorno;
using print::kMese;
using print::kTesto;
using print::Voce;
using records::basew;

namespace {

// The field is upper-cased in code page 1252 before the comparison, so a stored "c" matches "C".
// The expected value is not converted: pass it in upper case. The whole text has to match, not
// just its first letter.
bool maiuscolo(const Lettore& d, std::string_view nome, std::string_view valore) {
  return platform::upperCp1252(d.testo(dichiarazione770(nome))) == valore;
}
bool dichiarazioneC(const Lettore& d) { return maiuscolo(d, "tipodich", "C"); }
bool dichiarazioneI(const Lettore& d) { return maiuscolo(d, "tipodich", "I"); }
// Compared as stored, without the upper-casing that the representative's pair goes through. A
// value that is neither "M" nor "F", blank included, leaves both boxes empty.
bool sostitutoMaschio(const Lettore& d) { return d.testo(dichiarazione770("sessosost")) == "M"; }
bool sostitutoFemmina(const Lettore& d) { return d.testo(dichiarazione770("sessosost")) == "F"; }
bool rappresentanteMaschio(const Lettore& d) { return maiuscolo(d, "sessorapp", "M"); }
bool rappresentanteFemmina(const Lettore& d) { return maiuscolo(d, "sessorapp", "F"); }

constexpr Sorgente kX = costante("X");
// Names no field, so it goes with entries that print the very field to be tested, such as the
// three parts of dich58. An entry that prints the constant X has to name the field in its
// condition, as the one for dich87 does.
constexpr Condizione kPositivo = quando(Prova::positivo);

constexpr Voce kPagina1[] = {{1.1, 4.2, 10, costante("Originale")}};

// A tick box is an entry that prints the constant X, so its condition alone ties it to the data. A
// date takes three entries on the same field, one each for day, month and year, at their own x.
// The first gruppo puts the test on datanascsost over the entries after it, the two sex boxes
// included, until gruppo(kSempre) lifts it: moving an entry across either line changes when it
// prints.
constexpr Voce kPagina2[] = {
    {4.2, 0.4, 10, sostituto("codfissost")},
    {5.7, 1.5, 10, kX, kTesto, se(dichiarazioneC)},
    {8.2, 1.5, 10, kX, kTesto, se(dichiarazioneI)},
    {19.5, 1.5, 10, kX, kTesto, quando(Prova::positivo, dichiarazione770("dich87"))},
    {4.5, 2.8, 10, sostituto("cognomesost")},
    {12.8, 2.8, 10, sostituto("nomesost")},
    {4.4, 4.1, 10, dichiarazione770("comnascsost")},
    {12.7, 4.1, 10, dichiarazione770("provnascsost")},
    print::gruppo(quando(Prova::positivo, dichiarazione770("datanascsost"))),
    {14.3, 4.1, 10, dichiarazione770("datanascsost"), kGiorno},
    {15.4, 4.1, 10, dichiarazione770("datanascsost"), kMese},
    {16.5, 4.1, 10, dichiarazione770("datanascsost"), kAnno},
    {18.6, 4.1, 10, kX, kTesto, se(sostitutoMaschio)},
    {19.7, 4.1, 10, kX, kTesto, se(sostitutoFemmina)},
    print::gruppo(kSempre),
    {4.4, 5.3, 10, sostituto("codfissost")},
    {12.7, 5.3, 10, sostituto("codattivita")},
    {15.1, 5.3, 10, sostituto("telefonosost")},
    {4.4, 6.6, 10, sostituto("emailsost")},
    {5.3, 8.3, 10, dichiarazione770("statosoc")},
    {7.1, 8.3, 10, dichiarazione770("naturagiur")},
    {9.1, 8.3, 10, dichiarazione770("situazione")},
    {4.4, 9.6, 10, sostituto("codfisrapp")},
    {11.1, 9.6, 10, sostituto("codcarica")},
    {12.6, 9.6, 10, dichiarazione770("dich58"), kGiorno, kPositivo},
    {13.7, 9.6, 10, dichiarazione770("dich58"), kMese, kPositivo},
    {14.7, 9.6, 10, dichiarazione770("dich58"), kAnno, kPositivo},
    {4.4, 10.9, 10, sostituto("cognomerapp")},
    {12.8, 10.9, 10, sostituto("nomerapp")},
    {18.5, 10.9, 10, kX, kTesto, se(rappresentanteMaschio)},
    {19.7, 10.9, 10, kX, kTesto, se(rappresentanteFemmina)},
    {16.6, 9.6, 10, dichiarazione770("dich59"), kGiorno, kPositivo},
    {17.6, 9.6, 10, dichiarazione770("dich59"), kMese, kPositivo},
    {18.7, 9.6, 10, dichiarazione770("dich59"), kAnno, kPositivo},
    {4.5, 12.2, 10, dichiarazione770("dich61"), kGiorno, kPositivo},
    {5.5, 12.2, 10, dichiarazione770("dich61"), kMese, kPositivo},
    {6.6, 12.2, 10, dichiarazione770("dich61"), kAnno, kPositivo},
    {8.2, 12.2, 10, dichiarazione770("dich62")},
    {18.36, 12.2, 10, dichiarazione770("dich63")},
    {4.5, 13.5, 10, dichiarazione770("dich64")},
    {6.9, 13.5, 10, dichiarazione770("dich65")},
    {13.9, 13.5, 10, dichiarazione770("dich66")},
    {4.5, 14.7, 10, dichiarazione770("dich67")},
    {10.5, 14.7, 10, dichiarazione770("dich88")},
    {14.5, 14.7, 10, sostituto("codfissoc")},
    {15.9, 16.0, 10, dichiarazione770("dich68")},
    {16.8, 16.0, 10, dichiarazione770("dich69")},
    {17.8, 16.0, 10, dichiarazione770("dich70")},
    {2.4, 16.8, 10, dichiarazione770("dich98")},
    {4.6, 16.8, 10, dichiarazione770("dich72")},
    {6.4, 16.8, 10, dichiarazione770("dich73")},
    {4.4, 18.1, 10, dichiarazione770("dich74")},
    {12.6, 18.1, 10, dichiarazione770("dich99")},
    {14.1, 18.1, 10, dichiarazione770("dich100")},
    {2.4, 18.5, 10, dichiarazione770("dich101")},
    {19.7, 19.5, 10, dichiarazione770("dich75")},
    {2.4, 21.0, 10, dichiarazione770("dich76")},
    {7.3, 20.6, 10, dichiarazione770("dich77")},
    {4.6, 21.4, 10, dichiarazione770("dich78")},
    {5.8, 21.4, 10, dichiarazione770("dich79")},
    {4.6, 22.3, 10, dichiarazione770("dich80")},
    {5.8, 22.3, 10, dichiarazione770("dich81")},
    {4.6, 23.2, 10, dichiarazione770("dich82")},
    {5.8, 23.2, 10, dichiarazione770("dich83")},
};

constexpr Voce kPagina3[] = {
    {4.4, 0.4, 10, sostituto("codfissost")},
    {14.0, 1.6, 10, sostituto("codfisinter")},
    {19.5, 2.3, 10, dichiarazione770("tipoimpegno770")},
    {19.5, 3.1, 10, dichiarazione770("dich85")},
    {6.6, 4.1, 10, dichiarazione770("dataimpegno770"), kGiorno},
    {7.4, 4.1, 10, dichiarazione770("dataimpegno770"), kMese},
    {8.1, 4.1, 10, dichiarazione770("dataimpegno770"), kAnno},
};

// The order here is the order of the printed pages. stampaFrontespizio and modelli770 both walk
// this array, so a page added here is drawn and has its template listed with no other change.
constexpr print::Pagina kFrontespizio[] = {
    {"770_1.pdf", 10, kPagina1},
    {"770_2.pdf", 10, kPagina2},
    {"770_3.pdf", 10, kPagina3},
};

// The format does two jobs: it shapes the amount on the page, and it selects the fields that
// stampaQuadroSx checks for length. An amount entered without kImporto770 would print unchecked.
// The entries with no format, such as sx36 to sx38, stay out of that check.
constexpr Voce kPaginaSx[] = {
    {9.3, 1.5, 12, sostituto("codfissost"), print::spaziato(16)},
    {17.1, 3.3, 10, costante("1")},
    {5.8, 5.4, 10, quadrosx("sx1"), print::kImporto770},
    {8.6, 5.4, 10, quadrosx("sx3"), print::kImporto770},
    {11.3, 5.4, 10, quadrosx("sx14"), print::kImporto770},
    {14.2, 5.4, 10, quadrosx("sx15"), print::kImporto770},
    {16.9, 5.4, 10, quadrosx("sx7"), print::kImporto770},
    {5.8, 6.7, 10, quadrosx("sx2"), print::kImporto770},
    {8.6, 6.7, 10, quadrosx("sx16"), print::kImporto770},
    {5.8, 7.9, 10, quadrosx("sx12"), print::kImporto770},
    {8.6, 7.9, 10, quadrosx("sx13"), print::kImporto770},
    {11.3, 7.9, 10, quadrosx("sx11"), print::kImporto770},
    {14.2, 7.9, 10, quadrosx("sx15"), print::kImporto770},
    {16.9, 7.9, 10, quadrosx("sx17"), print::kImporto770},
    {5.6, 9.2, 10, quadrosx("sx4"), print::kImporto770},
    {7.9, 9.2, 10, quadrosx("sx6"), print::kImporto770},
    {10.2, 9.2, 10, quadrosx("sx8"), print::kImporto770},
    {12.5, 9.2, 10, quadrosx("sx5"), print::kImporto770},
    {14.7, 9.2, 10, quadrosx("sx9"), print::kImporto770},
    {17.0, 9.2, 10, quadrosx("sx10"), print::kImporto770},
    {7.1, 9.6, 10, quadrosx("sx36")},
    {9.5, 9.6, 10, quadrosx("sx37")},
    {12.0, 9.6, 10, quadrosx("sx38")},
    {15.0, 10.1, 10, quadrosx("sx39"), print::kImporto770},
    {17.5, 10.1, 10, quadrosx("sx40"), print::kImporto770},
    {15.0, 10.5, 10, quadrosx("sx41"), print::kImporto770},
    {17.5, 10.5, 10, quadrosx("sx42"), print::kImporto770},
    {8.4, 11.7, 10, quadrosx("sx43"), print::kImporto770},
    {11.4, 11.7, 10, quadrosx("sx44"), print::kImporto770},
    {17.2, 11.7, 10, quadrosx("sx45"), print::kImporto770},
    {8.3, 13.5, 10, quadrosx("sx46"), print::kImporto770},
    {11.3, 13.5, 10, quadrosx("sx47"), print::kImporto770},
    {14.5, 13.5, 10, quadrosx("sx48"), print::kImporto770},
    {17.4, 13.5, 10, quadrosx("sx49"), print::kImporto770},
    {17.4, 14.3, 10, quadrosx("sx50"), print::kImporto770},
    {7.3, 25.7, 10, quadrosx("sx59"), print::kImporto770},
    {9.9, 25.7, 10, quadrosx("sx60"), print::kImporto770},
    {12.4, 25.7, 10, quadrosx("sx61"), print::kImporto770},
    {14.9, 25.7, 10, quadrosx("sx62"), print::kImporto770},
    {17.4, 25.7, 10, quadrosx("sx51"), print::kImporto770},
    {7.8, 26.6, 10, quadrosx("sx18")},
    {10.4, 26.6, 10, quadrosx("sx19")},
    {13.2, 26.6, 10, quadrosx("sx21")},
    {15.3, 26.6, 10, quadrosx("sx20")},
    {17.2, 26.6, 10, quadrosx("sx23"), print::kFormaCorta},
    {17.2, 27.4, 10, quadrosx("sx24"), print::kFormaCorta},
};
constexpr print::Pagina kQuadroSx{"770_9.pdf", 12, kPaginaSx};

constexpr auto kCanali = records::canali::kStampe770;
// Rows past the end of RCU are not read whatever the count says.
constexpr long kMassimoRighe = std::numeric_limits<long>::max();

// Records 1 to 3 of the set's FCU archive, which the window loads.
std::optional<records::Canale> leggiCaricati() {
  // carica770 and stampabile both come through here, so the message shown at print time rests on
  // the same checks as the one shown at load time.
  return leggiSostituto(kCanali.sostituto, {archives::kRecordFrontespizio, archives::kRecordParamarchivi,
                                            archives::kRecordFrontespizio770});
}

// Built anew for each section from what the run holds at that moment. The SX source is set only
// once its record has been read, which lets the frontispiece print in a run that leaves the quadro
// SX out.
Lettore lettore(const Corsa770& corsa) {
  Lettore d;
  d.imposta(Archivio::sostituto, corsa.sostituto.sostituto);
  d.imposta(Archivio::dichiarazione770, corsa.sostituto.dichiarazione);
  if (corsa.quadrosx) d.imposta(Archivio::quadrosx, *corsa.quadrosx);
  return d;
}

}  // namespace

// Safe to call again on the same Dati770: what an earlier load left is cleared before the early
// return, so a failed load cannot leave the previous agent's data beside letto = false.
void carica770(Dati770& dati) {
  auto& bw = basew();
  bw.anno = "2019";
  bw.impostaEstensione();
  archives::leggidisco(kCanali.installazione);
  archives::leggicodcu();
  // The path contains the drive and the year, so it is built after both are set. It is filled in
  // even when the archive turns out to be unreadable.
  dati.filepdf = archives::fileStampa770();
  std::optional<records::Canale> fcu = leggiCaricati();
  dati.letto = fcu.has_value();
  dati.sostituto = {};
  dati.maxritenute = 0;
  if (!fcu) return;
  print::caricafcu(*fcu, dati.sostituto);
  // The count is stored as text. It is converted and held between 0 and kMassimoRighe, so a
  // negative entry cannot become a negative number of rows. Without the parameters it stays at the
  // 0 set above.
  if (const auto parametri = archives::leggiParamarchivi(*fcu))
    dati.maxritenute = records::interoEntro(records::textValue(parametri->maxritenute), 0L, kMassimoRighe);
}

// Goes by the stored outcome. The second read serves only for its message and its result is
// dropped: even if the archive has become readable meanwhile the answer is false, because dati
// still holds the blanks of the failed load.
bool stampabile(const Dati770& dati) {
  if (dati.letto) return true;
  leggiCaricati();  // the load step's box again
  return false;
}

// Gathered from the same tables that drive the drawing, so the list cannot drift from the pages.
// The order is frontispiece, withholding rows, quadro SX, commitment.
std::vector<std::string_view> modelli770() {
  std::vector<std::string_view> modelli;
  for (const print::Pagina& p : kFrontespizio) modelli.push_back(p.modello);
  for (std::string_view m : modelliRitenute()) modelli.push_back(m);
  modelli.push_back(kQuadroSx.modello);
  modelli.push_back(kModelloImpegno);
  return modelli;
}

// One set of sources serves all the pages, while each page is resolved again on every run.
void stampaFrontespizio(Corsa770& corsa) {
  const Lettore d = lettore(corsa);
  for (const print::Pagina& p : kFrontespizio) print::PaginaRisolta(p).disegna(corsa.writer, d);
}

bool leggiQuadroSx(Corsa770& corsa) {
  std::optional<records::Canale> fcu = archives::archivioEsistente(kCanali.quadrosx, "FCU");
  const auto record = fcu ? fcu->leggi(archives::kRecordQuadroSx) : std::nullopt;
  if (!record) return false;
  corsa.quadrosx = records::Record(archives::quadrosxLayout(), *record);
  return true;
}

// Needs leggiQuadroSx to have returned true, since the record is dereferenced without a test.
// Amounts that are too long are reported under a label such as "quadro SX sx4"; they do not stop
// the page, which is drawn all the same.
void stampaQuadroSx(Corsa770& corsa) {
  // Resolved at the first call and kept for later runs, which is possible because the table is
  // constant and the record's values come in only with disegna.
  static const print::PaginaRisolta pagina(kQuadroSx);
  for (const records::Field* f : pagina.campiInForma(print::TipoFormato::importo770)) {
    const std::string& campo = (*corsa.quadrosx)[*f];
    if (print::importoLungo(campo)) segnalaImportoLungo(corsa, "quadro SX " + std::string(f->name), campo);
  }
  pagina.disegna(corsa.writer, lettore(corsa));
}

bool stampa770(const Dati770& dati, const Sezioni770& sezioni) {
  // Declared before corsa, which is built on its writer: the document has to exist first and be
  // destroyed last.
  print::Documento documento;
  Corsa770 corsa{documento.writer(), dati.sostituto, dati.maxritenute, {}, {}, {}, {}, false};
  const bool scritto = stampaLetta(
      documento, dati.filepdf,
      // what is only read first: the rows' preparation rewrites them
      [&] {
        // The chain stops at the first failure. With all sections chosen and record 4 unreadable,
        // leggiQuadroSx returns false and preparaRitenute is never called, so the rows stay as
        // they were. Sections not chosen count as passed and their archives are not touched.
        return stampabile(dati) && (!sezioni.quadrosx || leggiQuadroSx(corsa)) &&
               (!sezioni.ritenute || preparaRitenute(corsa));
      },
      [&] {
        if (sezioni.frontespizio) stampaFrontespizio(corsa);
        // False abandons the whole document, including frontispiece pages already drawn; the
        // quadro SX and the list of long amounts are then skipped.
        if (sezioni.ritenute && !stampaRitenute(corsa)) return false;
        if (sezioni.quadrosx) stampaQuadroSx(corsa);
        // Comes after all the sections because the quadro SX adds its own long amounts to the run;
        // called earlier, it would miss them.
        mostraImportiLunghi(corsa);
        return true;
      });
  // the slot's box named the archive; the print it stopped is not written either
  if (!scritto && corsa.rcuNonRiscritto)
    platform::msgBox("Il file " + dati.filepdf + " non e' stato scritto: non si riesce a riscrivere l'archivio " +
                     corsa.rcu->percorso());
  return scritto;
}

}  // namespace print770
