/*
 * Prepares and runs the ordinary certificate print. caricaOrdinaria turns the current set into
 * starting box texts and the output path; stampacuo later gets the agent data, range and path and
 * hands stampaLavoratori a callback that draws one record's pages. Both use the shared basew()
 * area, whose codcu names the file and whose campicu fields supply the employee's values.
 */
#include "printcu/ordinaria.h"

#include "archives/cudip.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "platform/ui.h"
#include "print/stampa.h"
#include "printcu/certificati.h"
#include "printcu/pagine_comuni.h"
#include "printcu/pagine_ordinaria.h"
#include "records/basew.h"
#include "records/numeri.h"

namespace printcu {

using records::basew;

namespace {

constexpr const char* kTitolo = "quelba2020";

// A record number for the range boxes, within what a print can visit.
std::string intero(double valore) {
  return std::to_string(records::interoEntro(valore, -records::kMassimoRecord, records::kMassimoRecord));
}

}  // namespace

std::string fileCertificati(const std::string& codcu) { return "cuo2020-" + codcu + ".pdf"; }

CaricamentoOrdinaria caricaOrdinaria() {
  const Insieme insieme = caricaInsieme();
  CaricamentoOrdinaria c;
  c.dati = insieme.dati;
  // The name, path and range below are filled in even when this is false, so a caller must test
  // trovato, not look for empty texts.
  c.trovato = insieme.trovato;
  if (insieme.parametri.tipologiacu == "2")
    platform::msgBox("Certificazione incoerente : e' di lavoro autonomo", kTitolo);
  c.nome = archives::nomeAllineato(c.dati.sostituto.campi());  // each without its leading blanks
  c.percorso = fileCertificati(basew().codcu);
  c.dal = "1";
  c.al = intero(records::textValue(insieme.parametri.maxdip));
  if (insieme.trovato) c.rilascio = c.dati.sostituto["dataconsegna"];  // a set not found shows none
  return c;
}

bool stampacuo(const print::DatiSostituto& sostituto, const std::string& dal, const std::string& al,
               const std::string& percorso) {
  auto& bw = basew();
  fields::Lettore dati;
  dati.imposta(fields::Archivio::sostituto, sostituto.sostituto);
  dati.imposta(fields::Archivio::dipendente, bw.campicu, bw.campicu2);
  bool frontespizio = false;
  return stampaLavoratori("DCU", percorso, dal, al, [&](print::Documento& documento, std::string_view record) {
    // Must come before the pages: they print the employee fields of the record loaded here.
    archives::caricacu(record);
    // Drawn with the first record that reaches this callback, so a run in which none does adds no
    // front page.
    if (!frontespizio) {
      documento.pagina(paginaFrontespizio(), dati);
      frontespizio = true;
    }
    for (const PaginaDipendente& p : pagineOrdinaria())
      if (dati.vale(p.condizione, p.provato, {})) documento.pagina(*p.pagina, dati);
  });
}

}  // namespace printcu
