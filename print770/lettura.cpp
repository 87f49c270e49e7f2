#include "print770/lettura.h"

#include "archives/archivi.h"
#include "archives/paramarchivi.h"
#include "platform/ui.h"

namespace print770 {

std::optional<records::Canale> leggiArchivio(int slot, std::string_view prefisso, std::initializer_list<long> numeri) {
  std::optional<records::Canale> archivio = archives::archivioEsistente(slot, prefisso);
  if (!archivio) return std::nullopt;
  for (long numero : numeri)
    if (!archivio->leggi(numero)) return std::nullopt;
  return archivio;
}

std::optional<records::Canale> archivioSostituto(int slot) {
  std::optional<records::Canale> fcu = archives::archivioEsistente(slot, "FCU");
  if (!fcu || fcu->records() >= archives::kRecordParamarchivi) return fcu;
  platform::msgbox(archives::parametriMancanti(fcu->percorso()));
  return std::nullopt;
}

std::optional<records::Canale> leggiSostituto(int slot, std::initializer_list<long> numeri) {
  std::optional<records::Canale> fcu = archivioSostituto(slot);
  for (long numero : numeri)
    if (fcu && !fcu->leggi(numero)) return std::nullopt;
  return fcu;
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
