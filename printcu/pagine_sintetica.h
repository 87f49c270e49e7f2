#pragma once
// The pages of the summary certificate of an employee: cus2 to cus5 over the
// record's fields (cus1 is the personal data page of every CU print), cus6
// with its annotation lines, cus9 and cus10 when the extra pages are asked for.
#include <string_view>

#include "fields/sorgenti.h"
#include "pdf/writer.h"
#include "print/pagina.h"

namespace printcu {

const print::Pagina& paginaCus2();  // income, withholdings, tax assistance, deductions
const print::Pagina& paginaCus3();  // pension, other data, separate taxation, arrears
const print::Pagina& paginaCus4();  // dependants
const print::Pagina& paginaCus5();  // social security and severance pay
const print::Pagina& paginaCus9();  // the extra page with the personal data at 14 pt

// The templates of the two pages drawn without a table of voices.
inline constexpr std::string_view kModelloAnnotazioni = "cus6.pdf";
inline constexpr std::string_view kModelloCus10 = "cus10.pdf";

// Page cus10: the template alone, with no font, colour or text.
void disegnaCus10(pdf::Writer& writer);

// Page cus6: the employee's header at 10 pt, then the annotation lines at 6 pt.
void disegnaAnnotazioni(pdf::Writer& writer, const fields::Lettore& dati);

}  // namespace printcu
