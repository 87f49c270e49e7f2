#include "agent/contacertificati.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "archives/frontespizio.h"
#include "records/basew.h"
#include "records/text.h"
#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/archivi.h"
#include "archives/paramarchivi.h"

namespace agent {

using records::basew;

namespace {

// Counts the certificates among records 1 to `massimo` of the archive
// `prefisso` of set codcu, read on `slot`; nothing when a read failed.
std::optional<int> conta(int slot, const char* prefisso, double massimo, bool (*certifica)(const std::string&)) {
  auto& bw = basew();
  archives::preparaarchivio(slot, prefisso);
  // the maxima are four-character fields
  const long ultimo = massimo < 1 ? 0 : static_cast<long>(std::min(massimo, 9999.0));
  std::optional<int> n = 0;
  if (!bw.apricanale()) n.reset();
  for (long r = 1; n && r <= ultimo; ++r) {
    bw.numrec = r;
    if (!bw.leggirec()) {
      n.reset();
    } else if (certifica(bw.recin[slot])) {
      ++*n;
    }
  }
  bw.chiudicanale(slot);
  return n;
}

bool apriFcu() { return archives::apriarchivio(1, "FCU"); }

}  // namespace

bool certificato(const std::string& record, const records::Layout& layout,
                 std::initializer_list<std::string_view> importi) {
  if (record.empty() || record[0] != records::kMarker) return false;
  double somma = 0;
  for (std::string_view nome : importi) somma += records::textValue(records::cut(layout.at(nome), record));
  // amounts are euros and cents: 0.10 + 0.20 - 0.30 is nothing, whatever the
  // binary fractions make of it
  return std::llround(somma * 100) != 0;
}

bool certificatodip(const std::string& record) {
  return certificato(record, archives::cudipLayout(),
                     {"reddind", "redddet", "impostalorda", "arrdet", "arrnodet", "imponprev"});
}

bool certificatoaut(const std::string& record) {
  return certificato(record, archives::cuautLayout(), {"aut22", "aut23", "aut24", "aut25", "aut26"});
}

bool contacertificati() {
  auto& bw = basew();
  // a set that no longer exists is not brought back as an empty archive
  if (!archives::insiemeCorrente()) return false;
  archives::Paramarchivi parametri;
  const bool letti = apriFcu() && archives::leggiparamarchivi(parametri);
  bw.chiudicanale(1);
  if (!letti) return false;
  const double tipo = records::textValue(parametri.tipologiacu);
  std::optional<int> dipendenti = 0, autonomi = 0;
  if (tipo == 1 || tipo == 3)
    dipendenti = conta(kSlotDipendenti, "DCU", records::textValue(parametri.maxdip), certificatodip);
  if (tipo == 2 || tipo == 3)
    autonomi = conta(kSlotAutonomi, "ACU", records::textValue(parametri.maxaut), certificatoaut);
  if (!dipendenti || !autonomi) return false;

  const auto conteggi = [&](records::Fields& campicu) {
    const auto& layout = archives::frontespiziocuLayout();
    records::store(layout.at("numcertdip"), std::to_string(*dipendenti), campicu);
    records::store(layout.at("numcertaut"), std::to_string(*autonomi), campicu);
  };
  const bool scritto = apriFcu() && archives::riscrivifrontespizio(conteggi);
  // the counts are stored only once they reached the disk
  const bool chiuso = bw.chiudicanale(1);
  return scritto && chiuso;
}

}  // namespace agent
