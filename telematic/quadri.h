#pragma once
// The G fields of an employee as tables, in the order of the record: income
// and tax assistance (redditi.h), deductions and other data, dependants and
// social security, severance pay, annotations; then the heirs' modules.
#include <span>
#include <string_view>

#include "telematic/campi.h"
#include "telematic/redditi.h"

namespace telematic {

class Createlematico;

// DB001361 to DB001642; those up to DB001474 behind the gate of the income.
std::span<const Campo> campiDetrazioni();
// DB601001 to DC001076.
std::span<const Campo> campiPrevidenza();
// DF001801 to DF001920.
std::span<const Campo> campiTfr();
// DN001001 to DN001019.
std::span<const Campo> campiAnnotazioni();

// A further row of the heirs' data: a G module of its own, written when
// `esiste` holds.
struct ModuloEredi {
  std::string_view modulo;
  Condizione esiste;
  std::span<const Campo> campi;
};
std::span<const ModuloEredi> moduliEredi();

// Appends every field of the first G module to the G record under way, in
// the order of the record, feeding the build's totals.
void scriviCampiG(Createlematico& build);
// Writes the heirs' modules that the employee has. False when a record could
// not be written.
bool scriviModuliEredi(Createlematico& build);

}  // namespace telematic
