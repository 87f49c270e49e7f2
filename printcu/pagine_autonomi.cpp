#include "printcu/pagine_autonomi.h"

namespace printcu {

using fields::autonomo;
using fields::sostituto;
using print::Voce;

namespace {

constexpr Voce f(double x, double y, std::string_view nome, fields::Tipo tipo = fields::kTesto) {
  return {x, y, 10, sostituto(nome), tipo};
}
constexpr Voce a(double x, double y, std::string_view nome, fields::Tipo tipo = fields::kTesto) {
  return {x, y, 10, autonomo(nome), tipo};
}
// Pages cus7 and cus8 are drawn at 11 pt.
constexpr Voce g(double x, double y, std::string_view nome) { return {x, y, 11, autonomo(nome)}; }

constexpr auto kPrimaForma = fields::dataPezzi(1);

constexpr Voce kCus1[] = {
    {17.0, 2.7, 10, fields::costante("2019")},
    f(5.1, 5.1, "codfissost"), f(9.8, 5.1, "cognomesost"), f(15.5, 5.1, "nomesost"),
    f(5.1, 5.9, "comunesost"), f(11.5, 5.9, "provsost"), f(12.5, 5.9, "capsost"), f(14.0, 5.9, "indirizzosost"),
    f(5.1, 6.7, "telefonosost"), f(9.8, 6.7, "emailsost"), f(16.5, 6.7, "codattivita"), f(18.2, 6.7, "codsede"),
    a(5.1, 7.5, "cfaut"), a(9.8, 7.5, "cognomeaut"), a(15.5, 7.5, "nomeaut"),
    a(5.1, 8.7, "sessoaut"), a(5.8, 8.7, "datanascaut", kPrimaForma), a(8.6, 8.7, "comnascaut"),
    a(12.9, 8.7, "provnascaut"),
    a(5.1, 9.9, "comdomannoaut"), a(15.4, 9.9, "provdomannoaut"), a(16.5, 9.9, "coddomannoaut"),
    a(5.1, 11.1, "comdomsuccaut"), a(15.5, 11.1, "provdomsuccaut"), a(16.5, 11.1, "coddomsuccaut"),
    f(5.1, 12.3, "codfisrapp"),
    a(5.1, 13.5, "cfesteroaut"), a(9.8, 13.5, "locesteraaut"),
    a(5.1, 14.7, "indesteroaut"), a(18.2, 14.7, "statoesteroaut"),
    f(5.1, 15.9, "dataconsegna", kPrimaForma),
};

constexpr Voce kCus7[] = {
    g(5.3, 1.1, "cfaut"), {18.9, 1.1, 11, fields::costante("0 1")},
    g(5.1, 3.8, "aut52"),
    g(6.4, 5.1, "aut53"), g(8.3, 5.1, "aut54"), g(11.4, 5.1, "aut22"), g(16.4, 5.1, "aut23"),
    g(5.3, 6.3, "aut55"), g(6.4, 6.3, "aut24"), g(11.4, 6.3, "aut25"), g(16.4, 6.3, "aut26"),
    g(6.4, 7.5, "aut28"), g(11.4, 7.5, "aut29"), g(16.4, 7.5, "aut30"),
    g(6.4, 8.7, "aut31"), g(11.4, 8.7, "aut32"), g(16.4, 8.7, "aut33"),
    g(6.4, 9.9, "aut34"), g(11.4, 9.9, "aut35"), g(16.4, 9.9, "aut36"),
    g(6.4, 11.1, "aut37"), g(11.4, 11.1, "aut38"), g(16.4, 11.1, "aut39"),
    g(6.4, 12.3, "aut40"), g(11.4, 12.3, "aut41"),
    g(6.4, 13.5, "aut42"), g(11.4, 13.5, "aut43"),
    g(6.4, 14.7, "aut44"), g(11.4, 14.7, "aut45"), g(16.4, 14.7, "aut46"),
    g(6.4, 15.9, "aut47"), g(11.4, 15.9, "aut48"), g(16.4, 15.9, "aut49"),
};

constexpr Voce kCus8[] = {g(5.3, 1.1, "cfaut"), {18.9, 1.1, 11, fields::costante("0 1")}};

constexpr print::Pagina kPagine[] = {{"cus1.pdf", 10, kCus1}, {"cus7.pdf", 11, kCus7}, {"cus8.pdf", 11, kCus8}};

}  // namespace

const print::Pagina& paginaDatiAutonomo() { return kPagine[0]; }
const print::Pagina& paginaCus7() { return kPagine[1]; }
const print::Pagina& paginaCus8() { return kPagine[2]; }

}  // namespace printcu
