#include "print/pagina.h"

#include <stdexcept>

#include "print/formati.h"
#include "records/basew.h"

namespace print {

namespace {
constexpr const char* kFont = "CourierNew";
constexpr int kBold = 1;
}  // namespace

std::string percorsoModello(std::string_view modello) {
  return records::basew().cartellaanno() + std::string(modello);
}

std::string formatta(const fields::Tipo& tipo, const std::string& testo) {
  switch (tipo.genere) {
    case fields::Genere::spaziato: return spaced(testo, tipo.n);
    case fields::Genere::dataPezzi: return tipo.n == 2 ? dateSecondForm(testo) : dateFirstForm(testo);
    case fields::Genere::pezzoData: {
      const DateTexts pezzi = dateTexts(testo);
      return tipo.n == 1 ? pezzi.day : tipo.n == 2 ? pezzi.month : pezzi.year;
    }
    case fields::Genere::testo: return testo;
    default: break;
  }
  throw std::logic_error("no print format for this form");
}

PaginaRisolta::PaginaRisolta(const Pagina& pagina) : pagina_(pagina) {
  risolte_.reserve(pagina.voci.size());
  for (const Voce& v : pagina.voci) {
    if (v.punti != 0) formatta(v.tipo, {});  // a form no print draws is a fault of the table
    risolte_.push_back(fields::risolvi(v.sorgente, v.condizione));
  }
}

std::vector<PaginaRisolta::Testo> PaginaRisolta::testi(const fields::Lettore& dati) const {
  std::vector<Testo> out;
  bool aperto = true;
  for (std::size_t i = 0; i < pagina_.voci.size(); ++i) {
    const Voce& v = pagina_.voci[i];
    const fields::Risolta& r = risolte_[i];
    if (v.punti == 0) {
      aperto = dati.vale(v.condizione, r.provato, {});
      continue;
    }
    if (!aperto) continue;
    const std::string testo = dati.testo(v.sorgente, r.sorgente);
    if (dati.vale(v.condizione, r.provato, testo)) out.push_back({v.x, v.y, v.punti, formatta(v.tipo, testo)});
  }
  return out;
}

void PaginaRisolta::disegna(pdf::Writer& writer, const fields::Lettore& dati) const {
  writer.BeginPage(0);
  writer.ImportPage(percorsoModello(pagina_.modello), 1, 0, 0, 0, 0);
  double punti = pagina_.punti;
  writer.SetFont(kFont, punti, kBold, 0);
  writer.SetColorText("Black");
  for (const Testo& t : testi(dati)) {
    if (t.punti != punti) {
      punti = t.punti;
      writer.SetFont(kFont, punti, kBold, 0);
    }
    writer.DrawText(t.x, t.y, t.testo, pdf::kAlignLeft);
  }
  writer.EndPage();
}

}  // namespace print
