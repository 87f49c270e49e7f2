#include "records/numeri.h"
#include "records/text.h"
#include "telematic/quadri.h"

namespace telematic {

namespace {

using fields::Lettore;

// A plain function so that fields::se can take it as a condition. It decides the gate of the
// table's first group: when it is false the loop skips those rows before reading their sources, so
// they add nothing to detrazioniIrpef or bonusErogato either.
bool conRedditi(const Lettore& d) { return !esclusoDaiRedditi(d); }

// The deductions of DB001373, never more than the gross tax.
std::string detrazioniTotali(const Lettore& d) {
  // These are the sources of DB001362, DB001367, DB001363, DB001368 and DB001369. The credits
  // beside them in the table, such as credfamnum and credcanoni, stay out of the sum.
  const double somma = d.valore(dipendente("detrfam")) + d.valore(dipendente("detrlavoro")) +
                       d.valore(dipendente("detrfamnum")) + d.valore(dipendente("detroneri")) +
                       d.valore(dipendente("detrcanoni"));
  // Adding decimal fractions held as doubles can leave the sum a hair off, so it is rounded before
  // the comparison rather than after it.
  const double detrazioni = records::arrotondato(somma);
  // The same field that DB001361 writes, so the ceiling is the gross tax shown in the record.
  const double lorda = d.valore(dipendente("impostalorda"));
  // With a gross tax of 1000 and deductions of 1200.50 the result is 1000; with a gross tax of
  // 1500 it is 1200.50. It goes back as text because the loop hands every row's value on as text,
  // and numero turns it into cents again. A result of 0 writes no field, since campoimporto drops
  // amounts that are not above 0.
  return records::numberText(lorda < detrazioni ? lorda : detrazioni);
}

// DB001432 carries the first two characters of the trimmed field.
bool primiDuePositivi(const Lettore& d) {
  // Tests the same characters that aDestra(2) writes, as that encoding also trims first and then
  // keeps two. A field holding "005" gives "00", which is 0, so the row is left out although the
  // whole number is above 0. Trimming before the cut keeps leading blanks from taking up the two
  // places.
  return records::textValue(records::trimBlanks(d.testo(dipendente("db001432"))).substr(0, 2)) > 0;
}

// A gate holds until the next group row, so each gruppo(sempre) is what frees the rows after it
// from the condition above. Amounts and integers can go without a condition because values not
// above 0 are dropped when appended; a kFlag row needs one, since its value is "1" whatever the
// source holds. The source ereddet feeds both DB001511 and DB001520, but only the first names
// tassazioneSeparata, so the amount is counted once; the same goes for erednodet. As an example of
// widths, statoredest "5" under zeri(3) becomes 13 blanks and "005".
constexpr Campo kCampiDetrazioni[] = {
    // an employee without income from employment has none of them up to
    // DB001474
    gruppo(fields::se(conRedditi)),
    // gross tax, deductions and credits
    {"DB001361", dipendente("impostalorda"), kImporto},
    {"DB001362", dipendente("detrfam"), kImporto},
    {"DB001363", dipendente("detrfamnum"), kImporto},
    {"DB001364", dipendente("credfamnum"), kImporto},
    {"DB001365", dipendente("credfamnumnonric"), kImporto},
    {"DB001366", dipendente("credfamnumrec"), kImporto},
    {"DB001367", dipendente("detrlavoro"), kImporto},
    {"DB001368", dipendente("detroneri"), kImporto},
    {"DB001369", dipendente("detrcanoni"), kImporto},
    {"DB001370", dipendente("credcanoni"), kImporto},
    {"DB001371", dipendente("credcanoninonric"), kImporto},
    {"DB001372", dipendente("credcanonirec"), kImporto},
    {"DB001373", fields::calcolato(detrazioniTotali), kImporto, sempre, {detrazioniIrpef}},
    {"DB001374", dipendente("credestero"), kImporto},
    {"DB001375", dipendente("statoredest"), zeri(3), positivo},
    {"DB001376", dipendente("annopercez"), kImporto},
    {"DB001377", dipendente("reddestero"), kImporto},
    {"DB001378", dipendente("impestera"), kImporto},
    // bonus
    {"DB001391", dipendente("codbonus"), allineato(1), positivo},
    {"DB001392", dipendente("bonuserog"), kImporto, sempre, {bonusErogato}},
    {"DB001393", dipendente("bonusnonerog"), kImporto},
    {"DB001394", dipendente("bonusrec"), kImporto},
    {"DB001395", dipendente("codbonus2"), allineato(1), positivo},
    {"DB001396", dipendente("bonuserog2"), kImporto},
    {"DB001397", dipendente("bonusnonerog2"), kImporto},
    {"DB001399", dipendente("cfsostbonus"), kCodiceFiscale},
    // supplementary pension
    {"DB001411", dipendente("codprevcompl"), aDestra(1), unCarattere},
    {"DB001412", dipendente("db001412"), kImporto},
    {"DB001413", dipendente("db001413"), kImporto},
    {"DB001414", dipendente("db001414"), kImporto},
    {"DB001415", dipendente("dataiscrfondo"), kData, positivo},
    {"DB001425", dipendente("db001425"), kCodiceFiscale},
    // other data
    {"DB001431", dipendente("db001431"), kImporto},
    {"DB001432", dipendente("db001432"), aDestra(2), fields::se(primiDuePositivi)},
    {"DB001433", dipendente("db001433"), kImporto},
    {"DB001438", dipendente("db001438"), kImporto},
    {"DB001439", dipendente("db001439"), kImporto},
    {"DB001440", dipendente("db001440"), kImporto},
    {"DB001441", dipendente("db001441"), kImporto},
    {"DB001442", dipendente("db001442"), kImporto},
    {"DB001443", dipendente("db001443"), kCodiceFiscale},
    {"DB001444", dipendente("db001444"), kFlag, segnato},
    {"DB001451", dipendente("db001451"), kImporto},
    {"DB001453", dipendente("db001453"), kImporto},
    {"DB001454", dipendente("db001454"), kImporto},
    {"DB001458", dipendente("ggmarittimi"), zeri(3), positivo},
    {"DB001469", dipendente("db001469"), kImporto},
    {"DB001470", dipendente("irpefdatratt"), kImporto},
    {"DB001471", dipendente("irpeftrattdopo"), kImporto},
    {"DB001472", dipendente("db001472"), kFlag, segnato},
    {"DB001473", dipendente("db001473"), kRifilato, fields::unoDi("AB")},
    {"DB001474", dipendente("db001474"), kImporto},
    gruppo(sempre),
    // sums under separate taxation
    {"DB001481", dipendente("tstotredditi"), kImporto},
    {"DB001482", dipendente("tstotritenute"), kImporto},
    {"DB001483", dipendente("tsritsosp"), kImporto},
    {"DB001484", dipendente("tscausale"), aDestra(1), unCarattere},
    {"DB001485", dipendente("tsredditi"), kImporto},
    {"DB001486", dipendente("tstitolo"), kRifilato, unCarattere},
    {"DB001487", dipendente("tsritirpef"), kImporto},
    {"DB001A89", dipendente("tspartanni"), aDestra(2), positivo},
    {"DB001B89", dipendente("tspartmesi"), zeri(2), positivo},
    {"DB001490", dipendente("tsaliquota"), kIntero},
    {"DB001491", dipendente("tsanticip"), kImporto},
    {"DB001495", dipendente("tscfsost"), kCodiceFiscale},
    {"DB001496", dipendente("db001496"), kImporto},
    {"DB001497", dipendente("db001497"), kImporto},
    {"DB001498", dipendente("db001498"), kImporto},
    {"DB001499", dipendente("db001499"), kImporto},
    {"DB001500", dipendente("db001500"), kImporto},
    {"DB001501", dipendente("db001501"), kImporto},
    // arrears and the first heirs' row
    {"DB001511", dipendente("ereddet"), kImporto, sempre, {tassazioneSeparata}},
    {"DB001512", dipendente("erednodet"), kImporto, sempre, {tassazioneSeparata}},
    {"DB001513", dipendente("eredritop"), kImporto},
    {"DB001514", dipendente("eredritsosp"), kImporto},
    {"DB001519", dipendente("eredanno"), kIntero},
    {"DB001520", dipendente("ereddet"), kImporto},
    {"DB001521", dipendente("erednodet"), kImporto},
    {"DB001522", dipendente("eredritop"), kImporto},
    {"DB001523", dipendente("eredritsosp"), kImporto},
    {"DB001524", dipendente("ereddetraz"), kImporto},
    {"DB001525", dipendente("eredperiodo"), kIntero},
    {"DB001526", dipendente("eredcfsost"), kCodiceFiscale},
    // income paid by other subjects, exempt income
    {"DB001531", dipendente("altrisogg1"), kImporto, sempre, {redditiTerzi}},
    {"DB001532", dipendente("altrisogg2"), kImporto, sempre, {redditiTerzi}},
    {"DB001533", dipendente("altrisogg3"), kImporto, sempre, {redditiTerzi}},
    {"DB001534", dipendente("altrisogg4"), kImporto, sempre, {redditiTerzi}},
    {"DB001535", dipendente("altrisogg5"), kImporto, sempre, {redditiTerzi}},
    {"DB001536", dipendente("cfaltrisogg"), kCodiceFiscale},
    {"DB001537", dipendente("causaaltrisogg"), kIntero},
    {"DB001538", dipendente("altrisoggb1"), kImporto},
    {"DB001539", dipendente("altrisoggb2"), kImporto},
    {"DB001540", dipendente("altrisoggb3"), kImporto},
    {"DB001541", dipendente("altrisoggb4"), kImporto},
    {"DB001542", dipendente("altrisoggb5"), kImporto},
    {"DB001543", dipendente("asritenute"), kImporto},
    {"DB001544", dipendente("asaddreg"), kImporto},
    {"DB001545", dipendente("asaccaddcom"), kImporto},
    {"DB001546", dipendente("assaldoaddcom"), kImporto},
    {"DB001547", dipendente("asritsosp"), kImporto},
    {"DB001548", dipendente("asaddregsosp"), kImporto},
    {"DB001549", dipendente("asaccaddcomsosp"), kImporto},
    {"DB001550", dipendente("assaldoaddcomsosp"), kImporto},
    {"DB001551", dipendente("codesenti1"), kIntero},
    {"DB001552", dipendente("esenti1"), kImporto},
    {"DB001553", dipendente("codesenti2"), kIntero},
    {"DB001554", dipendente("esenti2"), kImporto},
    {"DB001561", dipendente("quotaesente"), kImporto},
    {"DB001562", dipendente("quotaimpon"), kImporto},
    {"DB001563", dipendente("quotaritirpef"), kImporto},
    {"DB001564", dipendente("db001564"), kImporto},
    {"DB001565", dipendente("db001565"), kImporto},
    {"DB001566", dipendente("db001566"), kImporto},
    gruppo(fields::quando(Prova::positivo, dipendente("db001571", 1))),
    {"DB001571", dipendente("db001571", 1), allineato(1), positivo},
    {"DB001572", dipendente("db001572"), kImporto},
    {"DB001573", dipendente("db001573"), kImporto},
    {"DB001576", dipendente("db001576"), kImporto},
    gruppo(sempre),
    // the extinct subject
    {"DB001641", dipendente("cfestinto"), kCodiceFiscale},
    {"DB001642", dipendente("db001642"), kFlag, segnato},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run, which matters because
// ElencoCampi keeps the span and does not copy the rows. Code lengths and total numbers are
// checked in that constructor, not here.
std::span<const Campo> campiDetrazioni() { return kCampiDetrazioni; }

}  // namespace telematic
