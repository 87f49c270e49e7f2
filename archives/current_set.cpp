/*
 * Keeps track of which certificate set is current and lets the user pick another. The state lives
 * in basew(): codcu is the current code, elenco with nelenco the list of sets. For a pick,
 * elencocu fills the list, mostraScrol shows it and codiceDaScelta takes the code from the chosen
 * line. The caller must put that code in codcu before scrivicodcu, which stores whatever codcu
 * holds.
 */
#include "archives/current_set.h"

#include <cctype>
#include <vector>

#include "archives/archivi.h"
#include "archives/frontespizio.h"
#include "archives/percorsi.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/canale.h"
#include "records/canali.h"
#include "records/numeri.h"
#include "records/text.h"

namespace archives {
using records::basew;

void leggidisco(int slot) {
  records::Canale installazione(slot, fileInstallazione(), kLunghezzaInstallazione);
  installazione.apri();
  const auto record = installazione.leggi(1);
  // An unreadable record gives two blanks, so disco never keeps an earlier value.
  basew().disco = record ? records::mid(*record, 1, 2) : "  ";
}

bool codiceValido(const std::string& codice) {
  // The length limit comes before stoi, which could otherwise overflow. "7" and "007" pass; "0",
  // "500" and "1a" do not.
  if (codice.empty() || codice.size() > 3) return false;
  for (char c : codice)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const int n = std::stoi(codice);
  return n >= 1 && n <= kMaxCodice;
}

std::optional<Scelta> mostraScrol() {
  auto& bw = basew();
  const std::vector<std::string> righe(bw.elenco.begin() + 1, bw.elenco.begin() + 1 + bw.nelenco);
  const platform::Pick scelta = platform::picker().pick(righe);
  if (!scelta.confirmed || scelta.line < 0 || scelta.line >= static_cast<int>(righe.size())) return std::nullopt;
  return Scelta{righe[static_cast<std::size_t>(scelta.line)], scelta.line + 1};
}

void leggicodcu() {
  records::Canale dcu(records::canali::kInsieme.dcu, fileDcu(), kLunghezzaDcu);
  dcu.apri();
  // dcu.dat is written by companion programs too: take only a plain code
  const auto record = dcu.leggi(1);
  const std::string codice = record ? records::trimBlanks(records::mid(*record, 2, 3)) : std::string();
  // Anything else, a missing record included, leaves codcu empty, which codiceValido refuses: no
  // set is current.
  basew().codcu = record && records::inUso(*record) && codiceValido(codice) ? codice : "";
}

bool scrivicodcu() {
  // written whole beside it and renamed into place: a write that fails keeps
  // the set picked before
  const std::string percorso = fileDcu();
  platform::TemporaryFile temporaneo(platform::hostPath(percorso));
  if (!temporaneo.creato()) {
    records::Basew::erroreCreazione(temporaneo.error());
    return false;
  }
  // the slot's boxes name dcu.dat, not the temporary
  records::Canale dcu(records::canali::kInsieme.dcuScritto, percorso, kLunghezzaDcu);
  bool ok = dcu.apriSu(temporaneo.descriptor());
  // The call stands before "&& ok" here and at the close, so both run even after a failed step and
  // the slot is not left open.
  ok = dcu.scrivi(1, std::string(1, records::kMarker) + basew().codcu) && ok;
  ok = dcu.chiudi() && ok;
  if (!ok) return false;
  if (const platform::FileError e = temporaneo.replaceTarget(); e != platform::FileError::None) {
    // Not placed means the old dcu.dat still stands, so the store failed. Placed but unconfirmed
    // means the new code is already in the file: the user is told, and the result is still true.
    if (!temporaneo.placed()) {
      records::Basew::erroreCreazione(e);
      return false;
    }
    platform::msgBox(platform::writtenUnconfirmed(percorso, e, temporaneo.systemError()));
  }
  return true;
}

std::string codiceDaScelta(const std::string& scelta) {
  // Going through a number drops the padding of the three code columns: "7  " becomes 7 and then
  // "7".
  return records::trimBlanks(records::numberText(records::textValue(records::mid(scelta, 1, 3))));
}

void elencocu() {
  auto& bw = basew();
  // Emptied first, and raised only when a line is stored: a set whose record 1 is unreadable or
  // not in use leaves no gap.
  bw.nelenco = 0;
  records::Record sostituto(frontespiziocuLayout());
  for (const int n : codiciEsistenti()) {
    records::Canale fcu = archivio(records::canali::kInsieme.archivio, "FCU", n);
    fcu.apri();
    const auto record = fcu.leggi(kRecordFrontespizio);
    if (!record || !records::inUso(*record)) continue;
    sostituto.carica(*record);
    // The code takes three columns, as codiceDaScelta expects: set 7 gives "7  ", a blank and the
    // name.
    bw.elenco[++bw.nelenco] = records::padTo(std::to_string(n), 3) + " " + nomeSpaziato(sostituto.campi());
  }
}

}  // namespace archives
