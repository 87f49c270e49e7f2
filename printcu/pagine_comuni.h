#pragma once
// The page tables the CU prints share: the agent's front page and CT page,
// and the personal data page of every certificate, employee's or
// self-employed worker's; the INAIL values of the ordinary and the summary
// certificate.
#include <string_view>
#include <vector>

#include "fields/sorgenti.h"
#include "print/pagina.h"

namespace printcu {

// Over cuo1.pdf: the agent, the representative, the number of certificates
// and the intermediary's commitment.
const print::PaginaRisolta& paginaFrontespizio();
// Over cuo2.pdf: the contact data of the quadro CT.
const print::PaginaRisolta& paginaQuadroCt();

// Whose personal data page cus1 shows.
enum class Lavoratore { dipendente, autonomo };
// Over cus1.pdf: the tax year, the agent, the worker's personal data and the
// release date; one table for both kinds of worker.
const print::PaginaRisolta& paginaCus1(Lavoratore lavoratore);

// Every template the CU certificate prints draw over, from their page
// tables, each once.
std::vector<std::string_view> modelliCu();

// The INAIL values that the ordinary and the summary certificate compute
// alike: the PAT one character per box, the start and end as day and month.
std::string patInail(const fields::Lettore& dati);
std::string inizioInail(const fields::Lettore& dati);
std::string fineInail(const fields::Lettore& dati);

// Whether the agent chose the quadro CT: quadroct in upper case is "X".
bool quadroCtScelto(const fields::Lettore& dati);

}  // namespace printcu
