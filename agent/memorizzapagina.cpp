#include "agent/memorizzapagina.h"

#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "platform/paths.h"
#include "records/basew.h"
#include "platform/ui.h"
#include "records/text.h"

namespace agent {

bool memorizzapagina(const std::string& codice, const Valori& valori) {
  if (records::textValue(codice) <= 0) return false;
  const std::string insieme = records::trimBlanks(codice);
  if (!archives::codiceValido(insieme) ||
      !platform::fileExists(records::basew().archivio("FCU", std::stoi(insieme)))) {
    platform::msgbox("Selezionare prima una certificazione");
    return false;
  }
  // a failed open or read has been reported by the slot routines
  if (!archives::aprifrontespizio(insieme)) return false;
  const records::Layout& layout = archives::frontespiziocuLayout();
  const bool scritto = archives::riscrivifrontespizio([&](records::Fields& campicu) {
    for (const auto& [nome, valore] : valori) records::store(layout.at(nome), valore, campicu);
  });
  if (scritto) platform::msgbox("Memorizzazione effettuata");
  return scritto;
}

}  // namespace agent
