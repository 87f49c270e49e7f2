/*
 * Reads source values out of the registered records as strings of their own and tests conditions
 * on them. Layout pointers come from risolvi, record spans from imposta; vale decides a row's
 * condition, fetching another field's text through testo before passa judges it, while computed
 * tests go straight to their function. The spans are read at each call, so the records must still
 * exist then.
 */
#include "fields/voce.h"

#include <stdexcept>

#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "archives/quadrosx.h"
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
  // The lookup runs just for a stored field; a name its layout lacks throws std::out_of_range, so
  // a wrong row shows when it is resolved, before a record is read.
  return layout == nullptr || sorgente.calcolo != nullptr ? nullptr : &layout->at(sorgente.nome);
}

Risolta risolvi(const Sorgente& sorgente, const Condizione& condizione) {
  return {campoDi(sorgente), campoDi(condizione.su)};
}

void Lettore::imposta(Archivio archivio, std::span<const std::string> campi, std::span<const std::string> campi2) {
  archivi_[static_cast<std::size_t>(archivio)] = {campi, campi2};
}

std::string Lettore::testo(const Sorgente& sorgente, const records::Field* campo) const {
  if (sorgente.calcolo != nullptr) return sorgente.calcolo(*this);
  if (campo == nullptr) return std::string(sorgente.nome);
  const Campi& a = archivi_[static_cast<std::size_t>(sorgente.archivio)];
  const auto& campi = campo->array == records::FieldArray::campicu ? a.campi : a.campi2;
  // An archive not registered has empty spans, so even index 0 throws here instead of reading past
  // the end.
  if (campo->index >= campi.size()) throw std::logic_error("no record loaded for " + std::string(campo->label));
  const std::string& t = campi[campo->index];
  // carattere counts from 1, which leaves 0 free to mean the whole field: with "ABC", 2 gives "B".
  return sorgente.carattere == 0 ? t : records::mid(t, sorgente.carattere, 1);
}

double Lettore::valore(const Sorgente& sorgente) const { return textValue(testo(sorgente)); }

bool passa(Prova prova, const std::string& testo, double valore, std::string_view caratteri) {
  switch (prova) {
    case Prova::sempre:
      return true;
    case Prova::positivo:
      return textValue(testo) > 0;
    case Prova::nonVuoto:
      return !trimBlanks(testo).empty();
    case Prova::dueCaratteri:
      return trimBlanks(testo).size() >= 2;
    case Prova::unCarattere:
      return trimBlanks(testo).size() == 1;
    case Prova::segnato:
      // Compared as held, without trimming: "X " does not pass.
      return testo == "X";
    case Prova::esclusione:
      return testo == "1" || testo == "2";
    case Prova::vale:
      return textValue(testo) == valore;
    case Prova::calcolata:
      // A computed test needs the Lettore, which this function does not have; vale runs it before
      // it gets here.
      return false;
    case Prova::unoDi:
    case Prova::nessunoDi: {
      const std::string t = trimBlanks(testo);
      const bool uno = t.size() == 1 && caratteri.find(t[0]) != std::string_view::npos;
      return uno == (prova == Prova::unoDi);
    }
  }
  return false;
}

bool Lettore::vale(const Condizione& c, const records::Field* provato, const std::string& proprio) const {
  if (c.prova == Prova::sempre) return true;
  if (c.prova == Prova::calcolata) return c.verifica != nullptr && c.verifica(*this);
  const bool propria = c.su.archivio == Archivio::nessuno && c.su.calcolo == nullptr && c.su.nome.empty();
  // testo is called just when su names a source, so a row that tests its own text needs no second
  // read and provato is not used.
  return passa(c.prova, propria ? proprio : testo(c.su, provato), c.valore, c.caratteri);
}

}  // namespace fields
