#include "agent/finestre/bascu.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "agent/contacertificati.h"
#include "agent/elenchi.h"
#include "agent/importa.h"
#include "archives/frontespizio.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/text.h"
#include "archives/archivi.h"
#include "archives/current_set.h"
#include "ui/finestre.h"
#include "ui/insieme.h"

namespace agent {

using records::basew;
using ui::imposta;
using ui::qt;
using ui::testo;

Bascu::Bascu(QWidget* parent) : Finestra(parent, "Frontespizio - Dati sostituto", "bascu") {
  impostaSfondo(ui::Sfondo::pagina);
  bordoFisso();

  // boxes 1 to 46 hold exactly their fields; 0 and 47 have no limit
  aggiungiCasella(kCasellaDitta);
  for (const records::Field& f : archives::frontespiziocuLayout().fields()) {
    ui::Casella* box = aggiungiCasella(f.index, f.width);
    ui::larghezza(box, std::min<int>(f.width, 35));
    if (!campopagina(f.index)) box->hide();
  }
  aggiungiCasella(kCasellaCodice);
  ui::larghezza(Tx(kCasellaDitta), 4);
  ui::larghezza(Tx(kCasellaCodice), 4);
  impostaNavigazione({.primo = 1, .ultimo = archives::kCampiFrontespizio, .taglia = true, .esc = true});
  impostaAiuti({
      {0, " Codice ditta prelievo dati"},
      {1, " Tipo comunicazione"},
      {2, " Tipo ditta D = individuale S = societa'"},
      {3, " Codice fiscale"},
      {4, " Tipo certificazione  1=Lavoro Dipendente 2=Lavoro Autonomo 3=Lavoro Dipendente + Autonomo"},
      {5, " Cognome/Nome o Denominazione"},
      {6, " Cognome/Nome o Denominazione"},
      {7, " Telefono"},
      {8, " Indirizzo Email"},
      {9, " Rappresentante : Codice fiscale"},
      {10, " Rappresentante : Codice carica"},
      {11, " Rappresentante : Codice fiscale Societa'/Ente"},
      {12, " Rappresentante : Cognome"},
      {13, " Rappresentante : Nome"},
      {14, " Numero Certificazioni Lavoro Dipendente"},
      {15, " Numero Certificazioni Lavoro Autonomo"},
      {16, " Quadro CT Barrare con X se presente"},
      {17, " X = firma presente"},
      {24, " Codice procedura prelievo dati"},
      {25, " Codice ditta procedura Paghe"},
      {26, " Data consegna CU gg+mm+aaaa - Premi il pulsante per inserire la data odierna"},
      {27, " Codice attivita'"},
      {28, " Comune di domicilio fiscale"},
      {29, " Sigla provincia"},
      {30, " CAP"},
      {31, " Indirizzo dell'Azienda"},
      {44, " Codice ditta procedura Contabilita'"},
      {45, " Codice Fiscale Soggetto Operazioni Straordinarie"},
      {46, " Presenza di Eventi Eccezionali"},
      {47, " Selezionare la CU"},
  });
  aggiungiBarraStato();
  barraStato()->showMessage(" Frontespizio: dati del sostituto d'imposta");

  auto testobox = [this](const char* name, int caratteri) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    ui::larghezza(box, caratteri);
    return box;
  };
  nome_ = testobox("Text1", 40);
  ateco_ = testobox("ateco", 30);
  carica_ = testobox("carica", 30);

