#include "print770/lettura.h"

#include "archives/archivi.h"
#include "print/caricafcu.h"

namespace print770 {
namespace {

// The archive once each of `numeri` is read from it; nothing when one fails.
std::optional<records::Canale> letti(std::optional<records::Canale> archivio, std::initializer_list<long> numeri) {
  for (long numero : numeri)
    if (archivio && !archivio->leggi(numero)) return std::nullopt;
  return archivio;
}

}  // namespace

std::optional<records::Canale> leggiArchivio(int slot, std::string_view prefisso, std::initializer_list<long> numeri) {
  return letti(archives::archivioEsistente(slot, prefisso), numeri);
}

std::optional<records::Canale> leggiSostituto(int slot, std::initializer_list<long> numeri) {
  return letti(print::archivioSostituto(slot), numeri);
}

bool stampaLetta(print::Documento& documento, const std::string& percorso, const std::function<bool()>& prepara,
                 const std::function<bool()>& disegna) {
  if (!prepara()) return false;
  documento.inizia(percorso);
  // not concluded: the document is dropped with its writer
  if (!disegna()) return false;
  return documento.concludi();
}

}  // namespace print770
