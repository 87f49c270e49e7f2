/*
 * Writes one page's fields into a set's front record and leaves the others as the file holds them,
 * checking the code, the archive and each write step in turn.
 */
#include "agent/memorizzapagina.h"

#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "archives/percorsi.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/numeri.h"
#include "records/text.h"

namespace agent {

bool memorizzaPagina(const std::string& codice, const Valori& valori) {
  if (records::textValue(codice) <= 0) return false;
  const std::string insieme = records::trimBlanks(codice);
  // The order matters: `codiceValido` must accept the text before `std::stoi` converts it.
  if (!archives::codiceValido(insieme) ||
      !platform::fileExists(archives::percorsoArchivio("FCU", std::stoi(insieme)))) {
    platform::msgBox("Selezionare prima una certificazione");
    return false;
  }
  // a failed open or read has been reported by the slot routines
  auto fcu = archives::apriFrontespizio(insieme);
  if (!fcu) return false;
  const records::Layout& layout = archives::frontespiziocuLayout();
  bool scritto = archives::riscriviFrontespizio(*fcu, [&](records::Fields& campicu) {
    for (const auto& [nome, valore] : valori) records::store(layout.at(nome), valore, campicu);
  });
  // `chiudi` stands first so that it also runs after a failed rewrite; the other way round, `&&`
  // would skip it.
  scritto = fcu->chiudi() && scritto;  // on the disk before the user is told
  if (scritto) platform::msgBox("Memorizzazione effettuata");
  return scritto;
}

}  // namespace agent
