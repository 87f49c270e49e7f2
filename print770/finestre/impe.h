#pragma once
// "Impegno alla presentazione telematica": one window for the 770's
// commitment (Impe77) and the CU's (ImpeCU), its variant given as data.
#include "print770/impegno.h"
#include "ui/finestra.h"

namespace print770 {

class Impe : public ui::Finestra {
  Q_OBJECT
 public:
  Impe(QWidget* parent, const VarianteImpegno& variante);

  const VarianteImpegno& variante() const { return variante_; }
  // Command1: the page, then the window closes; over a set not read, the
  // reason (ImpeCU before a pick: pick a set first) and the window stays.
  void stampa();
  // Command10 of ImpeCU.
  void cercacu();

 private:
  void mostra(const CaselleImpegno& tx);

  const VarianteImpegno& variante_;
  Lettura letto_ = Lettura::nessuna;  // of the set shown
};

}  // namespace print770
