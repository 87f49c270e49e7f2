/*
 * Holds the income and tax assistance fields of an employee, DB001001 to DB001344, as a table that
 * scriviCampiG walks through campiRedditi. Each row ties a code to the employee field it reads,
 * its format, the condition for writing it and the totals it feeds. A gate at the top, conRedditi,
 * closes the table for an employee whose esclprecomp is "2" and whose reddind and redddet are both
 * zero. The same test, reversed, is offered to other code as esclusoDaiRedditi, so both give the
 * same answer.
 */
#include "telematic/redditi.h"

#include "telematic/campi.h"

namespace telematic {

namespace {

// An employee who is left out of the prefilled return and has no income
// from employment: the fields up to DB001474 say nothing of them.
bool conRedditi(const fields::Lettore& dati) {
  // each field on its own: read as one text, "0.00" and "0.50" would spell 0
  return !(dati.testo(dipendente("esclprecomp")) == "2" && dati.valore(dipendente("reddind")) == 0 &&
           dati.valore(dipendente("redddet")) == 0);
}

// The days of DB001006 are below a whole year.
bool annoParziale(const fields::Lettore& dati) {
  // 364 days count as a partial year and 365 do not. Zero days count as partial too, although
  // DB001006 itself is then left out because it needs a positive value. The test serves DB001011
  // alone, which also needs a positive periodipart of its own.
  const double giorni = dati.valore(dipendente("ggdetraz"));
  return giorni < 365;
}

// The rows stand in the order of the record, so a new one goes where its code falls, and below the
// gate if it depends on the income. The braces after the condition list the totals fed; a row
// without them feeds none, as with the amounts not withheld or not refunded. DB001026 feeds two:
// an advance of 100 and a DB001027 of 40 make addComunale 140 and addComunaleAcconto 100. The
// spouse's rows share the worker's assistance totals: 30 in irpeftratt and 20 in irpeftrattcon add
// 50 to assistenzaTrattenuta.
constexpr Campo kCampiRedditi[] = {
    gruppo(fields::se(conRedditi)),
    // income and the days and dates of the employment
    {"DB001001", dipendente("reddind"), kImporto, sempre, {totaleRedditi}},
    {"DB001002", dipendente("redddet"), kImporto, sempre, {totaleRedditi}},
    {"DB001003", dipendente("reddpens"), kImporto, sempre, {totaleRedditi}},
    {"DB001004", dipendente("reddaltri"), kImporto, sempre, {totaleRedditi}},
    {"DB001005", dipendente("assegniconiuge"), kImporto},
    {"DB001006", dipendente("ggdetraz"), kGiorni, positivo},
    {"DB001008", dipendente("datainizio"), kData, positivo},
    {"DB001009", dipendente("datafine"), kData, positivo},
    {"DB001010", dipendente("inforza"), kFlag, segnato},
    {"DB001011", dipendente("periodipart"), allineato(1), positivo, {}, fields::se(annoParziale)},
    // withholdings and additional taxes
    {"DB001021", dipendente("ritirpef"), kImporto, sempre, {ritenuteIrpef}},
    {"DB001022", dipendente("addreg"), kImporto, sempre, {addRegionale}},
    {"DB001023", dipendente("addregap"), kImporto, sempre, {addRegionaleAp}},
    {"DB001024", dipendente("addregcess"), kImporto},
    {"DB001025", dipendente("addcomsaldoap"), kImporto, sempre, {addComunaleAp}},
    {"DB001026", dipendente("addcomacc"), kImporto, sempre, {addComunale, addComunaleAcconto}},
    {"DB001027", dipendente("addcomsaldo"), kImporto, sempre, {addComunale}},
    {"DB001028", dipendente("addcomcess"), kImporto},
    {"DB001029", dipendente("addcomaccsucc"), kImporto, sempre, {addComunaleSucc}},
    // the worker's tax assistance
    {"DB001051", dipendente("db001051"), kRifilato, nonVuoto},
    {"DB001052", dipendente("db001052"), kFlag, segnato},
    {"DB001054", dipendente("indicatori", 1), allineato(1), positivo},
    {"DB001055", dipendente("indicatori", 2), allineato(1), positivo},
    {"DB001061", dipendente("irpeftratt"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001062", dipendente("irpefrimb"), kImporto, sempre, {assistenzaRimborsata}},
    {"DB001063", dipendente("irpefnontratt"), kImporto},
    {"DB001064", dipendente("irpefnonrimb"), kImporto},
    {"DB001071", dipendente("addregtratt"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001072", dipendente("addregrimb"), kImporto, sempre, {assistenzaRimborsata}},
    {"DB001073", dipendente("addregnontratt"), kImporto},
    {"DB001074", dipendente("addregnonrimb"), kImporto},
    {"DB001075", dipendente("codregione"), zeriTagliato(2), nonVuoto},
    {"DB001081", dipendente("addcomtratt"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001082", dipendente("addcomrimb"), kImporto, sempre, {assistenzaRimborsata}},
    {"DB001083", dipendente("addcomnontratt"), kImporto},
    {"DB001084", dipendente("addcomnonrimb"), kImporto},
    {"DB001085", dipendente("codcomassist"), kRifilato, dueCaratteri},
    {"DB001091", dipendente("cedtratt"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001092", dipendente("cedrimb"), kImporto, sempre, {assistenzaRimborsata}},
    {"DB001093", dipendente("cednontratt"), kImporto},
    {"DB001094", dipendente("cednonrimb"), kImporto},
    {"DB001106", dipendente("solidtratt"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001107", dipendente("solidnontratt"), kImporto},
    {"DB001111", dipendente("tasseptratt"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001112", dipendente("tassepnontratt"), kImporto},
    {"DB001121", dipendente("acc1irpef"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001122", dipendente("acc2irpef"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001123", dipendente("richacconto"), kFlag, segnato},
    {"DB001124", dipendente("accaddcom"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001125", dipendente("codcomacconto"), kRifilato, dueCaratteri},
    {"DB001126", dipendente("acc1cedolare"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001127", dipendente("acc2cedolare"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001128", dipendente("richsospesi"), kFlag, segnato},
    {"DB001141", dipendente("interessierario"), kImporto},
    {"DB001142", dipendente("interessiregione"), kImporto},
    {"DB001143", dipendente("interessicomune"), kImporto},
    {"DB001151", dipendente("db001151"), kImporto},
    {"DB001152", dipendente("db001152"), kImporto},
    {"DB001153", dipendente("db001153"), kImporto},
    // the tax assistance of the spouse filing jointly
    {"DB001261", dipendente("irpeftrattcon"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001262", dipendente("irpefrimbcon"), kImporto, sempre, {assistenzaRimborsata}},
    {"DB001263", dipendente("irpefnontrattcon"), kImporto},
    {"DB001264", dipendente("irpefnonrimbcon"), kImporto},
    {"DB001271", dipendente("addregtrattcon"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001272", dipendente("addregrimbcon"), kImporto, sempre, {assistenzaRimborsata}},
    {"DB001273", dipendente("addregnontrattcon"), kImporto},
    {"DB001274", dipendente("addregnonrimbcon"), kImporto},
    {"DB001275", dipendente("codregionecon"), zeri(2), positivo},
    {"DB001281", dipendente("addcomtrattcon"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001282", dipendente("addcomrimbcon"), kImporto, sempre, {assistenzaRimborsata}},
    {"DB001283", dipendente("addcomnontrattcon"), kImporto},
    {"DB001284", dipendente("addcomnonrimbcon"), kImporto},
    {"DB001285", dipendente("codcomassistcon"), kRifilato, dueCaratteri},
    {"DB001291", dipendente("cedtrattcon"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001292", dipendente("cedrimbcon"), kImporto, sempre, {assistenzaRimborsata}},
    {"DB001293", dipendente("cednontrattcon"), kImporto},
    {"DB001294", dipendente("cednonrimbcon"), kImporto},
    {"DB001306", dipendente("solidtrattcon"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001307", dipendente("solidnontrattcon"), kImporto},
    {"DB001311", dipendente("tasseptrattcon"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001312", dipendente("tassepnontrattcon"), kImporto},
    {"DB001321", dipendente("acc1irpefcon"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001322", dipendente("acc2irpefcon"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001323", dipendente("richaccontocon"), kFlag, segnato},
    {"DB001324", dipendente("accaddcomcon"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001325", dipendente("codcomaccontocon"), kRifilato, dueCaratteri},
    {"DB001326", dipendente("acc1cedolarecon"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001327", dipendente("acc2cedolarecon"), kImporto, sempre, {assistenzaTrattenuta}},
    {"DB001328", dipendente("richsospesicon"), kFlag, segnato},
    {"DB001341", dipendente("db001341"), kIntero},
    {"DB001342", dipendente("db001342"), kImporto},
    {"DB001343", dipendente("db001343"), kIntero},
    {"DB001344", dipendente("db001344"), kImporto},
};

}  // namespace

// The span points into a constant table that lives as long as the program, so callers may keep it.
// The gate is its first element: code that counts or lists the fields must allow for a row that is
// not a field.
std::span<const Campo> campiRedditi() { return kCampiRedditi; }

// True only if all three parts of the test hold. With esclprecomp "2", a reddind of 0.50 is enough
// to make it false, and so is any other value of esclprecomp even when both incomes are zero.
// Pension or other income, reddpens and reddaltri, is not looked at. Change the rule in
// conRedditi, not here, so that the table's gate and the callers of this function stay in step.
bool esclusoDaiRedditi(const fields::Lettore& dati) { return !conRedditi(dati); }

}  // namespace telematic
