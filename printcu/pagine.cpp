/*
 * Holds the certificate pages as compile-time tables in which a row gives a position, a point size
 * and a source: a field of the agent or of the employee, a literal, or a function that computes
 * the text. Page functions join a table to its PDF form and resolve it once, on first use.
 * pagineOrdinaria then puts the resolved pages in the order of one employee's certificate, each
 * with the condition under which it prints. Apart from the literals, the values come from the
 * Lettore in use when a page is drawn, so one set of tables serves all records.
 */
#include "printcu/pagine.h"

#include <array>

#include "platform/cp1252.h"
#include "print/formati.h"

namespace printcu {

using fields::costante;
using fields::dipendente;
using fields::Lettore;
using fields::sostituto;
using print::Voce;

namespace {

// Sixteen is the length of a person's codice fiscale. The company code codfissoc on the front page
// takes 11 instead, the length of a company's.
constexpr auto kSpaziato16 = fields::spaziato(16);
// The two date formats differ only in where the wider gap falls, which has to match the boxes of
// the form. The last day of 2019 is "31 12  2019" here and "31  12 2019" with kData.
constexpr auto kData1 = fields::dataPezzi(1);  // gg mm  aaaa
// The employee dates on cuo4, cuo5 and cuo10 use this one; the front page and cus1 use kData1.
constexpr auto kData = fields::dataPezzi(2);   // gg  mm aaaa

// The agent's field at 10 or 11 points.
constexpr Voce s(double x, double y, std::uint8_t punti, std::string_view nome, fields::Tipo tipo = fields::kTesto) {
  // The size stays a parameter because the agent's rows come in both sizes: cuo1 mixes 10 and 11,
  // cuo2 uses 11 throughout and cus1 uses 10.
  return {x, y, punti, sostituto(nome), tipo};
}
// The employee's field at 10 points.
constexpr Voce d(double x, double y, std::string_view nome, fields::Tipo tipo = fields::kTesto) {
  // With the size fixed and no room for a condition or an index, rows such as the three indicatori
  // cells of cuo4 or the computed ones of cuo9 are written as plain braced Voce values instead.
  return {x, y, 10, dipendente(nome), tipo};
}
// A literal at 10 points.
constexpr Voce k(double x, double y, std::string_view testo) { return {x, y, 10, costante(testo)}; }

// The front page shows one total for both kinds of certificate. The counters are added as numbers
// before they become text, so 12 and 3 give 15 and not 123.
std::string numeroCertificati(const Lettore& dati) {
  return print::numberWithBlank(dati.valore(sostituto("numcertdip")) + dati.valore(sostituto("numcertaut")));
}
// Every row draws on the agent's data and none on an employee, which is why the run can print this
// page once for the whole document. The three marks test the same field against 1, 2 and 3: a
// tipocomunicazione of 2 marks only the place at x 12.6, and a value outside the three marks none.
// The agent's codice fiscale appears twice, spaced out at the top and plain at y 6.3.
constexpr Voce kCuo1[] = {
    s(12.0, 3.8, 11, "codfissost", kSpaziato16),
    // the kind of communication: one mark at most
    {6.8, 5.0, 11, costante(print::kXMark), fields::kTesto, fields::vale(sostituto("tipocomunicazione"), 1)},
    {12.6, 5.0, 11, costante(print::kXMark), fields::kTesto, fields::vale(sostituto("tipocomunicazione"), 2)},
    {16.8, 5.0, 11, costante(print::kXMark), fields::kTesto, fields::vale(sostituto("tipocomunicazione"), 3)},
    s(4.9, 6.3, 10, "codfissost"),
    s(4.9, 7.5, 10, "cognomesost"),
    s(12.8, 7.5, 10, "nomesost"),
    s(4.9, 8.7, 10, "telefonosost"),
    s(9.1, 8.7, 10, "emailsost"),
    s(4.9, 9.9, 10, "codfisrapp"),
    s(12.0, 9.9, 10, "codcarica"),
    s(14.5, 9.9, 11, "codfissoc", fields::spaziato(11)),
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

// Agent fields only, as on the front page, yet this page is part of each employee's set because
// pagineOrdinaria lists it. The last row prints quadroct, the same field that quadroCtScelto tests
// to decide whether the page is drawn at all.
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

// The one table here that mixes the two sources: the agent's rows run from y 5.1 to 6.7 and come
// back at 12.3 and 15.9, with the employee's in between. It therefore needs an employee loaded
// before it is drawn, and it cannot be printed once for all as the front page is. Moving to the
// form of another year means changing the literal in the first row.
constexpr Voce kCus1[] = {
    k(17.0, 2.7, "2019"),  // the tax year of this form, whatever the installation's year
    s(5.1, 5.1, 10, "codfissost"),
    s(9.8, 5.1, 10, "cognomesost"),
    s(15.5, 5.1, 10, "nomesost"),
    s(5.1, 5.9, 10, "comunesost"),
    s(11.5, 5.9, 10, "provsost"),
    s(12.5, 5.9, 10, "capsost"),
    s(14.0, 5.9, 10, "indirizzosost"),
    s(5.1, 6.7, 10, "telefonosost"),
    s(9.8, 6.7, 10, "emailsost"),
    s(16.5, 6.7, 10, "codattivita"),
    s(18.2, 6.7, 10, "codsede"),
    d(5.1, 7.5, "cfdip"),
    d(9.8, 7.5, "cognomedip"),
    d(15.5, 7.5, "nomedip"),
    d(5.1, 8.7, "sessodip"),
    d(5.8, 8.7, "datanascdip", kData1),
    d(8.6, 8.7, "comnascdip"),
    d(12.9, 8.7, "provnascdip"),
    d(15.7, 8.7, "catparticolari"),
    d(17.1, 8.7, "eventiecc"),
    d(18.5, 8.7, "esclprecomp"),
    d(5.1, 9.9, "comdomanno"),
    d(15.4, 9.9, "provdomanno"),
    d(16.5, 9.9, "coddomanno"),
    d(5.1, 11.1, "comdomsucc"),
    d(15.5, 11.1, "provdomsucc"),
    d(16.5, 11.1, "coddomsucc"),
    s(5.1, 12.3, 10, "codfisrapp"),
    d(5.1, 13.5, "cfestero"),
    d(9.8, 13.5, "locestera"),
    d(5.1, 14.7, "indestero"),
    d(16.5, 14.7, "nonresid"),
    d(18.2, 14.7, "statoestero"),
    s(5.1, 15.9, 10, "dataconsegna", kData1),  // the agent's release date, not the window's box
};

// Each row of the employee's pages as the form draws it, left to right;
// the header is the employee's codice fiscale and the module number.
constexpr Voce kCuo4[] = {
    d(5.3, 1.1, "cfdip"),
    k(18.9, 1.1, "0 1"),
    d(5.3, 3.5, "reddind"),
    d(8.9, 3.5, "redddet"),
    d(12.6, 3.5, "reddpens"),
    d(16.2, 3.5, "reddaltri"),
    d(5.3, 5.0, "assegniconiuge"),
    d(8.9, 5.0, "ggdetraz"),
    d(10.4, 5.0, "ggpens"),
    d(12.0, 5.0, "datainizio", kData),
    d(14.9, 5.0, "datafine", kData),
    d(18.0, 5.0, "inforza"),
    d(19.0, 5.0, "periodipart"),
    d(5.3, 6.3, "ritirpef"),
    d(8.2, 6.3, "addreg"),
    d(11.2, 6.3, "addregap"),
    d(14.2, 6.3, "addregcess"),
    d(5.3, 7.5, "addcomsaldoap"),
    d(8.2, 7.5, "addcomacc"),
    d(11.2, 7.5, "addcomsaldo"),
    d(14.2, 7.5, "addcomcess"),
    d(17.2, 7.5, "addcomaccsucc"),
    d(5.3, 8.7, "ritsospese"),
    d(8.2, 8.7, "addregsosp"),
    d(11.2, 8.7, "addregsosptratt"),
    d(5.3, 9.9, "addcomaccsosp"),
    d(8.2, 9.9, "addcomsaldosp"),
    d(11.2, 9.9, "addcomsaldosptratt"),
    d(14.6, 9.9, "addcomaccsosptratt"),
    d(5.3, 10.7, "db001051"),
    d(6.7, 10.7, "db001052"),
    {7.9, 10.7, 10, fields::dipendente("indicatori", 3)},
    {9.5, 10.7, 10, fields::dipendente("indicatori", 1)},
    {11.2, 10.7, 10, fields::dipendente("indicatori", 2)},
    d(5.3, 11.9, "irpeftratt"),
    d(8.2, 11.9, "irpefrimb"),
    d(11.2, 11.9, "irpefnontratt"),
    d(14.6, 11.9, "irpefnonrimb"),
    d(5.3, 13.1, "addregtratt"),
    d(8.2, 13.1, "addregrimb"),
    d(11.2, 13.1, "addregnontratt"),
    d(14.6, 13.1, "addregnonrimb"),
    d(17.9, 13.1, "codregione"),
    d(5.3, 14.3, "addcomtratt"),
    d(8.2, 14.3, "addcomrimb"),
    d(11.2, 14.3, "addcomnontratt"),
    d(14.6, 14.3, "addcomnonrimb"),
    d(17.9, 14.3, "codcomassist"),
    d(5.3, 15.5, "cedtratt"),
    d(8.2, 15.5, "cedrimb"),
    d(11.2, 15.5, "cednontratt"),
    d(14.6, 15.5, "cednonrimb"),
    d(5.3, 16.7, "solidtratt"),
    d(8.8, 16.7, "solidnontratt"),
    d(13.2, 16.7, "tasseptratt"),
    d(16.8, 16.7, "tassepnontratt"),
    d(5.3, 17.9, "acc1irpef"),
    d(8.1, 17.9, "acc2irpef"),
    d(10.8, 17.9, "richacconto"),
    d(12.3, 17.9, "accaddcom"),
    d(14.9, 17.9, "codcomacconto"),
    d(17.2, 17.9, "acc1cedolare"),
    d(5.3, 19.1, "acc2cedolare"),
    d(8.5, 19.1, "richsospesi"),
    d(10.3, 19.1, "accirpefsosp"),
    d(13.9, 19.1, "accaddcomsosp"),
    d(17.3, 19.1, "acccedsosp"),
    d(5.3, 20.3, "interessierario"),
    d(8.4, 20.3, "interessiregione"),
    d(11.5, 20.3, "interessicomune"),
    d(5.3, 21.5, "db001151"),
    d(8.4, 21.5, "db001152"),
    d(11.5, 21.5, "db001153"),
    d(5.3, 22.3, "afsaldoirpef"),
    d(8.4, 22.3, "afaddreg"),
    d(11.5, 22.3, "afsaldoaddcom"),
    d(14.5, 22.3, "afacctassep"),
    d(5.3, 23.0, "afsolidarieta"),
};
// The rows from y 2.7 to 9.9 repeat the fields that kCuo4 has from y 11.9 to 19.1, in the same
// order and with "con" added to each name: irpeftratt at 11.9 there is irpeftrattcon at 2.7 here.
// The x positions differ slightly between the two forms (8.2 there, 8.6 here for the second cell),
// so a row moved on one page must be measured again on the other. From y 10.7 down the page has
// fields of its own.
constexpr Voce kCuo5[] = {
    d(5.3, 1.1, "cfdip"),
    k(18.9, 1.1, "0 1"),
    d(5.5, 2.7, "irpeftrattcon"),
    d(8.6, 2.7, "irpefrimbcon"),
    d(11.7, 2.7, "irpefnontrattcon"),
    d(15.1, 2.7, "irpefnonrimbcon"),
    d(5.5, 3.9, "addregtrattcon"),
    d(8.6, 3.9, "addregrimbcon"),
    d(11.7, 3.9, "addregnontrattcon"),
    d(15.1, 3.9, "addregnonrimbcon"),
    d(18.2, 3.9, "codregionecon"),
    d(5.5, 5.1, "addcomtrattcon"),
    d(8.6, 5.1, "addcomrimbcon"),
    d(11.7, 5.1, "addcomnontrattcon"),
    d(15.1, 5.1, "addcomnonrimbcon"),
    d(18.2, 5.1, "codcomassistcon"),
    d(5.5, 6.3, "cedtrattcon"),
    d(8.6, 6.3, "cedrimbcon"),
    d(11.7, 6.3, "cednontrattcon"),
    d(15.1, 6.3, "cednonrimbcon"),
    d(5.5, 7.5, "solidtrattcon"),
    d(8.9, 7.5, "solidnontrattcon"),
    d(13.2, 7.5, "tasseptrattcon"),
    d(16.6, 7.5, "tassepnontrattcon"),
    d(5.5, 8.7, "acc1irpefcon"),
    d(8.2, 8.7, "acc2irpefcon"),
    d(10.7, 8.7, "richaccontocon"),
    d(12.3, 8.7, "accaddcomcon"),
    d(15.0, 8.7, "codcomaccontocon"),
    d(17.3, 8.7, "acc1cedolarecon"),
    d(5.5, 9.9, "acc2cedolarecon"),
    d(8.5, 9.9, "richsospesicon"),
    d(10.5, 9.9, "accirpefsospcon"),
    d(13.9, 9.9, "accaddcomsospcon"),
    d(17.3, 9.9, "acccedsospcon"),
    d(5.2, 10.7, "db001341"),
    d(6.4, 10.7, "db001342"),
    d(9.1, 10.7, "db001343"),
    d(10.5, 10.7, "db001344"),
    d(5.5, 12.3, "impostalorda"),
    d(9.1, 12.3, "detrfam"),
    d(13.2, 12.3, "detrfamnum"),
    d(16.6, 12.3, "credfamnum"),
    d(5.5, 13.1, "credfamnumnonric"),
    d(9.1, 13.1, "credfamnumrec"),
    d(13.2, 13.1, "detrlavoro"),
    d(16.6, 13.1, "detroneri"),
    d(5.5, 13.9, "detrcanoni"),
    d(9.1, 13.9, "credcanoni"),
    d(13.2, 13.9, "credcanoninonric"),
    d(16.6, 13.9, "credcanonirec"),
    d(5.5, 14.7, "totdetrazioni"),
    d(9.1, 14.7, "credestero"),
    d(13.2, 14.7, "statoredest"),
    d(16.6, 14.7, "annopercez"),
    d(5.5, 15.9, "reddestero"),
    d(9.1, 15.9, "impestera"),
    d(5.2, 19.5, "codbonus"),
    d(6.7, 19.5, "bonuserog"),
    d(9.7, 19.5, "bonusnonerog"),
    d(12.7, 19.5, "bonusrec"),
    d(15.6, 19.5, "codbonus2"),
    d(16.8, 19.5, "bonuserog2"),
    d(5.5, 20.2, "bonusnonerog2"),
    d(12.7, 20.2, "cfsostbonus"),
    d(5.1, 21.4, "codprevcompl"),
    d(6.7, 21.4, "db001412"),
    d(10.6, 21.4, "db001413"),
    d(17.1, 21.4, "dataiscrfondo", kData),
    d(5.5, 25.4, "db001425"),
};
// Four fields are drawn twice on this page: ereddet, erednodet, eredritop and eredritsosp stand on
// the row at y 15.9 and again in the block at 18.3 and 19.1. A change to one of them has to be
// made in both places. The two tables that follow reuse these positions for further modules of the
// same form, so moving a cell of this block means moving it there too.
constexpr Voce kCuo6Modulo1[] = {
    d(5.3, 1.1, "cfdip"),
    k(18.9, 1.1, "0 1"),
    d(5.5, 2.7, "db001431"),
    d(8.6, 2.7, "db001432"),
    d(10.1, 2.7, "db001433"),
    d(5.5, 3.9, "db001438"),
    d(9.0, 3.9, "db001439"),
    d(12.3, 3.9, "db001440"),
    d(15.8, 3.9, "db001441"),
    d(5.5, 5.1, "db001442"),
    d(9.0, 5.1, "db001443"),
    d(12.1, 5.1, "db001444"),
    d(12.6, 6.3, "ggmarittimi"),
    d(5.5, 9.1, "db001469"),
    d(8.5, 9.1, "irpefdatratt"),
    d(11.5, 9.1, "irpeftrattdopo"),
    d(14.2, 9.1, "db001472"),
    d(15.7, 9.1, "db001473"),
    d(17.8, 9.1, "db001474"),
    d(5.5, 10.3, "tstotredditi"),
    d(9.0, 10.3, "tstotritenute"),
    d(13.1, 10.3, "tsritsosp"),
    d(5.1, 11.1, "tscausale"),
    d(6.6, 11.1, "tsredditi"),
    d(9.7, 11.1, "tstitolo"),
    d(11.3, 11.1, "tsritirpef"),
    d(14.3, 11.1, "tsritsosp2"),
    d(17.3, 11.1, "tspartanni"),
    d(17.9, 11.1, "tspartmesi"),
    d(5.1, 12.3, "tsaliquota"),
    d(6.6, 12.3, "tsanticip"),
    d(15.6, 12.3, "tscfsost"),
    d(5.5, 13.5, "db001496"),
    d(9.0, 13.5, "db001497"),
    d(13.0, 13.5, "db001498"),
    d(16.5, 13.5, "db001499"),
    d(5.5, 14.3, "db001500"),
    d(9.0, 14.3, "db001501"),
    d(5.5, 15.9, "ereddet"),
    d(9.3, 15.9, "erednodet"),
    d(13.0, 15.9, "eredritop"),
    d(16.8, 15.9, "eredritsosp"),
    d(5.2, 18.3, "eredanno"),
    d(9.2, 18.3, "ereddet"),
    d(13.2, 18.3, "erednodet"),
    d(17.2, 18.3, "eredritop"),
    d(5.5, 19.1, "eredritsosp"),
    d(9.3, 19.1, "ereddetraz"),
    d(13.0, 19.1, "eredperiodo"),
    d(15.6, 19.1, "eredcfsost"),
    d(5.5, 20.7, "altrisogg1"),
    d(8.5, 20.7, "altrisogg2"),
    d(11.5, 20.7, "altrisogg3"),
    d(14.5, 20.7, "altrisogg4"),
    d(17.5, 20.7, "altrisogg5"),
    d(5.5, 21.5, "cfaltrisogg"),
    d(12.6, 21.5, "causaaltrisogg"),
    d(14.0, 21.5, "altrisoggb1"),
    d(17.0, 21.5, "altrisoggb2"),
    d(5.5, 22.3, "altrisoggb3"),
    d(8.5, 22.3, "altrisoggb4"),
    d(11.5, 22.3, "altrisoggb5"),
    d(14.5, 22.3, "asritenute"),
    d(5.5, 23.1, "asaddreg"),
    d(8.5, 23.1, "asaccaddcom"),
    d(11.5, 23.1, "assaldoaddcom"),
    d(5.5, 23.9, "asritsosp"),
    d(8.5, 23.9, "asaddregsosp"),
    d(11.5, 23.9, "asaccaddcomsosp"),
    d(14.5, 23.9, "assaldoaddcomsosp"),
};
// A further sheet of the same cuo6.pdf, carrying only the ered2 fields. Each stands where module 1
// has its counterpart: ered2detraz is at x 9.3, y 19.1, as ereddetraz is. The header says "0 2" so
// that the sheets can be told apart. The remaining fields of module 1 are not repeated, and the
// page is drawn only when ered2periodo is positive.
constexpr Voce kCuo6Modulo2[] = {
    d(5.3, 1.1, "cfdip"),         k(18.9, 1.1, "0 2"),         d(5.5, 15.9, "ered2det"),
    d(9.3, 15.9, "ered2nodet"),   d(13.0, 15.9, "ered2ritop"), d(16.8, 15.9, "ered2ritsosp"),
    d(9.2, 18.3, "ered2det"),     d(13.2, 18.3, "ered2nodet"), d(17.2, 18.3, "ered2ritop"),
    d(5.5, 19.1, "ered2ritsosp"), d(9.3, 19.1, "ered2detraz"), d(13.0, 19.1, "ered2periodo"),
    d(15.6, 19.1, "ered2cfsost"),
};
// Keeps the same positions as kCuo6Modulo2; only the digit in the field names and in the header
// differs, so the two tables should change together. Its condition looks at ered3periodo alone and
// not at module 2: with ered2periodo 0 and ered3periodo 6, the certificate has modules 1 and 3
// without 2.
constexpr Voce kCuo6Modulo3[] = {
    d(5.3, 1.1, "cfdip"),         k(18.9, 1.1, "0 3"),         d(5.5, 15.9, "ered3det"),
    d(9.3, 15.9, "ered3nodet"),   d(13.0, 15.9, "ered3ritop"), d(16.8, 15.9, "ered3ritsosp"),
    d(9.2, 18.3, "ered3det"),     d(13.2, 18.3, "ered3nodet"), d(17.2, 18.3, "ered3ritop"),
    d(5.5, 19.1, "ered3ritsosp"), d(9.3, 19.1, "ered3detraz"), d(13.0, 19.1, "ered3periodo"),
    d(15.6, 19.1, "ered3cfsost"),
};
// The fam rows start at y 17.5 and go down by 0.4 each, so fam4 is at 17.5 + 3 x 0.4 = 18.7 and
// fam6 at 19.5. From fam2 to fam6 the eight cells keep the same x positions. The fam1 row is
// different: it has no "altro" cell and its "disab" cell sits at 8.0 instead of 8.1, so it cannot
// be copied as a pattern for the others.
constexpr Voce kCuo7[] = {
    d(5.3, 1.1, "cfdip"),          k(18.9, 1.1, "0 1"),         d(5.2, 2.7, "codesenti1"),  d(6.5, 2.7, "esenti1"),
    d(8.8, 2.7, "codesenti2"),     d(9.9, 2.7, "esenti2"),      d(5.5, 3.9, "quotaesente"), d(9.3, 3.9, "quotaimpon"),
    d(13.0, 3.9, "quotaritirpef"), d(16.8, 3.9, "db001564"),    d(5.5, 4.7, "db001565"),    d(8.7, 4.7, "db001566"),
    d(5.2, 5.9, "db001571"),       d(6.9, 5.9, "db001572"),     d(9.6, 5.9, "db001573"),    d(17.7, 5.9, "db001576"),
    d(5.2, 15.9, "cfestinto"),     d(13.2, 15.9, "db001642"),   d(5.5, 17.1, "coniugecar"), d(9.0, 17.1, "cfconiuge"),
    d(15.1, 17.1, "mesiconiuge"),  d(5.5, 17.5, "fam1figlio"),  d(8.0, 17.5, "fam1disab"),  d(9.0, 17.5, "fam1cf"),
    d(15.1, 17.5, "fam1mesi"),     d(16.3, 17.5, "fam1minore"), d(17.5, 17.5, "fam1perc"),  d(18.7, 17.5, "fam1affid"),
    d(5.5, 17.9, "fam2figlio"),    d(6.8, 17.9, "fam2altro"),   d(8.1, 17.9, "fam2disab"),  d(9.0, 17.9, "fam2cf"),
    d(15.1, 17.9, "fam2mesi"),     d(16.3, 17.9, "fam2minore"), d(17.5, 17.9, "fam2perc"),  d(18.7, 17.9, "fam2affid"),
    d(5.5, 18.3, "fam3figlio"),    d(6.8, 18.3, "fam3altro"),   d(8.1, 18.3, "fam3disab"),  d(9.0, 18.3, "fam3cf"),
    d(15.1, 18.3, "fam3mesi"),     d(16.3, 18.3, "fam3minore"), d(17.5, 18.3, "fam3perc"),  d(18.7, 18.3, "fam3affid"),
    d(5.5, 18.7, "fam4figlio"),    d(6.8, 18.7, "fam4altro"),   d(8.1, 18.7, "fam4disab"),  d(9.0, 18.7, "fam4cf"),
    d(15.1, 18.7, "fam4mesi"),     d(16.3, 18.7, "fam4minore"), d(17.5, 18.7, "fam4perc"),  d(18.7, 18.7, "fam4affid"),
    d(5.5, 19.1, "fam5figlio"),    d(6.8, 19.1, "fam5altro"),   d(8.1, 19.1, "fam5disab"),  d(9.0, 19.1, "fam5cf"),
    d(15.1, 19.1, "fam5mesi"),     d(16.3, 19.1, "fam5minore"), d(17.5, 19.1, "fam5perc"),  d(18.7, 19.1, "fam5affid"),
    d(5.5, 19.5, "fam6figlio"),    d(6.8, 19.5, "fam6altro"),   d(8.1, 19.5, "fam6disab"),  d(9.0, 19.5, "fam6cf"),
    d(15.1, 19.5, "fam6mesi"),     d(16.3, 19.5, "fam6minore"), d(17.5, 19.5, "fam6perc"),  d(18.7, 19.5, "fam6affid"),
    d(13.8, 20.7, "percfamnum"),
};
// Only the header is filled in. The page still belongs to every certificate, because
// pagineOrdinaria gives it no condition, and the form itself comes out without employee data.
constexpr Voce kCuo8[] = {
    d(5.3, 1.1, "cfdip"),
    k(18.9, 1.1, "0 1"),
};
// The month cells are placed one by one because the form does not space them evenly: emensgen,
// emensfeb and emensmar are 0.4 apart, but emensapr comes 0.6 after emensmar. Computing them from
// a fixed step would push marks out of their boxes. The three calcolato cells at y 19.5 build
// their text from INAIL fields through functions defined at the end of the file, so their
// declarations have to be visible before this table.
constexpr Voce kCuo9[] = {
    d(5.3, 1.1, "cfdip"),
    k(18.9, 1.1, "0 1"),
    d(5.5, 2.7, "matricolainps"),
    d(8.5, 2.7, "inps"),
    d(10.1, 2.7, "altroente"),
    d(11.4, 2.7, "imponprev"),
    d(14.9, 2.7, "imponivs"),
    d(17.9, 2.7, "contribdip"),
    d(13.2, 3.9, "emenstutti"),
    d(14.0, 3.9, "emensgen"),
    d(14.4, 3.9, "emensfeb"),
    d(14.8, 3.9, "emensmar"),
    d(15.4, 3.9, "emensapr"),
    d(15.8, 3.9, "emensmag"),
    d(16.2, 3.9, "emensgiu"),
    d(16.8, 3.9, "emenslug"),
    d(17.3, 3.9, "emensago"),
    d(17.8, 3.9, "emensset"),
    d(18.2, 3.9, "emensott"),
    d(18.7, 3.9, "emensnov"),
    d(19.2, 3.9, "emensdic"),
    d(5.5, 13.9, "compcoco"),
    d(9.3, 13.9, "contrdovcoco"),
    d(13.2, 13.9, "contrtrattcoco"),
    d(17.0, 13.9, "contrverscoco"),
    d(5.1, 15.0, "cocotutti"),
    d(5.8, 15.0, "cocogen"),
    d(6.3, 15.0, "cocofeb"),
    d(6.8, 15.0, "cocomar"),
    d(7.3, 15.0, "cocoapr"),
    d(7.8, 15.0, "cocomag"),
    d(8.3, 15.0, "cocogiu"),
    d(8.6, 15.0, "cocolug"),
    d(9.1, 15.0, "cocoago"),
    d(9.6, 15.0, "cocoset"),
    d(10.1, 15.0, "cocoott"),
    d(10.6, 15.0, "coconov"),
    d(11.1, 15.0, "cocodic"),
    d(12.1, 15.0, "dc001049"),
    d(14.1, 15.0, "dc001050"),
    d(5.1, 19.5, "inailqualifica"),
    {6.3, 19.5, 10, fields::calcolato(patInail)},
    {12.1, 19.5, 10, fields::calcolato(inizioInail)},
    {14.5, 19.5, 10, fields::calcolato(fineInail)},
    d(17.1, 19.5, "inailcomune"),
    d(19.1, 19.5, "inailviagg"),
};
// Two entries share a source line only to save space; on the form each takes its place from its
// own x and y. The pairs df001a57 and df001b57, df001a58 and df001b58, df001a59 and df001b59 are
// separate fields standing side by side, not two spellings of one.
constexpr Voce kCuo10[] = {
    d(5.3, 1.1, "cfdip"),           k(18.9, 1.1, "0 1"),
    d(5.3, 3.1, "tfrindenn"),       d(8.3, 3.1, "tfraccap"),
    d(11.3, 3.1, "tfrdetraz"),      d(14.1, 3.1, "tfrritenuta"),
    d(17.0, 3.1, "tfrritsosp"),     d(5.3, 3.9, "tfrritap"),
    d(8.3, 3.9, "tfrritsospap"),    d(11.3, 3.9, "tfrquota"),
    d(14.1, 3.9, "tfr2000az"),      d(17.0, 3.9, "tfr2001az"),
    d(5.3, 4.7, "fondo2000"),       d(8.3, 4.7, "fondo2001"),
    d(11.3, 4.7, "fondo2007"),      d(5.1, 6.3, "tfrinizio", kData),
    d(7.9, 6.3, "tfrfine", kData),  d(10.9, 6.3, "tfreccedente"),
    d(13.8, 6.3, "tfrggsosp"),      d(15.4, 6.3, "tfrtempodet"),
    d(16.1, 6.3, "tfrcfstraord"),   d(5.1, 11.5, "annicomm"),
    d(5.9, 11.5, "mesicomm"),       d(7.1, 11.5, "anniconv"),
    d(7.7, 11.5, "mesiconv"),       d(8.6, 11.5, "annipt"),
    d(9.4, 11.5, "mesipt"),         d(10.2, 11.5, "percpt"),
    d(11.8, 11.5, "tfrmat2000"),    d(14.8, 11.5, "tfrerogato"),
    d(17.4, 11.5, "titolo2000"),    d(18.1, 11.5, "rate2000"),
    d(18.7, 11.5, "df001843"),      d(5.5, 12.7, "tfrerogap"),
    d(8.7, 12.7, "annoulterog"),    d(10.3, 12.7, "tfrfondo"),
    d(13.5, 12.7, "percfondo"),     d(15.2, 12.7, "riducfondo"),
    d(5.5, 14.3, "altreindenn"),    d(8.1, 14.3, "titoloaltre"),
    d(9.6, 14.3, "altreerogap"),    d(12.1, 14.3, "annoulteriore"),
    d(14.4, 14.3, "cfstraord2000"), d(5.3, 15.8, "df001854"),
    d(7.0, 15.8, "df001855"),       d(9.2, 15.8, "df001856"),
    d(5.1, 17.0, "df001a57"),       d(5.9, 17.0, "df001b57"),
    d(7.8, 17.0, "df001a58"),       d(8.4, 17.0, "df001b58"),
    d(10.3, 17.0, "df001a59"),      d(11.2, 17.0, "df001b59"),
    d(12.1, 17.0, "df001860"),      d(14.7, 17.0, "tfrmat2001"),
    d(17.3, 17.0, "df001862"),      d(5.1, 18.2, "df001863"),
    d(5.7, 18.2, "df001864"),       d(6.3, 18.2, "df001865"),
    d(7.9, 18.2, "df001866"),       d(14.5, 18.2, "df001867"),
    d(16.5, 18.2, "df001868"),      d(5.5, 19.8, "df001869"),
    d(8.1, 19.8, "df001870"),       d(9.3, 19.8, "df001871"),
    d(12.1, 19.8, "df001872"),      d(15.1, 19.8, "df001873"),
};
// Carries on from cuo10 and, like it, has no condition: an employee with nothing in these fields
// still gets the sheet with its header.
constexpr Voce kCuo11[] = {
    d(5.3, 1.1, "cfdip"),           k(18.9, 1.1, "0 1"),
    d(5.3, 3.1, "tfrreddito"),      d(9.9, 3.1, "vecchiiscr"),
    d(11.1, 3.1, "tfraliquota"),    d(11.9, 3.1, "tfrclausola"),
    d(13.3, 3.1, "aliqvecchi"),     d(13.9, 3.1, "clausvecchi"),
    d(15.3, 3.1, "tfrriduzioni"),   d(5.3, 4.3, "tfrimponibile"),
    d(8.2, 4.3, "tfrimposta"),      d(11.3, 4.3, "tfrdetrazioni"),
    d(13.9, 4.3, "detrdl2008"),     d(16.9, 4.3, "ritanniprec"),
    d(5.3, 5.5, "ritprecsosp"),     d(8.2, 5.5, "ritannotfr"),
    d(11.3, 5.5, "ritannotfrsosp"), d(14.3, 5.5, "tassordinaria"),
    d(17.3, 5.5, "tassordap"),      d(5.3, 6.7, "comp332003"),
    d(8.2, 6.7, "ritpost2007"),     d(11.3, 6.7, "rivalutazioni"),
    d(5.3, 8.3, "cfdeceduto"),      d(11.3, 8.3, "cfavente"),
    d(16.9, 8.3, "quotaavente"),    d(5.3, 9.5, "df001920"),
};
// All the cells below the header share the row at y 2.3. They advance by 0.7, except once:
// annauto11 is at 12.9 and annauto12 at 13.7, a step of 0.8. The annlibcod cells go on from there
// at 14.4, so a position worked out from the first cell alone would be 0.1 short from annauto12
// onwards.
constexpr Voce kCuo12[] = {
    d(5.3, 1.1, "cfdip"),       k(18.9, 1.1, "0 1"),        d(5.9, 2.3, "annauto1"),    d(6.6, 2.3, "annauto2"),
    d(7.3, 2.3, "annauto3"),    d(8.0, 2.3, "annauto4"),    d(8.7, 2.3, "annauto5"),    d(9.4, 2.3, "annauto6"),
    d(10.1, 2.3, "annauto7"),   d(10.8, 2.3, "annauto8"),   d(11.5, 2.3, "annauto9"),   d(12.2, 2.3, "annauto10"),
    d(12.9, 2.3, "annauto11"),  d(13.7, 2.3, "annauto12"),  d(14.4, 2.3, "annlibcod1"), d(15.1, 2.3, "annlibcod2"),
    d(15.8, 2.3, "annlibcod3"), d(16.5, 2.3, "annlibcod4"), d(17.2, 2.3, "annlibcod5"), d(17.9, 2.3, "annlibcod6"),
    d(18.6, 2.3, "annlibcod7"),
};

}  // namespace

// The page is resolved on the first call and kept until the program ends, so the reference stays
// good and later calls cost nothing more. The next two functions work the same way.
const print::PaginaRisolta& paginaFrontespizio() {
  static const print::PaginaRisolta p({"cuo1.pdf", 10, kCuo1});
  return p;
}
// pagineOrdinaria keeps the address of this object in its list, so it has to remain one lasting
// object and cannot become a value returned by copy.
const print::PaginaRisolta& paginaQuadroCt() {
  static const print::PaginaRisolta p({"cuo2.pdf", 11, kCuo2});
  return p;
}
const print::PaginaRisolta& paginaAnagrafica() {
  static const print::PaginaRisolta p({"cus1.pdf", 10, kCus1});
  return p;
}

// A lower-case x counts as well. After the change of case the text must equal "X" exactly, so an
// empty field or a longer text such as "XX" leaves the page out.
bool quadroCtScelto(const Lettore& dati) { return platform::upperCp1252(dati.testo(sostituto("quadroct"))) == "X"; }

// Gives the thirteen possible pages of one certificate in print order. Nothing about an employee
// is decided here: the caller tests each entry's condition against the loaded record, so the list
// can be built once and used for all. With no X in quadroct and neither further module needed, ten
// of the thirteen are printed.
std::span<const PaginaDipendente> pagineOrdinaria() {
  static const auto pagine = [] {
    // Static because the entries built below point into this array; an ordinary local would be
    // gone once the lambda returns and leave those pointers dangling. The index does not follow
    // the form's number: cuo6.pdf takes places 2, 3 and 4, so cuo7.pdf is at 5 and cuo12.pdf at
    // 10.
    static const std::array<print::PaginaRisolta, 11> tasse = {
        print::PaginaRisolta({"cuo4.pdf", 10, kCuo4}),        print::PaginaRisolta({"cuo5.pdf", 10, kCuo5}),
        print::PaginaRisolta({"cuo6.pdf", 10, kCuo6Modulo1}), print::PaginaRisolta({"cuo6.pdf", 10, kCuo6Modulo2}),
        print::PaginaRisolta({"cuo6.pdf", 10, kCuo6Modulo3}), print::PaginaRisolta({"cuo7.pdf", 10, kCuo7}),
        print::PaginaRisolta({"cuo8.pdf", 10, kCuo8}),        print::PaginaRisolta({"cuo9.pdf", 10, kCuo9}),
        print::PaginaRisolta({"cuo10.pdf", 10, kCuo10}),      print::PaginaRisolta({"cuo11.pdf", 10, kCuo11}),
        print::PaginaRisolta({"cuo12.pdf", 10, kCuo12}),
    };
    const auto voce = [](const print::PaginaRisolta& p, fields::Condizione c = fields::kSempre) {
      // The field that the condition tests is resolved here, once, and stored beside it. The print
      // run hands both to Lettore::vale for each record. Without a second argument the page is
      // unconditional.
      return PaginaDipendente{&p, c, fields::campoDi(c.su)};
    };
    // The test is for a value above zero: a period of 0 gives no sheet and one of 12 gives it.
    const auto erediPresenti = [](std::string_view periodo) {
      return fields::quando(fields::Prova::positivo, dipendente(periodo));
    };
    // The order of this array is the order of the sheets. Its length is deduced, but that of the
    // array above is written out as 11, so a new form needs that number raised, and one inserted
    // in the middle shifts the indexes used here.
    return std::array{
        voce(paginaQuadroCt(), fields::se(quadroCtScelto)),
        voce(paginaAnagrafica()),
        voce(tasse[0]),
        voce(tasse[1]),
        voce(tasse[2]),
        voce(tasse[3], erediPresenti("ered2periodo")),
        voce(tasse[4], erediPresenti("ered3periodo")),
        voce(tasse[5]),
        voce(tasse[6]),
        voce(tasse[7]),
        voce(tasse[8]),
        voce(tasse[9]),
        voce(tasse[10]),
    };
  }();
  // The result is a view of the static array, which callers may keep without copying or freeing
  // it.
  return pagine;
}

// A computed cell receives only the Lettore, so this function and the two after it fetch their own
// fields from it. What they return therefore follows whichever employee is loaded at that moment.
std::string patInail(const Lettore& dati) { return print::spacedPat(dati.testo(dipendente("inailpat"))); }
std::string inizioInail(const Lettore& dati) {
  // Day first, then month. Both come from separate text fields, so swapping them would still
  // compile and print a wrong date.
  return print::dayAndMonth(dati.testo(dipendente("inailiniziogg")), dati.testo(dipendente("inailiniziomm")));
}
// The closing date of the same row, put together in the same way as inizioInail and drawn to its
// right, at x 14.5 against 12.1.
std::string fineInail(const Lettore& dati) {
  return print::dayAndMonth(dati.testo(dipendente("inailfinegg")), dati.testo(dipendente("inailfinemm")));
}

}  // namespace printcu
