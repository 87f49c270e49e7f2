#include "telematic/finestre/createl.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

#include "archives/frontespizio.h"
#include "platform/paths.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/layout.h"
#include "records/text.h"
#include "ui/intestazione.h"
#include "archives/archivi.h"
#include "archives/current_set.h"
#include "ui/cursore_attesa.h"

namespace telematic {

using records::basew;
using ui::imposta;
using ui::testo;

namespace {

constexpr const char* kTipologia = "Selezionare la tipologia di trasmissione della CU";
const char* const kVoci[] = {"N=Normale", "A=Annullamento", "S=Sostituzione", "T=Normale SINGOLA"};

// Limits what is typed into a box to `n` characters while leaving longer
// texts that the window puts there whole (setMaxLength would cut them).
class LimiteDigitazione : public QObject {
 public:
  LimiteDigitazione(QLineEdit* box, int n) : QObject(box), box_(box), n_(n) { box->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool carattere = !key->text().isEmpty() && key->text().at(0).isPrint();
    return carattere && box_->text().size() - box_->selectedText().size() >= n_;
  }

 private:
  QLineEdit* box_;
  int n_;
};

// The program's own logo: a round seal with "CU".
QPixmap logo() {
  QPixmap pixmap(72, 72);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(18, 62, 120));
  p.setPen(QPen(QColor(200, 160, 40), 4));
  p.drawEllipse(4, 4, 64, 64);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(26);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(pixmap.rect(), Qt::AlignCenter, "CU");
  return pixmap;
}

// The width at which a word-wrapped label breaks its lines only where a run
// of blanks stands in its text: that of its widest part.
int larghezzaTraSpazi(const QLabel* l) {
  const QFontMetricsF fm(l->font());
  qreal larghezza = 0;
  for (const QString& parte : l->text().split(QRegularExpression(" {2,}")))
    larghezza = std::max(larghezza, fm.horizontalAdvance(parte));
  return qCeil(larghezza) + l->contentsMargins().left() + l->contentsMargins().right();
}

QFrame* riquadroColorato(QWidget* parent, const char* name, const QColor& colore) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setAutoFillBackground(true);
  QPalette pal = frame->palette();
  pal.setColor(QPalette::Window, colore);
  frame->setPalette(pal);
  return frame;
}

}  // namespace

