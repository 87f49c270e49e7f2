/*
 * Prints the certificates of employees and of self-employed workers through one shared loop.
 * caricaInsieme opens the current set for the dialogs; stampacus and stampacuaut then prepare
 * their pages and sources and hand stampaLavoratori a function that draws one worker. The field
 * buffers in basew are the link between the two: each record is loaded into them before its pages
 * are drawn.
 */
#include "printcu/certificati.h"

#include "archives/archivi.h"
#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "archives/percorsi.h"
#include "platform/cp1252.h"
#include "print/stampa.h"
#include "printcu/ordinaria.h"
#include "printcu/pagine_autonomi.h"
#include "printcu/pagine_comuni.h"
#include "printcu/pagine_ordinaria.h"
#include "printcu/pagine_sintetica.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/numeri.h"
#include "records/text.h"

namespace printcu {

using records::basew;
using records::textValue;

// The drive, the extension and the set code are put in place before the archive is opened. A
// refused archive returns the default Insieme, with trovato false and blank data.
Insieme caricaInsieme() {
  auto& bw = basew();
  archives::leggidisco();
  bw.impostaEstensione();
  archives::leggicodcu();
  Insieme insieme;
  auto fcu = print::archivioSostituto(records::canali::kStampeCu.sostituto);
  if (!fcu) return insieme;
  insieme.trovato = true;
  if (auto parametri = archives::leggiParamarchivi(*fcu)) insieme.parametri = *parametri;
  print::caricafcu(*fcu, insieme.dati);
  return insieme;
}

// The archive is opened before the document is begun, so a missing one ends the run with nothing
// started at uscita.
bool stampaLavoratori(std::string_view archivio, const std::string& uscita, const std::string& dal,
                      const std::string& al, const Certificato& certificato) {
  auto lavoratori = archives::archivioEsistente(records::canali::kStampeCu.lavoratori, archivio);
  if (!lavoratori) return false;
  lavoratori->lasciaAperto();  // as the record routines after a print expect it
  const print::Intervallo r = print::intervallo(textValue(dal), textValue(al), *lavoratori);
  print::Documento documento;
  documento.inizia(uscita);
  // For records 3 to 5 with 4 not in use, certificato runs for 3 and 5. An empty range draws no
  // certificate, yet the document is still concluded.
  for (long n = r.primo; n <= r.ultimo; ++n) {
    // a failed read leaves the buffer of the record before: not this one
    const auto record = lavoratori->leggi(n);
    if (!record || !daStampare(*record)) continue;
    certificato(documento, *record);
  }
  return documento.concludi();
}

bool stampabile(bool trovato) {
  if (trovato) return true;
  caricaInsieme();  // says again why the set cannot be printed
  return false;
}

std::string numeroSenzaSpazio(const std::string& campo) {
  return records::trimLeft(records::numberText(textValue(campo)));
}

// Both names take codcu at the moment of the call, so caricaInsieme has to have run first.
std::string uscitaSintetica() { return "cus2020-" + basew().codcu + ".pdf"; }
std::string uscitaAutonomi() { return fileCertificati(basew().codcu); }

// The emptiness test protects the look at the first character. The comparison covers the marker
// and the nine characters after it, so a code with nine leading blanks is refused even if
// something follows them.
bool daStampare(std::string_view record) {
  return !record.empty() && record[0] == records::kMarker && record.compare(0, 10, "$         ") != 0;
}

// The pages are resolved once and the sources bound once, ahead of the loop; caricacu then brings
// in each record, so it must run before the first page. The annotations come between cus5 and the
// two optional pages.
bool stampacus(const print::DatiSostituto& sostituto, const Scelte& scelte) {
  static const print::PaginaRisolta cus2(paginaCus2()), cus3(paginaCus3()), cus4(paginaCus4()), cus5(paginaCus5()),
      cus9(paginaCus9());
  const print::PaginaRisolta& cus1 = paginaCus1(Lavoratore::dipendente);
  auto& bw = basew();
  const bool extra = platform::upperCp1252(scelte.extra) == "S";
  fields::Lettore dati;
  dati.imposta(fields::Archivio::sostituto, sostituto.sostituto);
  dati.imposta(fields::Archivio::dipendente, bw.campicu, bw.campicu2);
  return stampaLavoratori("DCU", uscitaSintetica(), scelte.dal, scelte.al,
                          [&](print::Documento& documento, std::string_view record) {
                            archives::caricacu(record);
                            for (const print::PaginaRisolta* p : {&cus1, &cus2, &cus3, &cus4, &cus5})
                              documento.pagina(*p, dati);
                            disegnaAnnotazioni(documento.writer(), dati);
                            if (!extra) return;
                            documento.pagina(cus9, dati);
                            disegnaCus10(documento.writer());
                          });
}

bool stampacuaut(const print::DatiSostituto& sostituto, const Scelte& scelte) {
  static const print::PaginaRisolta cus7(paginaCus7()), cus8(paginaCus8());
  const print::PaginaRisolta& cus1 = paginaCus1(Lavoratore::autonomo);
  const print::PaginaRisolta& cuo1 = paginaFrontespizio();
  auto& bw = basew();
  // Here extra is read as a number, while stampacus compares it with the letter "S".
  const bool frontespizio = textValue(scelte.extra) != 0;
  fields::Lettore dati;
  dati.imposta(fields::Archivio::sostituto, sostituto.sostituto);
  dati.imposta(fields::Archivio::autonomo, bw.campicu);
  return stampaLavoratori("ACU", uscitaAutonomi(), scelte.dal, scelte.al,
                          [&](print::Documento& documento, std::string_view record) {
                            archives::caricaacu(record);
                            if (frontespizio) documento.pagina(cuo1, dati);
                            for (const print::PaginaRisolta* p : {&cus1, &cus7, &cus8}) documento.pagina(*p, dati);
                          });
}

}  // namespace printcu
