#include "archives/current_set.h"

#include <cctype>
#include <vector>

#include "archives/frontespizio.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/text.h"
#include "archives/archivi.h"

namespace archives {
using records::basew;

void leggidisco(int slot) {
  auto& bw = basew();
  bw.canale = slot;
  bw.nomearc[slot] = records::Basew::fileinstallazione();
  bw.lunrec[slot] = kLunghezzaInstallazione;
  bw.apricanale();
  bw.numrec = 1;
  // a failed read leaves another file's record in the buffer
  bw.disco = bw.leggirec() ? records::mid(bw.recin[slot], 1, 2) : "  ";
  bw.chiudicanale(slot);
}

bool codiceValido(const std::string& codice) {
  if (codice.empty() || codice.size() > 3) return false;
  for (char c : codice)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const int n = std::stoi(codice);
  return n >= 1 && n <= kMaxCodice;
}

void mostraScrol() {
  auto& bw = basew();
  const std::vector<std::string> righe(bw.elenco.begin() + 1, bw.elenco.begin() + 1 + bw.nelenco);
  const platform::Pick scelta = platform::picker().pick(righe);
  const bool valida = scelta.line >= 0 && scelta.line < static_cast<int>(righe.size());
  if (scelta.confirmed && valida) {
    bw.esito = 0;
    bw.scelta = righe[static_cast<std::size_t>(scelta.line)];
    bw.indscelta = scelta.line + 1;
  } else {
    bw.esito = 1;
    bw.scelta = std::string(valida ? righe[static_cast<std::size_t>(scelta.line)].size() : 0, ' ');
  }
}

void leggicodcu() {
  auto& bw = basew();
  bw.canale = 6;
  bw.nomearc[6] = bw.filedcu();
  bw.lunrec[6] = kLunghezzaDcu;
  bw.apricanale();
  bw.numrec = 1;
  // dcu.dat is written by companion programs too: take only a plain code
  const bool letto = bw.leggirec();
  const std::string codice = records::trimBlanks(records::mid(bw.recin[6], 2, 3));
  bw.codcu = letto && bw.recin[6][0] == records::kMarker && codiceValido(codice) ? codice : "";
  bw.chiudicanale(6);
}

bool scrivicodcu() {
  auto& bw = basew();
  bw.canale = 10;
  bw.nomearc[10] = bw.filedcu();
  bw.lunrec[10] = kLunghezzaDcu;
  bool ok = bw.creafile();
  ok = bw.apricanale() && ok;
  bw.numrec = 1;
  bw.recout[10] = std::string(1, records::kMarker) + bw.codcu;
  ok = bw.scrivirec() && ok;
  return bw.chiudicanale(10) && ok;
}

std::string codiceDaScelta(const std::string& scelta) {
  return records::trimBlanks(records::numberText(records::textValue(records::mid(scelta, 1, 3))));
}

std::string cognomesost(const std::string& record1) {
  return records::cut(archives::frontespiziocuLayout().at("cognomesost"), record1);
}

std::string nomesost(const std::string& record1) {
  return records::cut(archives::frontespiziocuLayout().at("nomesost"), record1);
}

void costruisciElencoCu() {
  auto& bw = basew();
  bw.nelenco = 0;
  for (const int n : codiciEsistenti()) {
    preparaarchivio(1, "FCU", n);
    bw.apricanale();
    bw.numrec = 1;
    if (!bw.leggirec() || bw.recin[1][0] != records::kMarker) continue;
    bw.elenco[++bw.nelenco] =
        records::padTo(std::to_string(n), 3) + " " + cognomesost(bw.recin[1]) + " " + nomesost(bw.recin[1]);
  }
  bw.chiudicanale(1);
}

}  // namespace archives
