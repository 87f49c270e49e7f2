#pragma once
// The page tables of the employees' ordinary certificate: the employee's tax
// pages cuo4 to cuo12 with the heirs' modules of cuo6, and the order in which
// a certificate draws its pages.
#include <span>

#include "fields/sorgenti.h"
#include "print/pagina.h"

namespace printcu {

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