Createl::Createl(QWidget* parent) : Finestra(parent, "Creazione Telematico CU", "createl") {
  const std::pair<int, int> caselle[] = {{0, 60}, {1, 60}, {2, 17}, {3, 6},  {4, 3},   {5, 0},  {6, 0},
                                         {7, 0},  {8, 1},  {9, 8},  {10, 60}, {11, 60}, {12, 0}, {13, 0}};
  for (const auto& [i, lunghezza] : caselle) aggiungiCasella(i, lunghezza);
  // the window has no keys of its own, but a box entered has its text
  // selected: typing replaces the stored blanks that fill a short box
  impostaNavigazione({.seleziona = true});
  new LimiteDigitazione(Tx(13), 3);
  // boxes of a few characters are drawn to their size
  for (const auto& [i, caratteri] : {std::pair{1, 3}, {2, 18}, {3, 7}, {4, 4}, {8, 2}, {9, 9}, {13, 5}})
    Tx(i)->setFixedWidth(Tx(i)->fontMetrics().horizontalAdvance(QString(caratteri, '0')) + 12);
  impostaAiuti({{0, "Inserire il codice della CU"},
                {1, "Tipo fornitura"},
                {2, "Protocollo 1 della CU da sostituire o annullare"},
                {3, "Protocollo 2 della CU da sostituire o annullare"},
                {4, "N.Record del Dipendente all'interno della C.U."},
                {5, "Unita' e percorso del file"},
                {6, "Nome del file"},
                {7, "Codice fiscale Intermediario"},
                {8, "1=Dichiarazione predisposta dal Sostituto, 2=Da chi effettua l'invio"},
                {9, "Data dell'Impegno formato : ggmmaaaa"},
                {10, "Cellulare"},
                {11, "Indirizzo email"}});
  aggiungiBarraStato();

  combo_ = new QComboBox(this);
  combo_->setObjectName("Combo1");
  connect(combo_, &QComboBox::activated, this, &Createl::sceltaFornitura);
  auto* elabora = pulsante("Command2", "Elabora", "Crea file telematico della CU");
  auto* menu = pulsanteMenu("command3");
  connect(elabora, &QPushButton::clicked, this, &Createl::elabora);

  // heading
  auto* testata = new QHBoxLayout;
  auto* titolo = new QVBoxLayout;
  titolo->addLayout(ui::intestazioneCu(this));
  auto* norma = new QHBoxLayout;
  auto* riferimento = new QLabel(
      "CERTIFICAZIONE DI CUI ALL'ART.4 COMMI 6-ter e 6-quater        DEL D.P.R. 22 LUGLIO 1998, n.322, "
      "RELATIVA ALL'ANNO",
      this);
  riferimento->setWordWrap(true);
  // two lines, broken at the blanks before "DEL": never inside "n.322"
  riferimento->setFixedWidth(larghezzaTraSpazi(riferimento));
  auto* annoRiferimento = new QLabel(ui::qt(basew().anno.empty() ? "2019" : basew().anno), this);
  QFont fa = annoRiferimento->font();
  fa.setBold(true);
  annoRiferimento->setFont(fa);
  norma->addWidget(riferimento, 1);
  norma->addWidget(annoRiferimento);
  titolo->addLayout(norma);
  auto* figura = new QLabel(this);
  figura->setObjectName("Image1");
  figura->setPixmap(logo());
  testata->addLayout(titolo, 1);
  testata->addWidget(figura);

  // band with the set and the buttons
  auto* banda = riquadroColorato(this, "Banda", QColor(120, 170, 220));
  auto* rigaBanda = new QHBoxLayout(banda);
  rigaBanda->addWidget(new QLabel("Certificazione", banda));
  Tx(0)->setMaximumWidth(60);
  rigaBanda->addWidget(Tx(0));
  rigaBanda->addWidget(Tx(12), 1);
  rigaBanda->addWidget(elabora);
  rigaBanda->addWidget(menu);

  // the supply and the file
  riquadro_ = new QFrame(this);
  riquadro_->setObjectName("Frame1");
  riquadro_->setFrameShape(QFrame::StyledPanel);
  auto* griglia = new QGridLayout(riquadro_);
  const auto riga = [this, griglia](int r, const char* etichetta, int i) {
    griglia->addWidget(new QLabel(etichetta, riquadro_), r, 0);
    griglia->addWidget(Tx(i), r, 1, 1, 2, Qt::AlignLeft);
  };
  auto* fornitura = new QHBoxLayout;
  fornitura->addWidget(combo_);
  fornitura->addWidget(Tx(1));
  fornitura->addStretch();
  griglia->addWidget(new QLabel("Tipo Fornitura ", riquadro_), 0, 0);
  griglia->addLayout(fornitura, 0, 1, 1, 2);
  riga(1, "1-Protocollo Identificativo della CU", 2);
  riga(2, "2-Protocollo assegnato alla CU", 3);
  riga(3, "Rk Archivio CU Lav.Dipendente", 4);
  riga(4, "Unita' e percorso del file", 5);
  riga(5, "Nome del file telematico", 6);
  for (int i : {5, 6}) Tx(i)->setMinimumWidth(360);
  riga(6, "N.totale dipendenti", 13);
  auto* intermediario = riquadroColorato(riquadro_, "Frame2", QColor(235, 225, 190));
  auto* grigliaIntermediario = new QGridLayout(intermediario);
  const std::pair<const char*, int> righe[] = {{"Cod.fiscale Intermediario", 7},
                                               {"Tipo Impegno", 8},
                                               {"Data Impegno", 9},
                                               {"N.Cellulare Intermediario", 10},
                                               {"Email Intermediario", 11}};
  int r = 0;
  for (const auto& [etichetta, i] : righe) {
    grigliaIntermediario->addWidget(new QLabel(etichetta, intermediario), r, 0);
    grigliaIntermediario->addWidget(Tx(i), r++, 1, Qt::AlignLeft);
  }
  grigliaIntermediario->setColumnStretch(2, 1);
  for (int i : {7, 10}) Tx(i)->setMinimumWidth(Tx(i)->fontMetrics().horizontalAdvance(QString(46, 'm')) / 2);
  // disabled, so it cannot be scrolled: room for the whole address
  ui::larghezza(Tx(11), 45);
  griglia->addWidget(intermediario, 7, 0, 1, 3);
  griglia->setColumnStretch(2, 1);

  // disclaimer
  auto* avvertenze = new QFrame(this);
  avvertenze->setObjectName("Frame3");
  avvertenze->setFrameShape(QFrame::StyledPanel);
  auto* righeAvvertenze = new QVBoxLayout(avvertenze);
  for (const char* t :
       {"Il programma e' un ausilio al lavoro dell'utente: l'autore non risponde di sanzioni dovute a dati "
        "elaborati non corrispondenti ai fatti reali.",
        "L'uso del programma implica l'accettazione di queste condizioni.",
        "Certificazione Unica 2020 - programma di uso libero"}) {
    auto* l = new QLabel(t, avvertenze);
    l->setWordWrap(true);
    righeAvvertenze->addWidget(l);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(testata);
  layout->addWidget(banda);
  layout->addWidget(riquadro_);
  layout->addWidget(avvertenze);
  layout->addWidget(barraStato());
  setMinimumWidth(720);

  caricamento();
}

void Createl::abilitaProtocolli(bool abilitati) {
  for (int i = 2; i <= 4; ++i) Tx(i)->setEnabled(abilitati);
}

void Createl::caricamento() {
  riquadro_->hide();
  singola_ = false;
  conreport_ = true;
  auto& bw = basew();
  archives::leggidisco();
  bw.impostaestensione();
  archives::leggicodcu();
  bw.percorso = bw.disco + "\\morvane\\mv770\\" + bw.anno + "\\dati";

  for (int i : {7, 10, 11}) Tx(i)->setEnabled(false);
  combo_->clear();
  for (const char* voce : kVoci) combo_->addItem(voce);
  combo_->setCurrentIndex(0);
  abilitaProtocolli(false);
  for (int i = 0; i <= 13; ++i) Tx(i)->clear();
  ui::imposta(Tx(1), "N");

  // a set whose archive is gone is not opened: that would create it empty
  records::Canale fcu = archives::archivio(records::canali::kTelematico.sostituto, "FCU");
  std::optional<records::Record> sostituto;
  // a failed read leaves another record in the buffer: nothing is taken
  if (platform::fileExists(fcu.percorso()) && fcu.apri()) sostituto = archives::leggifrontespizio(fcu);
  ui::imposta(Tx(0), bw.codcu);
  if (sostituto) {
    const records::Record& f = *sostituto;
    ui::imposta(Tx(13), f["numcertdip"]);
    ui::imposta(Tx(12), archives::nomeRifilato(f.campi()));
    ui::imposta(Tx(7), f["codfisinter"]);
    ui::imposta(Tx(8), f["tipoimpegno"]);
    ui::imposta(Tx(9), f["dataimpegno"]);
    ui::imposta(Tx(10), f["cellinter"]);
    ui::imposta(Tx(11), f["emailinter"]);
    if (f["tipocomunicazione"] == "1") ui::imposta(Tx(1), "A");
    else if (f["tipocomunicazione"] == "2") ui::imposta(Tx(1), "S");
  }
  const std::string fornitura = ui::testo(Tx(1));
  abilitaProtocolli(fornitura == "A" || fornitura == "S");

  ui::imposta(Tx(6), "TCU" + bw.codcu);
  Messaggio(kTipologia);
  ui::imposta(Tx(5), bw.percorso);
  riquadro_->show();
}

void Createl::sceltaFornitura(int voce) {
  auto& bw = basew();
  bw.testostato = kTipologia;
  Messaggio(bw.testostato);
  if (voce < 0 || voce >= static_cast<int>(std::size(kVoci))) return;
  const char lettera = kVoci[voce][0];
  // each choice sets the whole state of the supply
  singola_ = lettera == 'T';
  ui::imposta(Tx(1), lettera == 'T' ? "N" : std::string(1, lettera));
  const bool protocolli = lettera != 'N';
  if (!protocolli)
    for (int i = 2; i <= 4; ++i) Tx(i)->clear();
  abilitaProtocolli(protocolli);
}

void Createl::elabora() {
  Caselle tx;
  for (int i = 0; i < kCaselle; ++i) tx[i] = ui::testo(Tx(i));
  Esito esito;
  {
    const ui::CursoreAttesa attesa;
    esito = costruzione_.createlematico(tx, singola_, conreport_);
  }
  // a completed build leaves the window as freshly opened
  if (esito == Esito::completata) caricamento();
}

}  // namespace telematic