  // a list puts the code of the chosen line into its box and keeps the words
  auto lista = [this](const char* name, const QStringList& righe, int box) {
    auto* c = new QComboBox(this);
    c->setObjectName(name);
    c->setEditable(true);
    c->lineEdit()->setReadOnly(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(righe);
    c->setCurrentIndex(-1);
    c->setMinimumContentsLength(14);
    connect(c, &QComboBox::activated, this, [this, c, box](int row) {
      const std::string riga = testo(c->itemText(row));
      ui::imposta(Tx(box), records::mid(riga, 1, 1));
      c->setEditText(ui::qt(records::mid(riga, 5)));
    });
    return c;
  };
  tipocom_ = lista("tipocom", {"0 = Normale", "1 = Annullamento", "2 = Sostituzione"}, 1);
  tipodit_ = lista("tipodit", {"D = Ditta individuale", QString::fromUtf8("S = Societ\u00E0")}, 2);
  tipocert_ = lista("tipocert", {"1 = Lavoro Dipendente", "2 = Lavoro Autonomo", "3 = LD + LA"}, 4);
  combo1_ = new QComboBox(this);
  combo1_->setObjectName("Combo1");
  combo1_->addItems({"Vrendo Paghe", "Vrendo Marittimi", "Zanfir Contabilita'"});
  combo1_->setCurrentIndex(-1);
  connect(combo1_, &QComboBox::activated, this,
          [this](int row) { ui::imposta(Tx(24), std::to_string(row + 1)); });

  auto piccolo = [this](const char* name, const char* tooltip, QStyle::StandardPixmap icon) {
    return pulsanteFigura(name, tooltip, icon, Misura::piccola);
  };
  auto* attivita = piccolo("Command1", "Pagina avanti", QStyle::SP_ArrowRight);
  auto* carica = piccolo("Command2", "Pagina avanti", QStyle::SP_ArrowRight);
  auto* seleziona = piccolo("Command3", "Pagina avanti", QStyle::SP_ArrowRight);
  auto* importa = piccolo("Command4", "Pagina avanti", QStyle::SP_ArrowRight);
  auto* odierna = piccolo("Command5", "Inserisce data odierna", QStyle::SP_FileDialogDetailedView);
  auto* memorizza = pulsanteMemorizza();
  auto* avanti = pulsanteFigura("avanti", "Pagina avanti", QStyle::SP_ArrowForward);
  auto* indietro = pulsanteFigura("indietro", "Indietro", QStyle::SP_ArrowBack);
  connect(attivita, &QPushButton::clicked, this, &Bascu::cercaattivita);
  connect(carica, &QPushButton::clicked, this, &Bascu::cercacarica);
  connect(seleziona, &QPushButton::clicked, this, &Bascu::selezionacu);
  connect(importa, &QPushButton::clicked, this, &Bascu::importaditta);
  connect(odierna, &QPushButton::clicked, this, &Bascu::oggi);
  connect(memorizza, &QPushButton::clicked, this, &Bascu::conferma);
  connect(avanti, &QPushButton::clicked, this, &Bascu::avanti);
  connect(indietro, &QPushButton::clicked, this, &Bascu::indietro);

  // rows of labels and controls, from the top
  std::vector<QWidget*> ordine;  // Tab follows the rows
  auto riga = [&ordine](std::initializer_list<QWidget*> controlli, QBoxLayout* dentro) {
    auto* r = new QHBoxLayout;
    for (QWidget* w : controlli) {
      if (w == nullptr) {
        r->addSpacing(14);
        continue;
      }
      r->addWidget(w);
      if (w->focusPolicy() & Qt::TabFocus) ordine.push_back(w);
    }
    r->addStretch();
    dentro->addLayout(r);
  };
  auto e = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
  auto* pagina = e("Pagina 1/3");
  pagina->setStyleSheet("font-weight: bold;");

  auto* layout = new QVBoxLayout(this);
  riga({e("Seleziona CU"), seleziona, Tx(47), nome_, nullptr, e("Preleva dati da"), combo1_}, layout);
  riga({e("Procedura"), Tx(24), nullptr, e("Codice Ditta"), importa, Tx(0), nullptr, pagina}, layout);
  riga({e("Tipo comunicazione"), Tx(1), tipocom_, nullptr, e("Tipo ditta"), Tx(2), tipodit_, nullptr,
        e("Codice fiscale"), Tx(3)},
       layout);
  riga({e("Tipo certificazione"), Tx(4), tipocert_, nullptr, e("Cognome\\Nome Denominazione"), Tx(5), Tx(6)},
       layout);
  riga({e("N° Telefono"), Tx(7), nullptr, e("Indirizzo email"), Tx(8), nullptr, e("Indirizzo"), Tx(31)},
       layout);
  riga({e("Comune domicilio fiscale"), Tx(28), nullptr, e("Provincia"), Tx(29), nullptr, e("CAP"), Tx(30),
        nullptr, e("C.Sede"), Tx(32), nullptr, e("Codice attività"), Tx(27), attivita, ateco_},
       layout);
  auto* rappresentante = new QGroupBox("Dati del rappresentante", this);
  auto* dentro = new QVBoxLayout(rappresentante);
  riga({e("Codice fiscale "), Tx(9), nullptr, e("Codice carica"), Tx(10), carica, carica_}, dentro);
  riga({e("Codice fiscale società \\ ente"), Tx(11), nullptr, e("Cognome"), Tx(12), nullptr, e("Nome"),
        Tx(13)},
       dentro);
  layout->addWidget(rappresentante);
  riga({e("N° certificazioni lavoro dip."), Tx(14), nullptr, e("N° certificazioni lavoro aut."), Tx(15),
        nullptr, e("Codice ditta paghe"), Tx(25), nullptr, e("Codice ditta contabilità"), Tx(44), nullptr,
        e("Firma comunicazione"), Tx(17)},
       layout);
  riga({e("Quadro CT"), Tx(16), nullptr, e("Data Consegna CU"), Tx(26), odierna, nullptr,
        e("Eventi eccezionali"), Tx(46), nullptr, e("Cod.fiscale Operazioni Straordinarie"), Tx(45)},
       layout);
  layout->addLayout(rigaPulsanti({indietro, memorizza, avanti}, true));
  layout->addWidget(barraStato());
  setFixedSize(sizeHint());
  for (std::size_t i = 1; i < ordine.size(); ++i) setTabOrder(ordine[i - 1], ordine[i]);
  Tx(kCasellaCodice)->setFocus();

  // load step
  archives::leggidisco();
  archives::leggicodcu();
  mostrainsieme();
  centra();
}

Caselle Bascu::caselle() const {
  Caselle tx;
  for (int i = 0; i < static_cast<int>(tx.size()); ++i) tx[i] = ui::testo(Tx(i));
  return tx;
}

void Bascu::riempi(const Caselle& tx) {
  for (int i = 0; i < static_cast<int>(tx.size()); ++i) ui::imposta(Tx(i), tx[i]);
}

void Bascu::mostrainsieme() {
  auto& bw = basew();
  caricato_.clear();
  Caselle tx;
  for (const records::Field& f : archives::frontespiziocuLayout().fields()) tx[f.index] = std::string(f.width, ' ');
  nome_->clear();
  // a set that no longer exists is shown as no set: opening it would leave an
  // empty archive behind under its code
  if (archives::insiemeCorrente() && caricasostituto(tipologia_)) {
    caricato_ = bw.codcu;
    tx = casellesostituto(bw.campicu, bw.codcu);
    ui::imposta(nome_, nomesostituto(bw.campicu));
  } else {
    tipologia_ = 0;
  }
  riempi(tx);
}

void Bascu::cercaattivita() {
  auto& bw = basew();
  elencoattivita();
  if (!archives::mostraScrol()) return;
  ui::imposta(Tx(27), codiceattivita(bw.scelta));
  ui::imposta(ateco_, descrizioneattivita(bw.scelta));
}

void Bascu::cercacarica() {
  auto& bw = basew();
  elencocariche();
  if (archives::mostraScrol()) {
    ui::imposta(Tx(10), codicecarica(bw.scelta));
    ui::imposta(carica_, descrizionecarica(bw.scelta));
  }
  svuotaelenco();
}

void Bascu::selezionacu() { ui::scegliInsieme([this] { mostrainsieme(); }, ui::Dcu::scrivi); }

void Bascu::importaditta() {
  auto& bw = basew();
  const Fonte* f = fonte(records::textValue(testo(Tx(24))));
  if (f == nullptr) return;
  elencoditte(*f);
  if (!archives::mostraScrol()) return;
  std::string codice;
  const Importazione esito = agent::importaditta(*f, bw.scelta, testo(Tx(24)), tipologia_, bw.campicu, codice);
  if (esito == Importazione::nessuna) return;
  // the import fills the page only: conferma stores it
  ui::imposta(Tx(kCasellaDitta), codice);
  for (int i = 1; i <= archives::kCampiFrontespizio; ++i)
    if (campopagina(i)) ui::imposta(Tx(i), bw.campicu[i]);
  ui::imposta(nome_, archives::nomeUnito(bw.campicu));
  if (esito == Importazione::controllofallito) Tx(3)->setFocus();
}

void Bascu::oggi() {
  const std::string giorno = dataodierna();
  ui::imposta(Tx(26), giorno);
  basew().campicu[archives::frontespiziocuLayout().at("dataconsegna").index] = giorno;
}

void Bascu::conferma() {
  const auto& bw = basew();
  if (records::textValue(bw.codcu) <= 0) return;
  // campicu carries the hidden fields into the record: it must hold this set's
  // record 1 (a failed read has been reported by the slot routines)
  if (caricato_.empty()) return;
  if (caricato_ != bw.codcu) {
    // a code typed into box 47 became current at the last store: its own
    // record must be loaded before the page can store into it
    platform::msgbox("Selezionare la CU con Seleziona CU prima di memorizzare");
    return;
  }
  Caselle tx = caselle();
  memorizzasostituto(tx);
  riempi(tx);
}

void Bascu::avanti() {
  QWidget* principale = parentWidget();
  close();
  ui::mostraFinestra(ui::NomeFinestra::inter, principale);
}

void Bascu::indietro() {
  if (records::textValue(basew().codcu) > 0) contacertificati();
  QWidget* principale = parentWidget();
  close();
  if (principale) principale->window()->activateWindow();
}

}  // namespace agent
