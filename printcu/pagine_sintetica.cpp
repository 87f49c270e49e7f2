/*
 * Lays out the employee pages cus2 to cus5 and cus9, and draws cus10 and the annotations page. The
 * first five are constant tables of positions and field names, gathered in one array and handed
 * out by accessor functions, so the caller does the drawing. The other two are written straight to
 * the PDF writer here: cus10 is the bare template, while the annotations page has lines whose
 * number and text depend on the data. The heading of code and module number is written once as a
 * macro and shared by the tables and the annotations page.
 */
#include "printcu/pagine_sintetica.h"

#include "print/formati.h"
#include "printcu/annotazioni.h"
#include "printcu/pagine_comuni.h"
#include "printcu/voci.h"

namespace printcu {

using fields::dipendente;
using fields::Lettore;
using print::Voce;

namespace {

using voci::d;
using voci::kData;

// Prints a single character of the indicatori field, counted from 1. With "ABC" in the field, the
// three uses in kCus2 print C, A and B from left to right.
constexpr Voce c(double x, double y, std::uint8_t carattere) { return {x, y, 10, dipendente("indicatori", carattere)}; }

// Pages cus2 to cus6 open with the employee's code and the module number.
// clang-format off
#define TESTATA d(5.3, 1.1, "cfdip"), {18.9, 1.1, 10, fields::costante("0 1")}

// TESTATA expands to two entries separated by a comma, so it works only inside an initialiser list
// like this one. The sixteen amounts from irpefnontratt at 8.7 to acccedsosp at 11.8 come back
// from 13.1 to 16.3 under the same names ending in "con". The two blocks break their rows
// differently, 4, 4, 5 and 3 entries against four rows of 4, so the positions of one cannot be
// copied to the other.
constexpr Voce kCus2[] = {
    TESTATA,
    d(5.3, 3.5, "reddind"), d(8.9, 3.5, "redddet"), d(12.6, 3.5, "reddpens"), d(16.2, 3.5, "reddaltri"),
    d(5.3, 5.0, "assegniconiuge"), d(8.9, 5.0, "ggdetraz"), d(10.4, 5.0, "ggpens"),
    d(12.0, 5.0, "datainizio", kData), d(14.9, 5.0, "datafine", kData), d(18.0, 5.0, "inforza"),
    d(19.0, 5.0, "periodipart"),
    d(5.3, 6.3, "ritirpef"), d(8.2, 6.3, "addreg"), d(11.2, 6.3, "addcomacc"), d(14.2, 6.3, "addcomsaldo"),
    d(17.2, 6.3, "addcomaccsucc"),
    d(5.3, 7.5, "ritsospese"), d(8.2, 7.5, "addregsosp"), d(14.2, 7.5, "addcomaccsosp"), d(17.2, 7.5, "addcomsaldosp"),
    // the third mark of indicatori stands leftmost
    c(5.3, 8.7, 3), c(6.7, 8.7, 1), c(8.1, 8.7, 2), d(9.3, 8.7, "irpefnontratt"), d(12.0, 8.7, "addregnontratt"),
    d(14.6, 8.7, "addcomnontratt"), d(17.4, 8.7, "cednontratt"),
    d(5.3, 9.9, "irpefnonrimb"), d(7.9, 9.9, "addregnonrimb"), d(10.5, 9.9, "addcomnonrimb"),
    d(13.2, 9.9, "cednonrimb"),
    d(5.3, 11.1, "acc1irpef"), d(7.9, 11.1, "acc2irpef"), d(10.5, 11.1, "accaddcom"), d(13.3, 11.1, "acc1cedolare"),
    d(15.9, 11.1, "acc2cedolare"),
    d(5.3, 11.8, "accirpefsosp"), d(7.9, 11.8, "accaddcomsosp"), d(10.5, 11.8, "acccedsosp"),
    d(5.3, 13.1, "irpefnontrattcon"), d(8.1, 13.1, "addregnontrattcon"), d(11.0, 13.1, "addcomnontrattcon"),
    d(13.9, 13.1, "cednontrattcon"),
    d(5.3, 14.3, "irpefnonrimbcon"), d(8.1, 14.3, "addregnonrimbcon"), d(11.0, 14.3, "addcomnonrimbcon"),
    d(13.9, 14.3, "cednonrimbcon"),
    d(5.3, 15.5, "acc1irpefcon"), d(9.2, 15.5, "acc2irpefcon"), d(13.1, 15.5, "accaddcomcon"),
    d(17.0, 15.5, "acc1cedolarecon"),
    d(5.3, 16.3, "acc2cedolarecon"), d(9.2, 16.3, "accirpefsospcon"), d(13.1, 16.3, "accaddcomsospcon"),
    d(17.0, 16.3, "acccedsospcon"),
    d(5.3, 17.1, "db001341"), d(6.8, 17.1, "db001342"), d(8.8, 17.1, "db001343"), d(10.5, 17.1, "db001344"),
    d(5.3, 18.7, "impostalorda"), d(9.1, 18.7, "detrfam"), d(12.9, 18.7, "detrfamnum"), d(16.7, 18.7, "credfamnum"),
    d(5.3, 19.5, "credfamnumnonric"), d(9.1, 19.5, "credfamnumrec"), d(12.9, 19.5, "detrlavoro"),
    d(16.7, 19.5, "detroneri"),
    d(5.3, 20.3, "detrcanoni"), d(9.1, 20.3, "credcanoni"), d(12.9, 20.3, "credcanoninonric"),
    d(16.7, 20.3, "credcanonirec"),
    d(5.3, 21.1, "totdetrazioni"), d(9.1, 21.1, "credestero"), d(12.9, 21.1, "statoredest"),
    d(16.7, 21.1, "annopercez"),
    d(5.3, 21.9, "reddestero"), d(9.1, 21.9, "impestera"),
    d(5.1, 24.2, "codbonus"), d(6.6, 24.2, "bonuserog"), d(9.6, 24.2, "bonusnonerog"),
};

// Fields are found by the name in quotes, so names such as db001412 must stay exactly as the
// employee record has them. The altrisogg group fills the row at 17.9; the altrisoggb group starts
// after cfaltrisogg at 18.7 and runs on to 19.5, so its five entries are split over two rows.
constexpr Voce kCus3[] = {
    TESTATA,
    d(5.0, 2.7, "codprevcompl"), d(6.5, 2.7, "db001412"), d(10.1, 2.7, "db001413"),
    d(17.1, 2.7, "dataiscrfondo", kData),
    d(5.3, 6.7, "db001431"), d(8.7, 6.7, "db001432"), d(10.13, 6.7, "db001433"),
    d(5.3, 7.9, "db001440"), d(8.7, 7.9, "db001441"), d(12.1, 7.9, "db001442"), d(15.4, 7.9, "db001444"),
    d(5.3, 10.7, "db001469"), d(8.7, 10.7, "irpeftrattdopo"), d(12.1, 10.7, "db001472"), d(13.6, 10.7, "db001473"),
    d(15.3, 10.7, "db001474"),
    d(5.3, 11.9, "tstotredditi"), d(9.1, 11.9, "tstotritenute"), d(13.2, 11.9, "tsritsosp"),
    d(5.3, 13.1, "db001496"), d(9.1, 13.1, "db001497"), d(13.1, 13.1, "db001498"), d(16.6, 13.1, "db001499"),
    d(5.3, 13.9, "db001500"), d(9.1, 13.9, "db001501"),
    d(5.3, 15.2, "arrdet"), d(9.1, 15.2, "arrnodet"), d(13.1, 15.2, "arrritenute"), d(16.5, 15.2, "arrritsosp"),
    d(5.3, 17.9, "altrisogg1"), d(8.4, 17.9, "altrisogg2"), d(11.4, 17.9, "altrisogg3"), d(14.3, 17.9, "altrisogg4"),
    d(17.3, 17.9, "altrisogg5"),
    d(5.3, 18.7, "cfaltrisogg"), d(14.3, 18.7, "altrisoggb1"), d(17.3, 18.7, "altrisoggb2"),
    d(5.3, 19.5, "altrisoggb3"), d(8.4, 19.5, "altrisoggb4"), d(11.4, 19.5, "altrisoggb5"),
    d(14.3, 19.5, "asritenute"),
    d(5.3, 20.3, "asaddreg"), d(8.4, 20.3, "asaccaddcom"), d(11.4, 20.3, "assaldoaddcom"),
    d(5.3, 21.5, "quotaesente"), d(9.0, 21.5, "quotaimpon"), d(12.8, 21.5, "quotaritirpef"),
    d(16.6, 21.5, "db001564"),
    d(5.3, 22.6, "db001571"), d(7.3, 22.6, "db001572"), d(9.9, 22.6, "db001573"), d(17.9, 22.6, "db001576"),
};

// Row 1 has no "altro" flag and its disability flag at 8.0; rows 7 and 8 are
// not printed.
#define FAMILIARE(g, y)                                                                                       \
  d(5.5, y, "fam" #g "figlio"), d(6.8, y, "fam" #g "altro"), d(8.1, y, "fam" #g "disab"),                     \
      d(9.0, y, "fam" #g "cf"), d(15.1, y, "fam" #g "mesi"), d(16.3, y, "fam" #g "minore"),                   \
      d(17.5, y, "fam" #g "perc"), d(18.7, y, "fam" #g "affid")
// FAMILIARE builds the field names by joining literals: FAMILIARE(2, 3.5) reads fam2figlio,
// fam2altro and so on up to fam2affid, all at height 3.5. Rows 2 to 6 share their columns and lie
// 0.4 apart, from 3.5 to 5.1. Row 1 is written out because its columns differ.
constexpr Voce kCus4[] = {
    TESTATA,
    d(5.5, 2.7, "coniugecar"), d(9.0, 2.7, "cfconiuge"), d(15.1, 2.7, "mesiconiuge"),
    d(5.5, 3.1, "fam1figlio"), d(8.0, 3.1, "fam1disab"), d(9.0, 3.1, "fam1cf"), d(15.1, 3.1, "fam1mesi"),
    d(16.3, 3.1, "fam1minore"), d(17.5, 3.1, "fam1perc"), d(18.7, 3.1, "fam1affid"),
    FAMILIARE(2, 3.5), FAMILIARE(3, 3.9), FAMILIARE(4, 4.3), FAMILIARE(5, 4.7), FAMILIARE(6, 5.1),
    d(13.8, 6.2, "percfamnum"),
};
#undef FAMILIARE

// The emens and coco groups have one flag for the whole year, "tutti", followed by twelve for the
// months. The steps between the months are uneven, 0.4 from emensgen to emensfeb but 0.6 from
// emensmar to emensapr, so the positions cannot be replaced by a formula. The three calculated
// entries at 19.5 call the INAIL functions of pagine_comuni, which join or space out several
// characters or fields.
constexpr Voce kCus5[] = {
    TESTATA,
    d(5.5, 2.7, "matricolainps"), d(8.5, 2.7, "inps"), d(10.1, 2.7, "altroente"), d(11.4, 2.7, "imponprev"),
    d(14.9, 2.7, "imponivs"), d(17.9, 2.7, "contribdip"),
    d(13.2, 3.9, "emenstutti"), d(14.0, 3.9, "emensgen"), d(14.4, 3.9, "emensfeb"), d(14.8, 3.9, "emensmar"),
    d(15.4, 3.9, "emensapr"), d(15.8, 3.9, "emensmag"), d(16.2, 3.9, "emensgiu"), d(16.8, 3.9, "emenslug"),
    d(17.3, 3.9, "emensago"), d(17.8, 3.9, "emensset"), d(18.2, 3.9, "emensott"), d(18.7, 3.9, "emensnov"),
    d(19.2, 3.9, "emensdic"),
    d(5.5, 14.0, "compcoco"), d(9.3, 14.0, "contrdovcoco"), d(13.2, 14.0, "contrtrattcoco"),
    d(17.0, 14.0, "contrverscoco"),
    d(5.1, 15.0, "cocotutti"), d(5.8, 15.0, "cocogen"), d(6.3, 15.0, "cocofeb"), d(6.8, 15.0, "cocomar"),
    d(7.3, 15.0, "cocoapr"), d(7.8, 15.0, "cocomag"), d(8.3, 15.0, "cocogiu"), d(8.6, 15.0, "cocolug"),
    d(9.1, 15.0, "cocoago"), d(9.6, 15.0, "cocoset"), d(10.1, 15.0, "cocoott"), d(10.6, 15.0, "coconov"),
    d(11.1, 15.0, "cocodic"), d(12.1, 15.0, "dc001049"), d(14.1, 15.0, "dc001050"),
    d(5.1, 19.5, "inailqualifica"), {6.3, 19.5, 10, fields::calcolato(patInail)},
    {12.1, 19.5, 10, fields::calcolato(inizioInail)}, {14.5, 19.5, 10, fields::calcolato(fineInail)},
    d(17.1, 19.5, "inailcomune"), d(19.1, 19.5, "inailviagg"),
    d(5.3, 21.5, "tfrindenn"), d(8.3, 21.5, "tfraccap"), d(11.3, 21.5, "tfrdetraz"), d(14.1, 21.5, "tfrritenuta"),
    d(17.0, 21.5, "tfrritsosp"),
    d(5.3, 22.3, "tfrritap"), d(8.3, 22.3, "tfrritsospap"), d(11.3, 22.3, "tfrquota"), d(14.1, 22.3, "tfr2000az"),
    d(17.0, 22.3, "tfr2001az"),
    d(5.3, 23.0, "fondo2000"), d(8.3, 23.0, "fondo2001"), d(11.3, 23.0, "fondo2007"), d(14.1, 23.0, "df001920"),
};

// This page has no TESTATA: it shows the agent's code and then the employee's personal data. Its
// entries are written in full to give 14 points, the size also set for the page in kPagine.
constexpr Voce kCus9[] = {
    {4.6, 5.5, 14, fields::sostituto("codfissost")},
    {4.6, 8.0, 14, dipendente("cfdip")},
    {4.6, 9.7, 14, dipendente("cognomedip")}, {11.8, 9.7, 14, dipendente("nomedip")},
    {18.5, 9.7, 14, dipendente("sessodip")},
    {4.6, 11.2, 14, dipendente("datanascdip"), kData}, {8.6, 11.2, 14, dipendente("comnascdip")},
    {18.6, 11.2, 14, dipendente("provnascdip")},
};
// clang-format on

constexpr Voce kTestata[] = {TESTATA};
#undef TESTATA

// The accessors below pick their page by position, so the order here matters. Position 4 is cus9,
// not cus6: a page inserted before it would make paginaCus9 return the wrong template unless the
// indexes are changed too.
constexpr print::Pagina kPagine[] = {
    {"cus2.pdf", 10, kCus2}, {"cus3.pdf", 10, kCus3}, {"cus4.pdf", 10, kCus4},
    {"cus5.pdf", 10, kCus5}, {"cus9.pdf", 14, kCus9},
};

}  // namespace

const print::Pagina& paginaCus2() { return kPagine[0]; }
const print::Pagina& paginaCus3() { return kPagine[1]; }
const print::Pagina& paginaCus4() { return kPagine[2]; }
const print::Pagina& paginaCus5() { return kPagine[3]; }
const print::Pagina& paginaCus9() { return kPagine[4]; }

// Nothing is written over the template, so no point size is given when the page is opened.
void disegnaCus10(pdf::Writer& writer) {
  print::apriPagina(writer, kModelloCus10, std::nullopt);
  writer.EndPage();
}

void disegnaAnnotazioni(pdf::Writer& writer, const fields::Lettore& dati) {
  // The heading keeps the 10 points it has on the other pages, while the annotation lines are set
  // at 6.
  constexpr double kPuntiTestata = 10, kPuntiRighe = 6;
  std::vector<print::Testo> testi;
  // Only the position and the source are taken from the heading entries. A format or condition
  // added to TESTATA would have no effect on this page.
  for (const Voce& v : kTestata) testi.push_back({v.x, v.y, kPuntiTestata, dati.testo(v.sorgente)});
  // Raised before use, so the first annotation is placed with yAnnotazione(1), the second with
  // yAnnotazione(2). With no annotations the page still comes out, showing just the heading.
  int riga = 0;
  for (std::string& testo : righeAnnotazioni(dati))
    testi.push_back({kXAnnotazioni, yAnnotazione(++riga), kPuntiRighe, std::move(testo)});
  // The page is opened once its texts are collected. The size passed here and to disegnaTesti is
  // the heading's; the smaller annotation lines carry their own.
  print::apriPagina(writer, kModelloAnnotazioni, kPuntiTestata);
  print::disegnaTesti(writer, testi, kPuntiTestata);
  writer.EndPage();
}

}  // namespace printcu
