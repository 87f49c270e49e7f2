#pragma once
// Pages that several CU prints draw alike: the agent's front page of the
// ordinary model and the employee's personal data page.
#include "print/pagina.h"

namespace printcu {

// cuo1: the agent, the representative, the certificate count, the
// intermediary's commitment.
const print::Pagina& paginaFrontespizio();
// cus1: agent and employee personal data, the release date.
const print::Pagina& paginaDatiDipendente();

// A page that carries its template alone: BeginPage, ImportPage, EndPage.
void disegnaSoloModello(pdf::Writer& writer, std::string_view modello);

}  // namespace printcu
