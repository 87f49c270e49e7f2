/*
 * Sets up, creates, lists and deletes the archive files of a certificate set. Each archive is
 * found by its prefix and a set code, which is codcu in the shared basew() unless one is passed,
 * and its record length comes from the record's layout. Creation and the parameter store use the
 * same slot, so each closes its channel before another archive takes it.
 */
#include "archives/archivi.h"

#include <stdexcept>
#include <vector>

#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "archives/percorsi.h"
#include "archives/rigaritenuta.h"
#include "platform/cp1252.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/text.h"

namespace archives {
using records::basew;

namespace {

constexpr const char* kArchivi[] = {"FCU", "DCU", "ACU", "RCU"};

// Joins the paths for a message: two give "a, b", none gives an empty text.
std::string elencoPercorsi(const std::vector<std::string>& percorsi) {
  std::string out;
  for (const auto& p : percorsi) out += (out.empty() ? "" : ", ") + p;
  return out;
}

}  // namespace

// The length follows the layout, so a changed layout changes the file's record size too. A prefix
// outside the four throws instead of giving a length that would misplace records.
std::int16_t lunghezzaArchivio(std::string_view prefisso) {
  const auto lunghezza = [](const records::Layout& l) { return static_cast<std::int16_t>(l.recordLength()); };
  if (prefisso == "FCU") return lunghezza(archives::frontespiziocuLayout());
  if (prefisso == "DCU") return lunghezza(archives::cudipLayout());
  if (prefisso == "ACU") return lunghezza(archives::cuautLayout());
  if (prefisso == "RCU") return lunghezza(archives::rigaritenutaLayout());
  throw std::invalid_argument("no archive " + std::string(prefisso));
}

records::Canale archivio(int slot, std::string_view prefisso) {
  return {slot, percorsoArchivio(std::string(prefisso)), static_cast<std::size_t>(lunghezzaArchivio(prefisso))};
}

records::Canale archivio(int slot, std::string_view prefisso, int codice) {
  return {slot, percorsoArchivio(std::string(prefisso), codice), static_cast<std::size_t>(lunghezzaArchivio(prefisso))};
}

std::optional<records::Canale> archivioEsistente(int slot, std::string_view prefisso) {
  records::Canale canale = archivio(slot, prefisso);
  // Tested before apri so that a missing file gets its own message; a failed apri shows none from
  // here and just gives nullopt.
  if (!platform::fileExists(canale.percorso())) {
    platform::msgBox("Archivio inesistente " + canale.percorso());
    return std::nullopt;
  }
  if (!canale.apri()) return std::nullopt;
  return canale;
}

std::vector<int> codiciEsistenti() {
  // one listing of the data folder: a path lookup per code costs a folder search for each missing one
  const auto nomi = platform::fileNamesIn(cartellaDati());
  std::vector<int> codici;
  for (int n = 1; n <= kMaxCodice; ++n)
    if (nomi.count(platform::upperCp1252(nomeArchivio("FCU", n)))) codici.push_back(n);
  return codici;
}

// With codes 1, 2 and 4 taken, n = 3 meets 4 in third place and 3 is returned. With just 1 and 2,
// n = 3 runs past the list and is returned as well.
int proponiCodice() {
  const std::vector<int> codici = codiciEsistenti();
  // in code order: the first free code is the first place that holds another code
  for (std::size_t n = 1; n <= kMaxCodice; ++n)
    if (n > codici.size() || codici[n - 1] != static_cast<int>(n)) return static_cast<int>(n);
  return 0;
}

void creaArchivi(const Paramarchivi& parametri) {
  std::vector<std::string> falliti, creati;
  bool esistente = false;
  for (const std::string prefisso : kArchivi) {
    records::Canale canale = archivio(records::canali::kInsieme.archivio, prefisso);
    // An archive already there is left untouched and is no failure, but it holds back the closing
    // success message. The other prefixes are still created.
    if (platform::fileExists(canale.percorso())) {
      platform::msgBox("Archivio " + canale.percorso() + " Gia' esistente");
      esistente = true;
      continue;
    }
    bool ok = canale.crea();
    // Noted before the records are written, so that an FCU whose first records fail is removed
    // too.
    if (ok) creati.push_back(canale.percorso());
    if (ok && prefisso == "FCU") {
      ok = canale.apri();
      // Record 1 starts as the marker and blanks: in use, with empty fields. Without the marker
      // elencocu would leave the new set out of the pick list.
      ok = ok && canale.scrivi(1, records::padTo(std::string(1, records::kMarker), lunghezzaArchivio("FCU")));
      ok = ok && scriviParamarchivi(canale, parametri);
    }
    // chiudi stands first so that it runs after a failure too; a failed close counts as a failed
    // archive.
    ok = canale.chiudi() && ok;
    if (!ok) falliti.push_back(canale.percorso());
  }
  if (!falliti.empty()) {
    // a half-made set would answer "Gia' esistente" to every retry: take back what this attempt made
    for (const std::string& path : creati) platform::removeFile(path);
    platform::msgBox("Archivi non creati correttamente: " + elencoPercorsi(falliti));
  } else if (!esistente)
    platform::msgBox("Archivi correttamente creati");
}

bool insiemeCorrente() {
  const auto& bw = basew();
  // The code is checked first, so an empty or malformed codcu never becomes a path.
  return codiceValido(bw.codcu) && platform::fileExists(percorsoArchivio("FCU"));
}

bool salvaParamarchivi(const Paramarchivi& parametri) {
  records::Canale fcu = archivio(records::canali::kInsieme.archivio, "FCU");
  const bool scritto = fcu.apri() && scriviParamarchivi(fcu, parametri);
  // Closes whether or not the write worked, and reports success only when both did.
  return fcu.chiudi() && scritto;
}

void eliminaArchivi() {
  auto& bw = basew();
  // Slots are closed first, so that no channel still holds a file about to be removed.
  bw.chiuditutti();
  std::vector<std::string> rimasti;
  for (const char* prefisso : {"FCU", "ACU", "DCU"}) {
    const std::string path = percorsoArchivio(prefisso);
    // A failed removal does not stop the loop: the others are still tried and the message names
    // each file that remains.
    if (!platform::removeFile(path)) rimasti.push_back(path);
  }
  if (rimasti.empty())
    platform::msgBox("Certificazione eliminata");
  else
    platform::msgBox("Certificazione non eliminata: restano " + elencoPercorsi(rimasti));
}

}  // namespace archives
