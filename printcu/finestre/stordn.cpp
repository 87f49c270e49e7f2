#include "printcu/finestre/stordn.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

#include "print/aiuti.h"
#include "ui/intestazione.h"
#include "printcu/ordinaria.h"

namespace printcu {

namespace {

constexpr int kCaselle = 3;

QLabel* figura(QWidget* parent, const char* name, QStyle::StandardPixmap icona) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setPixmap(parent->style()->standardIcon(icona).pixmap(48, 48));
  return l;
}

}  // namespace

Stordn::Stordn(QWidget* parent)
    : DialogoStampa(parent, "Stampa Certificazione Ordinaria", "stordn", kCaselle, print::aiutiStampa(kCaselle)) {
  const CaricamentoOrdinaria c = caricaOrdinaria();
  dati_ = c.dati;
  percorso_ = c.percorso;
  ui::imposta(Tx(0), c.nome);
  ui::imposta(Tx(1), c.dal);
  ui::imposta(Tx(2), c.al);
  ui::imposta(Tx(3), c.rilascio);

  impostaSfondo(ui::Sfondo::pagina);
  auto* stampa = pulsanteStampa();
  auto* esci = pulsanteMenu();
  connect(stampa, &QPushButton::clicked, this, &Stordn::stampa);

  auto* testata = new QHBoxLayout;
  testata->addWidget(figura(this, "Image1", QStyle::SP_FileDialogContentsView));
  testata->addLayout(ui::intestazioneCu(this), 1);
  testata->addWidget(figura(this, "Image3", QStyle::SP_ComputerIcon));

  auto* didascalia = new QLabel("Stampa Certificazione Ordinaria", this);
  QFont fd = didascalia->font();
  fd.setBold(true);
  didascalia->setFont(fd);

  auto* riquadro = new QFrame(this);
  riquadro->setObjectName("Frame1");
  riquadro->setFrameShape(QFrame::StyledPanel);
  auto* griglia = new QGridLayout(riquadro);
  const std::pair<const char*, int> righe[] = {{"Dal record", 1}, {"Al record", 2}, {"Data rilascio", 3}};
  int r = 0;
  for (const auto& [etichetta, i] : righe) {
    griglia->addWidget(new QLabel(etichetta, riquadro), r, 0);
    Tx(i)->setFixedWidth(Tx(i)->fontMetrics().horizontalAdvance(QString(10, '0')) + 12);
    griglia->addWidget(Tx(i), r++, 1, Qt::AlignLeft);
  }
  griglia->setColumnStretch(2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(testata);
  layout->addWidget(didascalia);
  Tx(0)->setMinimumWidth(Tx(0)->fontMetrics().horizontalAdvance(QString(48, 'M')) / 2);
  layout->addWidget(Tx(0));
  layout->addWidget(riquadro);
  layout->addLayout(rigaPulsanti({stampa, esci}));
  layout->addWidget(barraStato());
  ordineTab(stampa, esci);
}

void Stordn::stampa() {
  stampaEChiudi([this] { stampacuo(dati_, ui::testo(Tx(1)), ui::testo(Tx(2)), percorso_); });
}

}  // namespace printcu
