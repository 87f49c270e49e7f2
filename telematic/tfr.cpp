/*
 * Holds the table that maps the severance pay fields DF001801 to DF001920 onto the employee's
 * data, and hands it out as a span. Each field row gives a code, a source and a format, and may
 * add a condition and the totals its amount goes into. Two group rows carry a test on tfrmat2000
 * and on tfrmat2001, each placed ahead of the fields on that accrual. DF001862 is the one row
 * whose value is computed, by df001862Limitato, which reads other employee fields to cap it.
 */
#include "records/numeri.h"
#include "telematic/quadri.h"

namespace telematic {

namespace {

using fields::Lettore;

// DF001862 with DF001866 never above the TFR accrued from 2001 (DF001861):
// past it, what remains beside DF001866.
std::string df001862Limitato(const Lettore& d) {
  // The three amounts are read as numbers only to compare them. With 1000 accrued, 800 in df001862
  // and 300 in df001866, the two parts make 1100, so the result is 1000 - 300 = 700 and the parts
  // add up to the accrued amount again.
  const double maturato = d.valore(dipendente("tfrmat2001")), quota = d.valore(dipendente("df001862")),
               altra = d.valore(dipendente("df001866"));
  // The comparison is strict: parts that add up to exactly the accrued amount count as within the
  // limit and keep the stored value.
  if (maturato < quota + altra) return records::numberText(maturato - altra);
  // Within the limit the stored text itself is returned, not a number printed again, so its form
  // does not change on the way.
  return d.testo(dipendente("df001862"));
}

// The columns are positional: code, source, format, condition, totals. That is why the rows that
// feed a total spell out sempre: the condition has to be filled in to reach the fifth column. The
// totals fed here are tfrAnno, tfrAnniPrecedenti, ritenuteTfrAnno, ritenuteTfrAnniPrecedenti and
// rivalutazioniTfr; moving one of those lists to another row changes what the totals report
// prints. A field row's place relative to the two gruppo rows matters as well, so a new field
// belongs under the accrual it describes. tfrmat2000 and tfrmat2001 serve both as group tests and
// as the sources of DF001839 and DF001861.
constexpr Campo kCampiTfr[] = {
    // severance pay of the year
    {"DF001801", dipendente("tfrindenn"), kImporto, sempre, {tfrAnno}},
    {"DF001802", dipendente("tfraccap"), kImporto, sempre, {tfrAnniPrecedenti}},
    {"DF001803", dipendente("tfrdetraz"), kImporto},
    {"DF001804", dipendente("tfrritenuta"), kImporto, sempre, {ritenuteTfrAnno}},
    {"DF001805", dipendente("tfrritsosp"), kImporto},
    {"DF001806", dipendente("tfrritap"), kImporto, sempre, {ritenuteTfrAnniPrecedenti}},
    {"DF001807", dipendente("tfrritsospap"), kImporto},
    {"DF001808", dipendente("tfrquota"), kIntero},
    {"DF001809", dipendente("tfr2000az"), kImporto},
    {"DF001810", dipendente("tfr2001az"), kImporto},
    {"DF001811", dipendente("fondo2000"), kImporto},
    {"DF001812", dipendente("fondo2001"), kImporto},
    {"DF001813", dipendente("fondo2007"), kImporto},
    {"DF001814", dipendente("tfrinizio"), kData, positivo},
    {"DF001815", dipendente("tfrfine"), kData, positivo},
    {"DF001816", dipendente("tfreccedente"), kImporto},
    {"DF001817", dipendente("tfrggsosp"), kIntero},
    {"DF001818", dipendente("tfrtempodet", 1), kFlag, segnato},
    {"DF001819", dipendente("tfrcfstraord"), kCodiceFiscale},
    // accrued up to 31/12/2000
    gruppo(fields::quando(Prova::positivo, dipendente("tfrmat2000"))),
    {"DF001A35", dipendente("annicomm"), kIntero},
    {"DF001B35", dipendente("mesicomm"), zeri(2), positivo},
    {"DF001A36", dipendente("anniconv"), kIntero},
    {"DF001B36", dipendente("mesiconv"), zeri(2), positivo},
    {"DF001A37", dipendente("annipt"), kIntero},
    {"DF001B37", dipendente("mesipt"), zeri(2), positivo},
    {"DF001838", dipendente("percpt"), kImporto},
    {"DF001839", dipendente("tfrmat2000"), kImporto},
    {"DF001840", dipendente("tfrerogato"), kImporto},
    {"DF001841", dipendente("titolo2000"), kTesto, fields::unoDi("ABC")},
    {"DF001842", dipendente("rate2000"), kIntero},
    {"DF001843", dipendente("df001843"), kIntero},
    {"DF001844", dipendente("tfrerogap"), kImporto},
    {"DF001845", dipendente("annoulterog"), kIntero},
    {"DF001846", dipendente("tfrfondo"), kImporto},
    {"DF001847", dipendente("percfondo"), kImporto},
    {"DF001848", dipendente("riducfondo"), kImporto},
    {"DF001849", dipendente("altreindenn"), kImporto},
    {"DF001850", dipendente("titoloaltre"), kTesto, fields::unoDi("ABC")},
    {"DF001851", dipendente("altreerogap"), kImporto},
    {"DF001852", dipendente("annoulteriore"), kIntero},
    {"DF001853", dipendente("cfstraord2000"), kCodiceFiscale},
    // accrued from 1/1/2001, and the summary of what was paid
    gruppo(fields::quando(Prova::positivo, dipendente("tfrmat2001"))),
    {"DF001854", dipendente("df001854"), kFlag, segnato},
    {"DF001855", dipendente("df001855"), kFlag, segnato},
    {"DF001856", dipendente("df001856"), kCodiceFiscale},
    {"DF001A57", dipendente("df001a57"), kIntero},
    {"DF001B57", dipendente("df001b57"), zeri(2), positivo},
    {"DF001A58", dipendente("df001a58"), kIntero},
    {"DF001B58", dipendente("df001b58"), zeri(2), positivo},
    {"DF001A59", dipendente("df001a59"), zeri(2), positivo},
    {"DF001B59", dipendente("df001b59"), zeri(2), positivo},
    {"DF001860", dipendente("df001860"), kImporto},
    {"DF001861", dipendente("tfrmat2001"), kImporto},
    {"DF001862", calcolatoDa("df001862", df001862Limitato), kImporto},
    {"DF001863", dipendente("df001863"), kTesto, fields::unoDi("ABC")},
    {"DF001864", dipendente("df001864"), kIntero},
    {"DF001865", dipendente("df001865"), kIntero},
    {"DF001866", dipendente("df001866"), kImporto},
    {"DF001867", dipendente("df001867"), kIntero},
    {"DF001868", dipendente("df001868"), kImporto},
    {"DF001869", dipendente("df001869"), kImporto},
    {"DF001870", dipendente("df001870"), kTesto, fields::unoDi("ABC")},
    {"DF001871", dipendente("df001871"), kImporto},
    {"DF001872", dipendente("df001872"), kIntero},
    {"DF001873", dipendente("df001873"), kCodiceFiscale},
    {"DF001894", dipendente("tfrreddito"), kImporto},
    {"DF001895", dipendente("vecchiiscr"), kFlag, segnato},
    {"DF001A96", dipendente("tfraliquota"), kImporto},
    {"DF001B96", dipendente("tfrclausola"), kRifilato, fields::unoDi("AB")},
    {"DF001A97", dipendente("aliqvecchi"), kImporto},
    {"DF001B97", dipendente("clausvecchi"), kRifilato, fields::unoDi("AB")},
    {"DF001898", dipendente("tfrriduzioni"), kImporto},
    {"DF001899", dipendente("tfrimponibile"), kImporto},
    {"DF001900", dipendente("tfrimposta"), kImporto},
    {"DF001901", dipendente("tfrdetrazioni"), kImporto},
    {"DF001902", dipendente("detrdl2008"), kImporto},
    {"DF001903", dipendente("ritanniprec"), kImporto},
    {"DF001904", dipendente("ritprecsosp"), kImporto},
    {"DF001905", dipendente("ritannotfr"), kImporto},
    {"DF001906", dipendente("ritannotfrsosp"), kImporto},
    {"DF001907", dipendente("tassordinaria"), kImporto},
    {"DF001908", dipendente("tassordap"), kImporto},
    {"DF001909", dipendente("comp332003"), kImporto},
    {"DF001910", dipendente("ritpost2007"), kImporto},
    {"DF001911", dipendente("rivalutazioni"), kImporto, sempre, {rivalutazioniTfr}},
    {"DF001915", dipendente("cfdeceduto"), kCodiceFiscale},
    {"DF001916", dipendente("cfavente"), kCodiceFiscale},
    {"DF001917", dipendente("quotaavente"), kIntero},
    {"DF001920", dipendente("df001920"), kImporto},
};

}  // namespace

// The span takes its length from the array, so a row added to the table needs no count updated.
// The array has static storage, so the span stays valid for the whole run.
std::span<const Campo> campiTfr() { return kCampiTfr; }

}  // namespace telematic
