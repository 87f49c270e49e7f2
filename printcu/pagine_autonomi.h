#pragma once
// The pages of the self-employed worker's certificate beside the personal
// data page of every CU print: cus7 with the amounts and codes, cus8.
#include "print/pagina.h"

namespace printcu {

const print::Pagina& paginaCus7();
const print::Pagina& paginaCus8();

}  // namespace printcu
