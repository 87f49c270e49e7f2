#pragma once
// The totals of a telematic build: what the rows of the G tables add up and
// the totals report prints.
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "records/numeri.h"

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

// One total. Amounts are doubles rounded to the cent, and their sum is the
// double sum; while every amount is a whole number of cents that a double
// holds exactly, the sum is kept in exact cents instead, which the report
// cannot tell from it. An amount beyond (an exponent such as "9E99") or a
// sum past the cents' range carries on as the double.
class Somma {
 public:
  // An amount of whole cents (the number of employees for numeroDipendenti).
  void aggiungiCentesimi(std::int64_t centesimi) {
    std::int64_t somma;
    if (esatta_ && !__builtin_add_overflow(centesimi_, centesimi, &somma)) {
      centesimi_ = somma;
      return;
    }
    inDouble();
    valore_ += static_cast<double>(centesimi) / 100;
  }
  // An amount rounded to the cent, of any size.
  void aggiungiValore(double valore) {
    // below 10^13 the nearest whole number of cents is the amount's own
    if (esatta_ && std::fabs(valore) < kCentesimiEsatti) return aggiungiCentesimi(std::llround(valore * 100));
    inDouble();
    valore_ += valore;
  }
  bool esatta() const { return esatta_; }
  std::int64_t centesimi() const { return centesimi_; }  // while exact
  double valore() const { return esatta_ ? static_cast<double>(centesimi_) / 100 : valore_; }
  friend bool operator==(const Somma& s, std::int64_t centesimi) { return s.esatta_ && s.centesimi_ == centesimi; }

 private:
  static constexpr double kCentesimiEsatti = 1e13;
  void inDouble() {
    if (!esatta_) return;
    valore_ = static_cast<double>(centesimi_) / 100;
    esatta_ = false;
  }
  std::int64_t centesimi_ = 0;
  double valore_ = 0;
  bool esatta_ = true;
};

// Entries 0 and 23 to 30 stay 0.
using Totali = std::array<Somma, 31>;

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
