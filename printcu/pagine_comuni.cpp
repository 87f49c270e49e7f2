/*
 * Lays out the pages that the CU prints have in common and lists the templates they draw over.
 * Constant tables place fields on the page; the accessor functions wrap them, on first use, in
 * page objects that stay for the rest of the run. The cus1 table serves both employees and
 * self-employed workers and is turned into one list of rows for each kind. The INAIL functions at
 * the end compute values that page tables use as calculated sources.
 */
#include "printcu/pagine_comuni.h"

#include <algorithm>
#include <vector>

#include "platform/cp1252.h"
#include "print/formati.h"
#include "printcu/pagine_autonomi.h"
#include "printcu/pagine_ordinaria.h"
#include "printcu/pagine_sintetica.h"
#include "printcu/voci.h"

namespace printcu {

using fields::costante;
using fields::dipendente;
using fields::Lettore;
using fields::sostituto;
using print::Voce;

namespace {

using namespace voci;

// Adds the two counts as numbers and formats the sum: 12 employee and 3 self-employed certificates
// print as 15.
std::string numeroCertificati(const Lettore& dati) {
  return print::numeroConSpazio(dati.valore(sostituto("numcertdip")) + dati.valore(sostituto("numcertaut")));
}
// A full entry gives x, y, point size, source, format and condition. The condition picks the
// mark's place: a tipocomunicazione of 2 puts the X at 12.6 alone, and a value outside 1 to 3
// leaves the three places blank. codfissost stands here twice, spaced out at the top and plain in
// the agent's own row.
constexpr Voce kCuo1[] = {
    s(12.0, 3.8, 11, "codfissost", kSpaziato16),
    // the kind of communication: one mark at most
    {6.8, 5.0, 11, costante(print::kSegnoX), print::kTesto, fields::vale(sostituto("tipocomunicazione"), 1)},
    {12.6, 5.0, 11, costante(print::kSegnoX), print::kTesto, fields::vale(sostituto("tipocomunicazione"), 2)},
    {16.8, 5.0, 11, costante(print::kSegnoX), print::kTesto, fields::vale(sostituto("tipocomunicazione"), 3)},
    s(4.9, 6.3, 10, "codfissost"),
    s(4.9, 7.5, 10, "cognomesost"),
    s(12.8, 7.5, 10, "nomesost"),
    s(4.9, 8.7, 10, "telefonosost"),
    s(9.1, 8.7, 10, "emailsost"),
    s(4.9, 9.9, 10, "codfisrapp"),
    s(12.0, 9.9, 10, "codcarica"),
    s(14.5, 9.9, 11, "codfissoc", print::spaziato(11)),
    s(4.9, 11.1, 10, "cognomerapp"),
    s(12.8, 11.1, 10, "nomerapp"),
    {5.4, 12.3, 10, fields::calcolato(numeroCertificati)},
    s(9.4, 12.3, 10, "quadroct"),
    s(13.2, 12.3, 10, "firma"),
    s(8.4, 13.5, 10, "codfisinter"),
    s(18.9, 14.2, 10, "tipoimpegno"),
    s(6.7, 15.0, 10, "dataimpegno", kData1),
    s(13.2, 15.0, 10, "firmainter"),
};

constexpr Voce kCuo2[] = {
    s(4.9, 5.5, 11, "codfissost", kSpaziato16),
    s(4.9, 6.7, 11, "cellsost"),
    s(10.0, 6.7, 11, "emailsost"),
    s(9.4, 9.1, 11, "fisconline"),
    s(17.4, 9.1, 11, "sedeentratel"),
    s(10.5, 11.1, 11, "codfisinter"),
    s(17.4, 11.1, 11, "sedeinter"),
    s(4.9, 12.3, 11, "cellinter"),
    s(10.2, 12.3, 11, "emailinter"),
    s(12.9, 14.6, 11, "quadroct"),
};

// The personal data page cus1 of every CU print: the agent's rows, and the
// worker's, each naming its field in the employee record and in the
// self-employed one (a row without the latter is the employee's alone).
struct VoceCus1 {
  double x, y;
  // Used when `dipendente` is empty; the row is then the same for both kinds of worker.
  fields::Sorgente sostituto;             // the agent's field, or a literal
  std::string_view dipendente, autonomo;  // else the worker's field in each record
  print::Formato formato = print::kTesto;
};
// Leaves both worker names empty, which is how vociCus1 recognises a row that does not depend on
// the worker.
constexpr VoceCus1 a(double x, double y, std::string_view nome, print::Formato formato = print::kTesto) {
  return {x, y, sostituto(nome), {}, {}, formato};
}
// `dip` must not be empty, or vociCus1 would take the row for an agent's one and use its blank
// source. `aut` may be empty.
constexpr VoceCus1 l(double x, double y, std::string_view dip, std::string_view aut,
                     print::Formato formato = print::kTesto) {
  return {x, y, {}, dip, aut, formato};
}

// Four rows have no self-employed field: catparticolari, eventiecc, esclprecomp and nonresid. The
// employee page therefore has 35 rows and the self-employed one 31.
constexpr VoceCus1 kCus1[] = {
    {17.0, 2.7, costante("2019"), {}, {}},  // the tax year of this form, whatever the installation's year
    a(5.1, 5.1, "codfissost"),
    a(9.8, 5.1, "cognomesost"),
    a(15.5, 5.1, "nomesost"),
    a(5.1, 5.9, "comunesost"),
    a(11.5, 5.9, "provsost"),
    a(12.5, 5.9, "capsost"),
    a(14.0, 5.9, "indirizzosost"),
    a(5.1, 6.7, "telefonosost"),
    a(9.8, 6.7, "emailsost"),
    a(16.5, 6.7, "codattivita"),
    a(18.2, 6.7, "codsede"),
    l(5.1, 7.5, "cfdip", "cfaut"),
    l(9.8, 7.5, "cognomedip", "cognomeaut"),
    l(15.5, 7.5, "nomedip", "nomeaut"),
    l(5.1, 8.7, "sessodip", "sessoaut"),
    l(5.8, 8.7, "datanascdip", "datanascaut", kData1),
    l(8.6, 8.7, "comnascdip", "comnascaut"),
    l(12.9, 8.7, "provnascdip", "provnascaut"),
    l(15.7, 8.7, "catparticolari", {}),
    l(17.1, 8.7, "eventiecc", {}),
    l(18.5, 8.7, "esclprecomp", {}),
    l(5.1, 9.9, "comdomanno", "comdomannoaut"),
    l(15.4, 9.9, "provdomanno", "provdomannoaut"),
    l(16.5, 9.9, "coddomanno", "coddomannoaut"),
    l(5.1, 11.1, "comdomsucc", "comdomsuccaut"),
    l(15.5, 11.1, "provdomsucc", "provdomsuccaut"),
    l(16.5, 11.1, "coddomsucc", "coddomsuccaut"),
    a(5.1, 12.3, "codfisrapp"),
    l(5.1, 13.5, "cfestero", "cfesteroaut"),
    l(9.8, 13.5, "locestera", "locesteraaut"),
    l(5.1, 14.7, "indestero", "indesteroaut"),
    l(16.5, 14.7, "nonresid", {}),
    l(18.2, 14.7, "statoestero", "statoesteroaut"),
    a(5.1, 15.9, "dataconsegna", kData1),  // the agent's release date, not the window's box
};

// The page's rows for one kind of worker, at 10 points.
std::vector<Voce> vociCus1(Lavoratore lavoratore) {
  std::vector<Voce> voci;
  for (const VoceCus1& v : kCus1) {
    fields::Sorgente sorgente = v.sostituto;
    // The cfdip row shows how the source is chosen: an employee gets cfdip, a self-employed worker
    // cfaut. For catparticolari the second name is empty, so the self-employed list skips the row
    // instead of printing a blank source.
    if (!v.dipendente.empty()) {
      if (lavoratore == Lavoratore::dipendente)
        sorgente = dipendente(v.dipendente);
      else if (!v.autonomo.empty())
        sorgente = fields::autonomo(v.autonomo);
      else
        continue;
    }
    voci.push_back({v.x, v.y, 10, sorgente, v.formato});
  }
  return voci;
}

}  // namespace

const print::PaginaRisolta& paginaFrontespizio() {
  // Built on the first call and kept until the program ends, so a caller may hold on to the
  // reference or its address.
  static const print::PaginaRisolta p({"cuo1.pdf", 10, kCuo1});
  return p;
}
const print::PaginaRisolta& paginaQuadroCt() {
  static const print::PaginaRisolta p({"cuo2.pdf", 11, kCuo2});
  return p;
}
const print::PaginaRisolta& paginaCus1(Lavoratore lavoratore) {
  // Both lists are built on the first call, whichever kind is asked for. They come before the
  // pages because the pages are made from them, and being static they last beyond the call, as the
  // pages do.
  static const std::vector<Voce> dipendenti = vociCus1(Lavoratore::dipendente),
                                 autonomi = vociCus1(Lavoratore::autonomo);
  static const print::PaginaRisolta perDipendenti({"cus1.pdf", 10, dipendenti}),
      perAutonomi({"cus1.pdf", 10, autonomi});
  return lavoratore == Lavoratore::dipendente ? perDipendenti : perAutonomi;
}

// A lower-case "x" counts as well; an empty field or other text does not.
bool quadroCtScelto(const Lettore& dati) { return platform::upperCp1252(dati.testo(sostituto("quadroct"))) == "X"; }

std::vector<std::string_view> modelliCu() {
  std::vector<std::string_view> modelli;
  // Keeps the order in which templates are first met. cus1.pdf, for instance, comes from both the
  // employee and the self-employed page, and the second time it is found in the list and dropped.
  const auto aggiungi = [&](std::string_view modello) {
    if (std::find(modelli.begin(), modelli.end(), modello) == modelli.end()) modelli.push_back(modello);
  };
  for (const print::PaginaRisolta* p : {&paginaFrontespizio(), &paginaQuadroCt(), &paginaCus1(Lavoratore::dipendente),
                                        &paginaCus1(Lavoratore::autonomo)})
    aggiungi(p->pagina().modello);
  // The employee pages are taken from their table whatever their condition, so a template drawn
  // for just some employees is listed too.
  for (const PaginaDipendente& p : pagineOrdinaria()) aggiungi(p.pagina->pagina().modello);
  for (const print::Pagina* p :
       {&paginaCus2(), &paginaCus3(), &paginaCus4(), &paginaCus5(), &paginaCus9(), &paginaCus7(), &paginaCus8()})
    aggiungi(p->modello);
  // These two templates have no page table to take the name from, so they are added by their
  // constants. Another page drawn without a table needs its own line here.
  aggiungi(kModelloAnnotazioni);
  aggiungi(kModelloCus10);
  return modelli;
}

std::string patInail(const Lettore& dati) { return print::patSpaziato(dati.testo(dipendente("inailpat"))); }
std::string inizioInail(const Lettore& dati) {
  // The day goes first and the month second, each from its own field.
  return print::giornoEMese(dati.testo(dipendente("inailiniziogg")), dati.testo(dipendente("inailiniziomm")));
}
std::string fineInail(const Lettore& dati) {
  return print::giornoEMese(dati.testo(dipendente("inailfinegg")), dati.testo(dipendente("inailfinemm")));
}

}  // namespace printcu
