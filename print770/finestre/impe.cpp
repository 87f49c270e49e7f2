#include "print770/finestre/impe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/insieme.h"

namespace print770 {

Impe::Impe(QWidget* parent, const VarianteImpegno& variante)
    : Finestra(parent, "Impegno alla presentazione telematica", variante.nome.data()), variante_(variante) {
  for (int i = 1; i <= kCaselleImpegno; ++i) {
    aggiungiCasella(i)->setReadOnly(true);
    Tx(i)->setMinimumWidth(Tx(i)->fontMetrics().horizontalAdvance(QString(40, '0')));
  }
  Tx(5)->setFixedWidth(Tx(5)->fontMetrics().horizontalAdvance("00") + 12);
  Tx(7)->setFixedWidth(Tx(7)->fontMetrics().horizontalAdvance(QString(10, '0')) + 16);
  impostaNavigazione({.primo = 1, .ultimo = kCaselleImpegno, .taglia = true, .invio = true, .su = true, .esc = true});

  const auto riquadro = [this](const char* titolo, int primo, int secondo) {
    auto* box = new QGroupBox(titolo, this);
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel("Cognome e Nome / Denominazione", box), 0, 0);
    g->addWidget(Tx(primo), 1, 0);
    g->addWidget(new QLabel("Codice Fiscale", box), 2, 0);
    g->addWidget(Tx(secondo), 3, 0);
    return box;
  };
  auto* intermediario = riquadro("Dati intermediario", 1, 2);
  auto* contribuente = riquadro("Dati contribuente", 3, 4);

  auto* dati = new QGroupBox("Dati Impegno", this);
  auto* g = new QGridLayout(dati);
  g->addWidget(new QLabel("Tipo impegno", dati), 0, 0);
  auto* riga = new QHBoxLayout;
  riga->addWidget(Tx(5));
  riga->addWidget(Tx(6), 1);
  g->addLayout(riga, 1, 0);
  g->addWidget(new QLabel("Data dell'impegno", dati), 2, 0);
  g->addWidget(Tx(7), 3, 0, Qt::AlignLeft);
  auto* stampa = pulsanteStampa();
  auto* esci = pulsanteMenu();
  g->addLayout(rigaPulsanti({stampa, esci}, true), 4, 0);
  connect(stampa, &QPushButton::clicked, this, &Impe::stampa);

  auto* layout = new QVBoxLayout(this);
  QWidget* ultimo = esci;
  if (variante.sceltaCu) {
    auto* cerca = pulsanteFigura("Command10", "Cerca CU", QStyle::SP_FileDialogContentsView, Misura::piccola);
    connect(cerca, &QPushButton::clicked, this, &Impe::cercacu);
    auto* codice = new QHBoxLayout;
    codice->addWidget(new QLabel("Codice CU", contribuente));
    codice->addWidget(cerca);
    codice->addStretch();
    static_cast<QGridLayout*>(contribuente->layout())->addLayout(codice, 4, 0);
    layout->addWidget(contribuente);
    layout->addWidget(intermediario);
    ultimo = cerca;
  } else {
    layout->addWidget(intermediario);
    layout->addWidget(contribuente);
  }
  layout->addWidget(dati);

  // Tab: boxes 1, 2, 4, 3, 6, 7, 5, then esci, Command1 (and Command10)
  QWidget* ordine[] = {Tx(1), Tx(2), Tx(4), Tx(3), Tx(6), Tx(7), Tx(5), esci, stampa, ultimo};
  for (std::size_t i = 0; i + 1 < std::size(ordine); ++i)
    if (ordine[i] != ordine[i + 1]) setTabOrder(ordine[i], ordine[i + 1]);

  CaselleImpegno tx;
  letto_ = caricaImpegno(variante_, tx);
  mostra(tx);
  Tx(1)->setFocus(Qt::OtherFocusReason);
}

void Impe::mostra(const CaselleImpegno& tx) {
  for (int i = 1; i <= kCaselleImpegno; ++i) ui::imposta(Tx(i), tx[static_cast<std::size_t>(i)]);
}

void Impe::cercacu() {
  ui::scegliInsieme(
      [this] {
        CaselleImpegno tx;
        letto_ = caricaInsiemeCu(tx);
        mostra(tx);
      },
      ui::Dcu::scrivi);
}

void Impe::stampa() {
  // the window stays, for ImpeCU to pick a set
  if (!stampabile(variante_, letto_)) return;
  CaselleImpegno tx;
  for (int i = 1; i <= kCaselleImpegno; ++i) tx[static_cast<std::size_t>(i)] = ui::testo(Tx(i));
  stampaEChiudi([&] { stampaimpegno(variante_, tx, letto_); });
}

}  // namespace print770
