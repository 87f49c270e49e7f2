/*
 * Turns a row's description of a value into the text itself and decides whether the row's
 * condition holds. risolvi finds the layout fields by name once; after imposta has registered the
 * records, vistaFatta reads through those pointers and valeProva hands the text to passa. Computed
 * sources and tests are called with the same Lettore, so the records they read must be registered
 * beforehand too.
 */
#include "fields/sorgenti.h"

#include <stdexcept>

#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "archives/quadrosx.h"
#include "records/numeri.h"
#include "records/text.h"

namespace fields {

using records::textValue;
using records::trimBlanks;

const records::Layout* layoutDi(Archivio archivio) {
  switch (archivio) {
    case Archivio::nessuno:
      return nullptr;
    case Archivio::sostituto:
      return &archives::frontespiziocuLayout();
    case Archivio::dipendente:
      return &archives::cudipLayout();
    case Archivio::autonomo:
      return &archives::cuautLayout();
    case Archivio::dichiarazione770:
      return &archives::frontespizio770Layout();
    case Archivio::quadrosx:
      return &archives::quadrosxLayout();
  }
  return nullptr;
}

const records::Field* campoDi(const Sorgente& sorgente) {
  const records::Layout* layout = layoutDi(sorgente.archivio);
  // Null stands for both a constant and a computed value, which have no stored field; vistaFatta
  // tells them apart by calcolo.
  return layout == nullptr || sorgente.calcolo != nullptr ? nullptr : &layout->at(sorgente.nome);
}

Risolta risolvi(const Sorgente& sorgente, const Condizione& condizione) {
  return {campoDi(sorgente), campoDi(condizione.su)};
}

void Lettore::imposta(Archivio archivio, std::span<const std::string> campi, std::span<const std::string> campi2) {
  // Keeps spans, not copies: the strings must outlive their reading here. A second call for the
  // same archive replaces both spans, so leaving out campi2 empties it.
  archivi_[static_cast<std::size_t>(archivio)] = {campi, campi2};
}

std::string_view Lettore::vistaFatta(const Sorgente& sorgente, const records::Field* campo, std::string& spazio) const {
  // Tested before campo, which is null for computed values too: the other order would return nome
  // instead. The result is kept in the caller's spazio so that the view outlives this call.
  if (sorgente.calcolo != nullptr) return spazio = sorgente.calcolo(*this);
  if (campo == nullptr) return sorgente.nome;
  const Campi& a = archivi_[static_cast<std::size_t>(sorgente.archivio)];
  const auto& campi = campo->array == records::FieldArray::campicu ? a.campi : a.campi2;
  if (campo->index >= campi.size()) throw std::logic_error("no record loaded for " + std::string(campo->label));
  const std::string& t = campi[campo->index];
  return sorgente.carattere == 0 ? std::string_view(t) : records::midView(t, sorgente.carattere, 1);
}

std::string Lettore::testo(const Sorgente& sorgente, const records::Field* campo) const {
  std::string spazio;
  return std::string(vista(sorgente, campo, spazio));
}

double Lettore::valore(const Sorgente& sorgente) const { return textValue(testo(sorgente)); }

bool passa(Prova prova, std::string_view testo, double valore, std::string_view caratteri) {
  switch (prova) {
    case Prova::sempre:
      return true;
    case Prova::positivo:
      return textValue(testo) > 0;
    case Prova::nonVuoto:
      return !records::trimmedView(testo).empty();
    case Prova::dueCaratteri:
      return records::trimmedView(testo).size() >= 2;
    case Prova::unCarattere:
      return records::trimmedView(testo).size() == 1;
    case Prova::segnato:
      return testo == "X";
    case Prova::esclusione:
      return testo == "1" || testo == "2";
    case Prova::vale:
      return textValue(testo) == valore;
    case Prova::calcolata:
      return false;
    case Prova::unoDi:
    case Prova::nessunoDi: {
      const std::string_view t = records::trimmedView(testo);
      const bool uno = t.size() == 1 && caratteri.find(t[0]) != std::string_view::npos;
      // With caratteri "AB", the text "A" makes uno true: unoDi holds and nessunoDi fails. An
      // empty text or "AB" makes it false, so nessunoDi holds for those.
      return uno == (prova == Prova::unoDi);
    }
  }
  return false;
}

bool Lettore::valeProva(const Condizione& c, const records::Field* provato, std::string_view proprio) const {
  if (c.prova == Prova::calcolata) return c.verifica != nullptr && c.verifica(*this);
  // A default su has no archive, function or name and means the row's own text. An empty constant
  // looks the same, so it is read that way too.
  const bool propria = c.su.archivio == Archivio::nessuno && c.su.calcolo == nullptr && c.su.nome.empty();
  if (propria) return passa(c.prova, proprio, c.valore, c.caratteri);
  std::string spazio;
  return passa(c.prova, vista(c.su, provato, spazio), c.valore, c.caratteri);
}

}  // namespace fields
