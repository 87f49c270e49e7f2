/*
 * Sets out, as constant tables, which field of the self-employed worker's record goes where on
 * pages cus7 and cus8. kPagine joins each table with its template and point size, and the two
 * accessors hand out references into it, so nothing is built at run time.
 */
#include "printcu/pagine_autonomi.h"

namespace printcu {

using print::Voce;

namespace {

// Pages cus7 and cus8 are drawn at 11 pt.
constexpr Voce g(double x, double y, std::string_view nome) { return {x, y, 11, fields::autonomo(nome)}; }

constexpr Voce kCus7[] = {
    g(5.3, 1.1, "cfaut"),   {18.9, 1.1, 11, fields::costante("0 1")},
    g(5.1, 3.8, "aut52"),   g(6.4, 5.1, "aut53"),
    g(8.3, 5.1, "aut54"),   g(11.4, 5.1, "aut22"),
    g(16.4, 5.1, "aut23"),  g(5.3, 6.3, "aut55"),
    g(6.4, 6.3, "aut24"),   g(11.4, 6.3, "aut25"),
    g(16.4, 6.3, "aut26"),  g(6.4, 7.5, "aut28"),
    g(11.4, 7.5, "aut29"),  g(16.4, 7.5, "aut30"),
    g(6.4, 8.7, "aut31"),   g(11.4, 8.7, "aut32"),
    g(16.4, 8.7, "aut33"),  g(6.4, 9.9, "aut34"),
    g(11.4, 9.9, "aut35"),  g(16.4, 9.9, "aut36"),
    g(6.4, 11.1, "aut37"),  g(11.4, 11.1, "aut38"),
    g(16.4, 11.1, "aut39"), g(6.4, 12.3, "aut40"),
    g(11.4, 12.3, "aut41"), g(6.4, 13.5, "aut42"),
    g(11.4, 13.5, "aut43"), g(6.4, 14.7, "aut44"),
    g(11.4, 14.7, "aut45"), g(16.4, 14.7, "aut46"),
    g(6.4, 15.9, "aut47"),  g(11.4, 15.9, "aut48"),
    g(16.4, 15.9, "aut49"),
};

constexpr Voce kCus8[] = {g(5.3, 1.1, "cfaut"), {18.9, 1.1, 11, fields::costante("0 1")}};

// The accessors below pick the pages by index, so the order here must stay cus7, then cus8.
constexpr print::Pagina kPagine[] = {{"cus7.pdf", 11, kCus7}, {"cus8.pdf", 11, kCus8}};

}  // namespace

const print::Pagina& paginaCus7() { return kPagine[0]; }
const print::Pagina& paginaCus8() { return kPagine[1]; }

}  // namespace printcu
