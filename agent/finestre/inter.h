#pragma once
#include "agent/finestre/pagina_agente.h"

namespace agent {

// "Dati dell'Intermediario", page 2 of 3 of the agent record: the
// intermediary and the commitment to transmit. Opened without blocking.
class Inter : public PaginaAgente {
  Q_OBJECT
 public:
  explicit Inter(QWidget* parent);

  void sceltasoggetto();  // Command3: the intermediary from SOGGETO
  void sceltaImpegno();   // Command4: the commitment type
  void oggi();            // Command5: today's date
  void salvainter();      // conferma
  void avanti();          // on to the CT page
  void indietro();        // back to the first page

 protected:
  void mostra() override;
};

}  // namespace agent
