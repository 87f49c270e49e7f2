#pragma once
// The G fields of income, days of the employment, withholdings and tax
// assistance of the worker and of the spouse: DB001001 to DB001344.
#include <span>

#include "telematic/campi.h"

namespace telematic {

std::span<const Campo> campiRedditi();

// The gate of the fields DB001001 to DB001474: an employee left out of the
// prefilled return with no income from employment.
bool esclusoDaiRedditi(const fields::Lettore& dati);

}  // namespace telematic
