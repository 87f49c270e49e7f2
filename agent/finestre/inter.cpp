#include "agent/finestre/inter.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "agent/intermediario.h"
#include "agent/sostituto.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "records/basew.h"
#include "records/text.h"
#include "ui/finestre.h"

namespace agent {

using records::basew;

Inter::Inter(QWidget* parent) : PaginaAgente(parent, "Dati dell'Intermediario", "inter") {
  aggiungiCampi(kCampiIntermediario);
  for (int i : {0, 7}) {
    ui::Casella* c = aggiungiCasella(i);
    c->setReadOnly(true);  // shown, not stored
    ui::larghezza(c, 44);
  }
  impostaAiuti({
      {0, " Denominazione Intermediario"},
      {1, " Codice della CU"},
      {2, " Denominazione"},
      {20, " Codice fiscale Intermediario"},
      {21, " Tipo impegno"},
      {22, " Data impegno  ggmmaaaa - Premiil pulsante per la data odierna"},
      {23, " X = Firma presente"},
  });
  aggiungiBarraStato();
  barraStato()->showMessage(" Dati dell'intermediario e impegno alla trasmissione");

  auto* soggetto = pulsanteFigura("Command3", "Cerca Intermediario", QStyle::SP_ArrowRight, Misura::piccola);
  auto* impegno = pulsanteFigura("Command4", "Seleziona", QStyle::SP_ArrowRight, Misura::piccola);
  auto* odierna = pulsanteFigura("Command5", "Pagina avanti", QStyle::SP_FileDialogDetailedView, Misura::piccola);
  auto* memorizza = pulsanteMemorizza();
  auto* avanti = pulsanteFigura("avanti", "Pagina avanti", QStyle::SP_ArrowForward);
  auto* indietro = pulsanteFigura("indietro", "Indietro", QStyle::SP_ArrowBack);
  connect(soggetto, &QPushButton::clicked, this, &Inter::sceltasoggetto);
  connect(impegno, &QPushButton::clicked, this, &Inter::sceltaimpegno);
  connect(odierna, &QPushButton::clicked, this, &Inter::oggi);
  connect(memorizza, &QPushButton::clicked, this, &Inter::salvainter);
  connect(avanti, &QPushButton::clicked, this, &Inter::avanti);
  connect(indietro, &QPushButton::clicked, this, &Inter::indietro);

  auto e = [this](const char* text) { return etichetta(text); };
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(testata("Pagina 2/3"));
  layout->addSpacing(8);
  rigaControlli(layout, {e("Codice Intermediario"), Tx(18), soggetto, Tx(0)});
  rigaControlli(layout, {e("Tipo Fornitore"), Tx(19), e("Codice fiscale intermediario"), Tx(20)});
  rigaControlli(layout, {e("Cellulare Intermediario"), Tx(39), e("Email Intermediario"), Tx(41)});
  auto* cornice = new QGroupBox("Impegno alla trasmissione telematica", this);
  auto* dentro = new QVBoxLayout(cornice);
  rigaControlli(dentro, {e("Predisposta da"), Tx(21), impegno, Tx(7)});
  rigaControlli(dentro, {e("Data impegno"), Tx(22), odierna, e("Firma"), Tx(23)});
  layout->addWidget(cornice);
  layout->addLayout(rigaPulsanti({indietro, memorizza, avanti}, true));
  layout->addWidget(barraStato());
  setFixedSize(sizeHint());
  centra();
  Tx(box("codinter"))->setFocus();  // the first box the page edits

  carica();
}

void Inter::mostra() {
  auto& bw = basew();
  records::store(campo("firmainter"), "X", bw.campicu);  // the signature is always proposed
  for (std::string_view nome : kCampiIntermediario) mostraCampo(nome);
  ui::imposta(Tx(0), nomeintermediario(casella("codinter")));
  ui::imposta(Tx(7), descrizioneimpegno(casella("tipoimpegno")));
}

void Inter::sceltasoggetto() {
  auto& bw = basew();
  elencosoggetti();
  if (!archives::mostraScrol()) return;
  const std::optional<Intermediario> scelto = intermediario(bw.scelta);
  if (!scelto) return;
  ui::imposta(Tx(box("codinter")), scelto->codinter);
  ui::imposta(Tx(0), scelto->nome);
  ui::imposta(Tx(box("codfisinter")), scelto->codfisinter);
  ui::imposta(Tx(box("tipoforn")), scelto->tipoforn);
  ui::imposta(Tx(box("cellinter")), scelto->cellinter);
  ui::imposta(Tx(box("emailinter")), scelto->emailinter);
}

void Inter::sceltaimpegno() {
  auto& bw = basew();
  elencoimpegni();
  if (!archives::mostraScrol()) return;
  ui::imposta(Tx(box("tipoimpegno")), records::mid(bw.scelta, 1, 1));
  ui::imposta(Tx(7), records::mid(bw.scelta, 5, 50));
}

void Inter::oggi() { ui::imposta(Tx(box("dataimpegno")), dataodierna()); }

void Inter::salvainter() {
  Valori valori;
  for (std::string_view nome : kCampiIntermediario) valori.emplace_back(nome, casella(nome));
  memorizza(valori);
}

void Inter::avanti() {
  QWidget* principale = parentWidget();
  close();
  ui::mostraFinestra(ui::NomeFinestra::quact, principale);
}

void Inter::indietro() {
  QPointer<QWidget> principale = parentWidget();
  close();
  // the first page opens modally once this page is gone
  QTimer::singleShot(0, qApp, [principale, conPadre = principale != nullptr] {
    if (conPadre && !principale) return;
    ui::apriFinestra(ui::NomeFinestra::bascu, principale);
  });
}

}  // namespace agent
