/*
 * Holds what pages of the agent record share: turning field names into numbered boxes, loading the
 * current set and storing it back. carica sets insieme_ after a successful load, and memorizza
 * stores into that set, not into whatever codcu says by then. A derived page supplies mostra to
 * fill its own boxes and calls carica itself.
 */
#include "agent/finestre/pagina_agente.h"

#include <algorithm>

#include "archives/frontespizio.h"
#include "records/basew.h"
#include "records/numeri.h"
#include "records/text.h"
#include "ui/insieme.h"

namespace agent {

using records::basew;

std::vector<ui::Controllo> campiAgente(std::span<const ui::Controllo> controlli, bool nascosti) {
  const records::Layout& layout = archives::frontespiziocuLayout();
  std::vector<ui::Controllo> tutti(controlli.begin(), controlli.end());
  // One longer than the number of fields, because field numbers start at 1 and are used directly
  // as the index.
  std::vector<bool> mostrato(layout.fields().size() + 1, false);
  for (ui::Controllo& c : tutti) {
    if (c.campo.empty()) continue;
    const records::Field& f = layout.at(c.campo);
    c.indice = f.index;
    c.limite = static_cast<int>(f.width);
    // A field 60 wide is displayed in 35 characters while limite stays 60; a count already given
    // in the table is kept.
    if (c.caratteri == 0) c.caratteri = std::min<int>(static_cast<int>(f.width), 35);
    mostrato[static_cast<std::size_t>(f.index)] = true;
  }
  if (nascosti)
    for (const records::Field& f : layout.fields())
      if (!mostrato[static_cast<std::size_t>(f.index)])
        tutti.push_back({.genere = ui::TipoControllo::casella,
                         .indice = f.index,
                         .limite = static_cast<int>(f.width),
                         .opzioni = ui::nascosto});
  return tutti;
}

PaginaAgente::PaginaAgente(QWidget* parent, const std::string& caption, const ui::Maschera& maschera)
    : Finestra(parent, caption, maschera.nome), controlli_(campiAgente(maschera.controlli)) {
  // the set is chosen with "Cerca CU" only: the page stores into the set that
  // boxes 1 and 2 name
  ui::Maschera m = maschera;
  m.controlli = controlli_;
  costruisci(m);
  collega("Command1", [this] { cercacu(); });
}

const records::Field& PaginaAgente::campo(std::string_view nome) { return archives::frontespiziocuLayout().at(nome); }

std::string PaginaAgente::nome() const { return archives::nomeSpaziato(basew().campicu); }

// Emptying insieme_ first means that an early return leaves no set to store into. The clearing
// tests Tx(i) because a page may lack a box for a field, and skips box 1 because codcu overwrites
// it right after.
void PaginaAgente::carica() {
  auto& bw = basew();
  insieme_.clear();
  // nothing of the set shown before stays on the page
  for (int i = 0; i <= archives::kCampiFrontespizio; ++i)
    if (Tx(i) && i != 1) Tx(i)->clear();
  ui::imposta(Tx(1), bw.codcu);
  if (records::textValue(bw.codcu) <= 0) return;
  // a set that no longer exists is not opened (that would create it)
  if (!archives::caricaFrontespizio(records::trimBlanks(bw.codcu))) return;
  insieme_ = records::trimBlanks(bw.codcu);
  ui::imposta(Tx(2), nome());
  mostra();
}

void PaginaAgente::cercacu() {
  ui::scegliInsieme([this] { carica(); });
}

bool PaginaAgente::memorizza(const Valori& valori) {
  if (insieme_.empty()) return false;
  return memorizzaPagina(insieme_, valori);
}

std::string PaginaAgente::casella(std::string_view nome) const { return ui::testo(Tx(campo(nome).index)); }

void PaginaAgente::mostraCampo(std::string_view nome) {
  const int i = campo(nome).index;
  ui::imposta(Tx(i), basew().campicu[i]);
}

}  // namespace agent
