#include "telematic/campi.h"

#include <cmath>
#include <stdexcept>
#include <tuple>

#include "records/basew.h"
#include "records/numeri.h"
#include "records/text.h"

namespace telematic {

using records::basew;
using records::textValue;

namespace {

constexpr double kGiorniAnno = 365;

// The days of the year as DB001006 carries them: trimmed, 365 at most.
std::string_view giorni(std::string_view testo) {
  return textValue(testo) > kGiorniAnno ? "365" : records::trimmedView(testo);
}

// Amounts and integers: encoded and appended by their own operation, then
// added to their totals as that operation leaves them.
void numero(StatoTelematico& s, Totali& totali, const Campo& campo, std::string_view testo) {
  const bool importo = campo.codifica.genere == TipoCodifica::importo;
  if (const auto esatti = importo ? records::centesimi(testo) : std::nullopt) {
    // the usual amount, with no rounding to do
    campoimporto(s, campo.codice, *esatti);
    for (const Totale totale : campo.totali)
      if (totale != nessunTotale) totali[totale].aggiungiCentesimi(*esatti);
    return;
  }
  s.codicecampo.assign(campo.codice);
  s.valorecampo = textValue(testo);
  if (importo)
    campoimporto(s);
  else
    campointero(s);
  // written or not (too large for the file), the value counts as it is
  for (const Totale totale : campo.totali)
    if (totale != nessunTotale) totali[totale].aggiungiValore(s.valorecampo);
}

// A fiscal code: written only when its encoding allows it.
void codiceFiscale(StatoTelematico& s, Forma forma, const Campo& campo, std::string_view testo) {
  s.cfcampo = testo;
  normalizzacf(s);
  if (s.cferrato == 0) aggiungi(s, forma, campo.codice, s.cfcampo);
}

void aggiungiCodificato(StatoTelematico& s, Totali& totali, Forma forma, const Campo& campo, std::string_view testo) {
  const auto scrivi = [&](std::string_view v) { aggiungi(s, forma, campo.codice, v); };
  const auto scriviTutti = [&](const Valori& valori) {
    for (const Valore& v : valori.tutti()) scrivi(v.testo());
  };
  const std::size_t n = campo.codifica.n;
  switch (campo.codifica.genere) {
    case TipoCodifica::testo:
      return scrivi(testo);
    case TipoCodifica::rifilato:
      return scrivi(records::trimmedView(testo));
    case TipoCodifica::testoLungo:
      return scriviTutti(valore::testoLungo(testo));
    case TipoCodifica::email:
      return scriviTutti(valore::email(testo));
    case TipoCodifica::flag:
      return scrivi(valore::flag().testo());
    case TipoCodifica::data:
      return scrivi(valore::data(testo).testo());
    case TipoCodifica::allineato:
      return scrivi(valore::allineato(testo, n).testo());
    case TipoCodifica::zeri:
      return scrivi(valore::zeri(testo, n).testo());
    case TipoCodifica::zeriTagliato:
      return scrivi(valore::zeri(testo, n, true).testo());
    case TipoCodifica::aDestra:
      return scrivi(valore::aDestra(testo, n).testo());
    case TipoCodifica::giorni:
      return scrivi(valore::zeri(giorni(testo), 3).testo());
    case TipoCodifica::importo:
    case TipoCodifica::intero:
      return numero(s, totali, campo, testo);
    case TipoCodifica::codiceFiscale:
      return codiceFiscale(s, forma, campo, testo);
  }
  throw std::logic_error("no telematic encoding for the form of " + std::string(campo.codice));
}

}  // namespace

ElencoCampi::ElencoCampi(std::span<const Campo> campi) : campi_(campi) {
  risolte_.reserve(campi_.size());
  for (const Campo& c : campi_) {
    // a value goes right after its code: the field is the file's only when
    // the code has its 8 characters
    if (!c.codice.empty() && c.codice.size() != kLunghezzaCodice)
      throw std::out_of_range("the code " + std::string(c.codice) + " is not 8 characters");
    for (const Totale totale : c.totali)
      if (totale >= std::tuple_size_v<Totali>)
        throw std::out_of_range("no total " + std::to_string(totale) + " for " + std::string(c.codice));
    risolte_.push_back({fields::risolvi(c.sorgente, c.condizione), fields::risolvi(c.sorgente, c.anche)});
  }
}

std::size_t ElencoCampi::posizione(std::string_view codice) const {
  for (std::size_t i = 0; i < campi_.size(); ++i)
    if (campi_[i].codice == codice) return i;
  return campi_.size();
}

void ElencoCampi::aggiungi(const fields::Lettore& dati, StatoTelematico& s, Totali& totali, Forma forma, std::size_t da,
                           std::size_t a) const {
  // the gate of the group that row `da` stands in
  bool aperto = true;
  for (std::size_t i = 0; i < da && i < campi_.size(); ++i)
    if (campi_[i].codice.empty()) aperto = dati.vale(campi_[i].condizione, risolte_[i].condizione.provato, {});
  std::string spazio;  // for the texts a row makes rather than reads
  for (std::size_t i = da; i < a && i < campi_.size(); ++i) {
    const Campo& campo = campi_[i];
    const Risolta& r = risolte_[i];
    if (campo.codice.empty()) {
      aperto = dati.vale(campo.condizione, r.condizione.provato, {});
      continue;
    }
    if (!aperto) continue;
    const std::string_view testo = dati.vista(campo.sorgente, r.condizione.sorgente, spazio);
    if (dati.vale(campo.condizione, r.condizione.provato, testo) && dati.vale(campo.anche, r.anche.provato, testo))
      aggiungiCodificato(s, totali, forma, campo, testo);
  }
}

fields::Lettore datiDipendente(const StatoTelematico& s) {
  fields::Lettore dati;
  dati.imposta(Archivio::sostituto, s.campifcu.campi());
  dati.imposta(Archivio::dipendente, basew().campicu, basew().campicu2);
  return dati;
}

}  // namespace telematic
