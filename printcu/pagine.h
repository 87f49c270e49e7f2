#pragma once
// The page tables of the employees' ordinary certificate: the agent's front
// page and CT page, the personal data page (shared with the other CU
// prints), and the employee's tax pages cuo4 to cuo12 with the heirs'
// modules of cuo6.
#include <span>

#include "fields/voce.h"
#include "print/pagina.h"

namespace printcu {

// Over cuo1.pdf: the agent, the representative, the number of certificates
// and the intermediary's commitment; once per run.
const print::PaginaRisolta& paginaFrontespizio();
// Over cuo2.pdf: the contact data of the quadro CT.
const print::PaginaRisolta& paginaQuadroCt();
// Over cus1.pdf: the tax year, the agent, the employee's personal data and
// the release date.
const print::PaginaRisolta& paginaAnagrafica();

// The INAIL values that the ordinary and the summary certificate compute
// alike: the PAT one character per box, the start and end as day and month.
std::string patInail(const fields::Lettore& dati);
std::string inizioInail(const fields::Lettore& dati);
std::string fineInail(const fields::Lettore& dati);

// Whether the agent chose the quadro CT: quadroct in upper case is "X".
bool quadroCtScelto(const fields::Lettore& dati);

// One page of an employee's certificate and when it is drawn.
struct PaginaDipendente {
  const print::PaginaRisolta* pagina;
  fields::Condizione condizione;
  const records::Field* provato;  // the field the condition tests, if any
};
// The pages of every employee printed, in order: the CT page when chosen, the
// personal data page, cuo4, cuo5, cuo6 module 1, modules 2 and 3 when the
// tax period of their heirs' row is above 0, cuo7 to cuo12.
std::span<const PaginaDipendente> pagineOrdinaria();

}  // namespace printcu
