#include "print770/lettura.h"

#include "records/basew.h"

namespace print770 {

using records::basew;

bool leggiArchivio(int slot, std::string_view prefisso, std::initializer_list<long> numeri) {
  if (!print::apriArchivioEsistente(slot, prefisso)) return false;
  auto& bw = basew();
  for (long numero : numeri) {
    bw.canale = slot;
    bw.numrec = numero;
    if (!bw.leggirec()) return false;
  }
  return true;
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
