/*
 * Stores a page's values into the agent record of a given set and tells the user the outcome.
 */
#include "agent/pagine.h"

#include "archives/frontespizio.h"
#include "platform/ui.h"
#include "records/text.h"

namespace agent {

bool memorizzapagina(const std::string& codice, const Valori& valori) {
  if (records::textValue(codice) <= 0) return false;
  if (!archives::aprifrontespizio(records::trimBlanks(codice))) {
    platform::msgbox("Selezionare prima una certificazione");
    return false;
  }
  const records::Layout& layout = archives::frontespiziocuLayout();
  const bool scritto = archives::riscrivifrontespizio([&](records::Fields& campicu) {
    // Fields are found by name, so the order of `valori` matters only if a name occurs twice: the
    // later value then wins.
    for (const auto& [nome, valore] : valori) records::store(layout.at(nome), valore, campicu);
  });
  if (scritto) platform::msgbox("Memorizzazione effettuata");
  return scritto;
}

}  // namespace agent
