/*
 * The picked code travels through the shared record, not as an argument, so it is stored before
 * the later calls.
 */
#include "ui/insieme.h"

#include "archives/current_set.h"
#include "records/basew.h"

namespace ui {

bool scegliInsieme(const std::function<void()>& ricarica, Dcu dcu) {
  auto& bw = records::basew();
  archives::elencocu();
  const std::optional<archives::Scelta> scelta = archives::mostraScrol();
  if (!scelta) return false;
  bw.codcu = archives::codiceDaScelta(scelta->riga);
  if (dcu == Dcu::scrivi) archives::scrivicodcu();
  // An empty std::function would throw if called.
  if (ricarica) ricarica();
  return true;
}

}  // namespace ui
