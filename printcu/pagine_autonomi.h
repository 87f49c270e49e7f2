#pragma once
// The pages of the self-employed worker's certificate: the personal data
// page cus1 over the cuaut record, cus7 with the amounts and codes, cus8.
#include "print/pagina.h"

namespace printcu {

const print::Pagina& paginaDatiAutonomo();  // cus1
const print::Pagina& paginaCus7();
const print::Pagina& paginaCus8();

}  // namespace printcu
