#include "print/caricafcu.h"

#include "archives/archivi.h"
#include "archives/paramarchivi.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/numeri.h"
#include "records/text.h"

namespace print {

namespace {

// The numeric value of a one-character code: 0 unless it holds 1 to 9.
bool nullo(const std::string& codice) { return records::textValue(codice) == 0; }

}  // namespace

std::optional<records::Canale> archivioSostituto(int slot) {
  std::optional<records::Canale> fcu = archives::archivioEsistente(slot, "FCU");
  if (fcu && !archives::sostitutoInUso(*fcu, [](const std::string& rifiuto) { platform::msgBox(rifiuto); }))
    return std::nullopt;
  return fcu;
}

void caricafcu(records::Canale& fcu, DatiSostituto& dati) {
  // leggi shows its own failure; the buffer then still holds an earlier read,
  // maybe of another set, so a failed read loads nothing
  const auto record1 = fcu.leggi(archives::kRecordFrontespizio);
  dati.sostituto = records::Record(archives::frontespiziocuLayout(), record1.value_or(std::string_view()));
  records::basew().ragsoc = archives::nomeUnito(dati.sostituto.campi());

  const auto record3 = fcu.leggi(archives::kRecordFrontespizio770);
  if (!record3 || record3->empty() || (*record3)[0] != records::kMarker) {
    dati.dichiarazione = records::Record(archives::frontespizio770Layout());
    return;
  }
  records::Record& d = dati.dichiarazione = records::Record(archives::frontespizio770Layout(), *record3);
  const std::size_t lunghezza = records::trimBlanks(dati.sostituto["codfissost"]).size();
  if (lunghezza == 11) {
    if (nullo(d["statosoc"])) d["statosoc"].assign(1, '1');
    if (nullo(d["situazione"])) d["situazione"].assign(1, '6');
  } else if (lunghezza == 16) {
    d["statosoc"].assign(1, ' ');
    d["naturagiur"].assign(2, ' ');
    d["situazione"].assign(1, ' ');
  }
}

}  // namespace print
