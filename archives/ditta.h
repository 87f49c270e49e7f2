#pragma once
// The company files of the payroll products (dittp) and of the accounting
// product (dittg): 600-character records kept by those products, which this
// program only reads (the agent import) and never creates.
#include <string>

#include "records/layout.h"

namespace archives {

inline constexpr std::size_t kLunghezzaDitta = 600;

// Record 1 `ditta` of a dittp file: flagsoc (the byte 1 marks a company),
// denomditta, indirizzoditta, capditta, comuneditta, provditta, codfisditta,
// pivaditta, atecoditta, emailditta, telditta.
const records::Layout& dittpLayout();
// Record 1 of a dittg file: the same fields, the activity code and the
// telephone number at their own places.
const records::Layout& dittgLayout();
// The legal representative's record `rapplegale` of both (record 7 of dittp,
// 10 of dittg): codfisleg, cognomeleg, nomeleg, caricaleg (the office code
// as the byte whose value it is).
const records::Layout& rapplegaleLayout();

}  // namespace archives
