#include "printcu/pagine_comuni.h"

#include "records/text.h"

namespace printcu {

using fields::dipendente;
using fields::sostituto;
using print::Voce;

namespace {

constexpr auto kPrimaForma = fields::dataPezzi(1);  // gg mm  aaaa

std::string certificati(const fields::Lettore& dati) {
  return records::numberText(dati.valore(sostituto("numcertdip")) + dati.valore(sostituto("numcertaut")));
}

constexpr Voce f(double x, double y, std::string_view nome, fields::Tipo tipo = fields::kTesto) {
  return {x, y, 10, sostituto(nome), tipo};
}
constexpr Voce x(double xx, double valore) {
  return {xx, 5.0, 11, fields::costante("X"), fields::kTesto, fields::vale(sostituto("tipocomunicazione"), valore)};
}

constexpr Voce kCuo1[] = {
    {12.0, 3.8, 11, sostituto("codfissost"), fields::spaziato(16)},
    x(6.8, 1), x(12.6, 2), x(16.8, 3),
    f(4.9, 6.3, "codfissost"), f(4.9, 7.5, "cognomesost"), f(12.8, 7.5, "nomesost"),
    f(4.9, 8.7, "telefonosost"), f(9.1, 8.7, "emailsost"), f(4.9, 9.9, "codfisrapp"), f(12.0, 9.9, "codcarica"),
    {14.5, 9.9, 11, sostituto("codfissoc"), fields::spaziato(11)},
    f(4.9, 11.1, "cognomerapp"), f(12.8, 11.1, "nomerapp"),
    {5.4, 12.3, 10, fields::calcolato(certificati)}, f(9.4, 12.3, "quadroct"), f(13.2, 12.3, "firma"),
    f(8.4, 13.5, "codfisinter"), f(18.9, 14.2, "tipoimpegno"), f(6.7, 15.0, "dataimpegno", kPrimaForma),
    f(13.2, 15.0, "firmainter"),
};

constexpr Voce d(double x, double y, std::string_view nome, fields::Tipo tipo = fields::kTesto) {
  return {x, y, 10, dipendente(nome), tipo};
}

constexpr Voce kCus1[] = {
    {17.0, 2.7, 10, fields::costante("2019")},
    f(5.1, 5.1, "codfissost"), f(9.8, 5.1, "cognomesost"), f(15.5, 5.1, "nomesost"),
    f(5.1, 5.9, "comunesost"), f(11.5, 5.9, "provsost"), f(12.5, 5.9, "capsost"), f(14.0, 5.9, "indirizzosost"),
    f(5.1, 6.7, "telefonosost"), f(9.8, 6.7, "emailsost"), f(16.5, 6.7, "codattivita"), f(18.2, 6.7, "codsede"),
    d(5.1, 7.5, "cfdip"), d(9.8, 7.5, "cognomedip"), d(15.5, 7.5, "nomedip"),
    d(5.1, 8.7, "sessodip"), d(5.8, 8.7, "datanascdip", kPrimaForma), d(8.6, 8.7, "comnascdip"),
    d(12.9, 8.7, "provnascdip"), d(15.7, 8.7, "catparticolari"), d(17.1, 8.7, "eventiecc"),
    d(18.5, 8.7, "esclprecomp"),
    d(5.1, 9.9, "comdomanno"), d(15.4, 9.9, "provdomanno"), d(16.5, 9.9, "coddomanno"),
    d(5.1, 11.1, "comdomsucc"), d(15.5, 11.1, "provdomsucc"), d(16.5, 11.1, "coddomsucc"),
    f(5.1, 12.3, "codfisrapp"),
    d(5.1, 13.5, "cfestero"), d(9.8, 13.5, "locestera"),
    d(5.1, 14.7, "indestero"), d(16.5, 14.7, "nonresid"), d(18.2, 14.7, "statoestero"),
    f(5.1, 15.9, "dataconsegna", kPrimaForma),
};

constexpr print::Pagina kFrontespizio{"cuo1.pdf", 10, kCuo1};
constexpr print::Pagina kDatiDipendente{"cus1.pdf", 10, kCus1};

}  // namespace

const print::Pagina& paginaFrontespizio() { return kFrontespizio; }
const print::Pagina& paginaDatiDipendente() { return kDatiDipendente; }

void disegnaSoloModello(pdf::Writer& writer, std::string_view modello) {
  writer.BeginPage(0);
  writer.ImportPage(print::percorsoModello(modello), 1, 0, 0, 0, 0);
  writer.EndPage();
}

}  // namespace printcu
