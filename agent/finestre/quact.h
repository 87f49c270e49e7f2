#pragma once
#include "agent/finestre/pagina_agente.h"
#include "agent/quadroct.h"

namespace agent {

// "Quadro CT", page 3 of 3 of the agent record: the CT section. Opened
// without blocking from the intermediary page.
class Quact : public PaginaAgente {
  Q_OBJECT
 public:
  explicit Quact(QWidget* parent);

  void salvaquact();  // conferma
  void indietro();    // back to the intermediary page
  // Help text of box i; entering box 33 proposes the chosen section's office code.
  void messaggi(int i) override;

 protected:
  void mostra() override;
  std::string nome() const override;

 private:
  void sedi(void (*regola)(const std::string&, Sedi&));  // the office-code rule over boxes 33, 37, 38
};

}  // namespace agent
