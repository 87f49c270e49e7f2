#include "agent/contacertificati.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "archives/archivi.h"
#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/numeri.h"

namespace agent {

namespace {

// Counts the certificates among records 1 to `massimo` of the archive
// `prefisso` of set codcu, read on `slot`; nothing when a read failed.
std::optional<int> conta(int slot, const char* prefisso, double massimo, bool (*certifica)(std::string_view)) {
  records::Canale archivio = archives::archivio(slot, prefisso);
  const long ultimo = records::interoEntro(massimo, 0L, archives::kMassimoLavoratori);
  if (!archivio.apri()) return std::nullopt;
  int n = 0;
  for (long r = 1; r <= ultimo; ++r) {
    const auto record = archivio.leggi(r);
    if (!record) return std::nullopt;
    if (certifica(*record)) ++n;
  }
  return n;
}

}  // namespace

bool certificato(std::string_view record, const records::Layout& layout,
                 std::initializer_list<std::string_view> importi) {
  if (!records::inUso(record)) return false;
  double somma = 0;
  for (std::string_view nome : importi) somma += records::textValue(records::cut(layout.at(nome), record));
  // amounts are euros and cents: 0.10 + 0.20 - 0.30 is nothing, whatever the
  // binary fractions make of it
  return std::round(somma * 100) != 0;
}

bool certificatoDip(std::string_view record) {
  return certificato(record, archives::cudipLayout(),
                     {"reddind", "redddet", "impostalorda", "arrdet", "arrnodet", "imponprev"});
}

bool certificatoAut(std::string_view record) {
  return certificato(record, archives::cuautLayout(), {"aut22", "aut23", "aut24", "aut25", "aut26"});
}

bool contacertificati() {
  // a set that no longer exists is not brought back as an empty archive
  if (!archives::insiemeCorrente()) return false;
  const auto& canali = records::canali::kSostituto;
  std::optional<archives::Paramarchivi> parametri;
  {
    records::Canale fcu = archives::archivio(canali.sostituto, "FCU");
    if (fcu.apri()) parametri = archives::leggiParamarchivi(fcu);
  }
  if (!parametri) return false;
  const double tipo = records::textValue(parametri->tipologiacu);
  std::optional<int> dipendenti = 0, autonomi = 0;
  if (tipo == 1 || tipo == 3)
    dipendenti = conta(canali.dipendenti, "DCU", records::textValue(parametri->maxdip), certificatoDip);
  if (tipo == 2 || tipo == 3)
    autonomi = conta(canali.autonomi, "ACU", records::textValue(parametri->maxaut), certificatoAut);
  if (!dipendenti || !autonomi) return false;

  const auto conteggi = [&](records::Fields& campicu) {
    const auto& layout = archives::frontespiziocuLayout();
    records::store(layout.at("numcertdip"), std::to_string(*dipendenti), campicu);
    records::store(layout.at("numcertaut"), std::to_string(*autonomi), campicu);
  };
  records::Canale fcu = archives::archivio(canali.sostituto, "FCU");
  const bool scritto = fcu.apri() && archives::riscriviFrontespizio(fcu, conteggi);
  // the counts are stored only once they reached the disk
  const bool chiuso = fcu.chiudi();
  return scritto && chiuso;
}

}  // namespace agent
