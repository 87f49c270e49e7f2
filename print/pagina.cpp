/*
 * Draws pages from tables of items. PaginaRisolta resolves each item's source and condition once;
 * testi then selects and formats the items for one set of records, and disegna opens the page,
 * draws those texts and ends it. risolte_ runs parallel to the items, so one index serves both.
 */
#include "print/pagina.h"

#include <algorithm>

#include "archives/percorsi.h"
#include "records/basew.h"

namespace print {

namespace {
constexpr const char* kFont = "CourierNew";
constexpr int kBold = 1;
}  // namespace

std::string percorsoModello(std::string_view modello) { return archives::cartellaAnno() + std::string(modello); }

void apriPagina(pdf::Writer& writer, std::string_view modello, std::optional<double> punti) {
  writer.BeginPage(0);
  writer.ImportPage(percorsoModello(modello), 1, 0, 0, 0, 0);
  if (!punti) return;
  writer.SetFont(kFont, *punti, kBold, 0);
  writer.SetColorText("Black");
}

double disegnaTesti(pdf::Writer& writer, std::span<const Testo> testi, double punti) {
  for (const Testo& t : testi) {
    // Texts of sizes 8, 8 and 10 on a page opened at 8 cost one SetFont; `punti` must be the size
    // really in force, or a needed change is skipped.
    if (t.punti != punti) {
      punti = t.punti;
      writer.SetFont(kFont, punti, kBold, 0);
    }
    writer.DrawText(t.x, t.y, t.testo, pdf::kAlignLeft);
  }
  return punti;
}

// The copy of the page holds only a span, so the item table must outlive this object.
PaginaRisolta::PaginaRisolta(const Pagina& pagina) : pagina_(pagina) {
  risolte_.reserve(pagina.voci.size());
  for (const Voce& v : pagina.voci) risolte_.push_back(fields::risolvi(v.sorgente, v.condizione));
}

std::vector<Testo> PaginaRisolta::testi(const fields::Lettore& dati) const {
  std::vector<Testo> out;
  // Items before the first group row depend on their own condition alone.
  bool aperto = true;
  for (std::size_t i = 0; i < pagina_.voci.size(); ++i) {
    const Voce& v = pagina_.voci[i];
    const fields::Risolta& r = risolte_[i];
    if (v.punti == 0) {
      // A new group replaces the one before it, so groups do not nest.
      aperto = dati.vale(v.condizione, r.provato, {});
      continue;
    }
    if (!aperto) continue;
    const std::string testo = dati.testo(v.sorgente, r.sorgente);
    // The condition is tested on the text as read, before formatting.
    if (dati.vale(v.condizione, r.provato, testo))
      out.push_back({v.x, v.y, double(v.punti), formatta(v.formato, testo)});
  }
  return out;
}

void PaginaRisolta::disegna(pdf::Writer& writer, const fields::Lettore& dati) const {
  apriPagina(writer, pagina_.modello, pagina_.punti);
  disegnaTesti(writer, testi(dati), pagina_.punti);
  writer.EndPage();
}

std::vector<const records::Field*> PaginaRisolta::campiInForma(TipoFormato genere) const {
  std::vector<const records::Field*> campi;
  for (std::size_t i = 0; i < pagina_.voci.size(); ++i)
    if (pagina_.voci[i].formato.genere == genere && risolte_[i].sorgente &&
        std::find(campi.begin(), campi.end(), risolte_[i].sorgente) == campi.end())
      campi.push_back(risolte_[i].sorgente);
  std::sort(campi.begin(), campi.end(),
            [](const records::Field* a, const records::Field* b) { return a->pos < b->pos; });
  return campi;
}

}  // namespace print
