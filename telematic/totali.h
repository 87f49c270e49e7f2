#pragma once
// The totals of a telematic build: what the rows of the G tables add up and
// the totals report prints. Kept in whole cents, so that a sum of amounts
// rounded to the cent is exact.
#include <array>
#include <cstdint>
#include <string_view>

namespace telematic {

// The entries of the totals, at their places in the build's array.
enum Totale : std::uint8_t {
  nessunTotale = 0,
  numeroDipendenti = 1,  // counts employees, not cents
  totaleRedditi,
  ritenuteIrpef,
  addRegionale,
  addRegionaleAp,
  addComunaleAp,
  addComunale,
  addComunaleSucc,
  assistenzaTrattenuta,
  assistenzaRimborsata,
  detrazioniIrpef,
  bonusErogato,
  tassazioneSeparata,
  redditiTerzi,
  imponibileInps,
  tfrAnno,
  tfrAnniPrecedenti,
  ritenuteTfrAnno,
  ritenuteTfrAnniPrecedenti,
  rivalutazioniTfr,
  compensiCoco,
  addComunaleAcconto,
};

// Cents (the number of employees for numeroDipendenti); entries 0 and 23 to
// 30 stay 0.
using Totali = std::array<std::int64_t, 31>;

struct VoceTotale {
  Totale totale;
  std::string_view etichetta;  // 31 characters, as the report prints it
};

// The totals in the order the report prints them, with their labels.
inline constexpr VoceTotale kVociTotali[] = {
    {numeroDipendenti, "Numero Dipendenti              "},
    {totaleRedditi, "Totale Redditi                 "},
    {ritenuteIrpef, "Ritenute Irpef Lav.dip.        "},
    {addRegionale, "Addizionale Regionale          "},
    {addComunale, "Addizionale Comunale           "},
    {addComunaleAcconto, "                 di cui Acconto"},
    {addComunaleSucc, "Addiz.Comunale Acc.Anno Success"},
    {addRegionaleAp, "Addizionale Regionale A.P.     "},
    {addComunaleAp, "Addizionale Comunale A.P.      "},
    {assistenzaTrattenuta, "Importi trattenuti Ass.fiscale "},
    {assistenzaRimborsata, "Importi rimborsati Ass.fiscale "},
    {detrazioniIrpef, "Totale detrazioni Irpef        "},
    {bonusErogato, "Bonus erogato                  "},
    {tassazioneSeparata, "Redditi a Tassazione separata  "},
    {redditiTerzi, "Redditi erogati da terzi       "},
    {imponibileInps, "Imponibile Previdenziale INPS  "},
    {compensiCoco, "Compensi Collaboratori         "},
    {tfrAnno, "TFR dell'anno erogato          "},
    {tfrAnniPrecedenti, "TFR di anni precedenti         "},
    {ritenuteTfrAnno, "Ritenute Irpef TFR dell'anno   "},
    {ritenuteTfrAnniPrecedenti, "Ritenute Irpef TFR anni preced."},
    {rivalutazioniTfr, "Rivalutazioni del TFR          "},
};

}  // namespace telematic
