/*
 * Builds the window that proposes a free set code with default sizes and then creates the archives
 * from what the boxes hold. Proposing only fills boxes 1 to 5; creating reads them back, checks
 * the code, stores it in the shared basew record and passes the other four texts on. Box 2 and the
 * list show the same kind of certification: a choice in the list writes the box, and the box
 * decides which line is marked when the list takes the focus.
 */
#include "shell/finestre/crearchivio.h"

#include <QEvent>
#include <QListWidget>
#include <QSignalBlocker>

#include "archives/archivi.h"
#include "archives/current_set.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/numeri.h"
#include "records/text.h"

namespace shell {
using records::basew;

namespace {

using ui::TipoControllo;

// Box 1 is disabled, so its code comes from proponi and not from typing. Boxes 2 to 5 hold the
// kind and the three record counts, in the order crea passes them on.
constexpr ui::Controllo kControlli[] = {
    ui::etichetta("Codice", {165, 165, 2250, 330}),
    {.genere = TipoControllo::casella,
     .indice = 1,
     .posto = {2505, 165, 1710, 330},
     .limite = 4,
     .opzioni = ui::disattivo},
    {.genere = TipoControllo::pulsante,
     .nome = "Command2",
     .testo = "Crea Nuova Certificazione",
     .posto = {4305, 165, 3525, 330}},
    ui::etichetta("Tipologia Certificazione", {165, 585, 2250, 720}),
    {.genere = TipoControllo::casella,
     .indice = 2,
     .posto = {2505, 780, 1710, 330},
     .limite = 1,
     .aiuto = " 1 = Lavoro Dipendente   2 = Lavoro Autonomo   3 = Entrambi"},
    {.genere = TipoControllo::lista,
     .nome = "List1",
     .testo = "1=Lavoro dipendente\n2=Lavoro autonomo\n3=Lavoro dip.+auton.",
     .posto = {4305, 585, 3525, 720}},
    {.genere = TipoControllo::casella,
     .indice = 3,
     .posto = {2505, 1695, 1710, 330},
     .limite = 4,
     .aiuto = " Certificazione di lavoro dipendente"},
    {.genere = TipoControllo::casella,
     .indice = 4,
     .posto = {2505, 2115, 1710, 330},
     .limite = 4,
     .aiuto = " Certificazione di lavoro autonomo"},
    {.genere = TipoControllo::casella,
     .indice = 5,
     .posto = {2505, 2535, 1710, 330},
     .limite = 4,
     .aiuto = " Versamenti Ritenute 770"},
    ui::etichetta("Visualizza codici CU caricate", {165, 2955, 4050, 360}),
    ui::pulsanteFigura("Command1", {4305, 2955, 1725, 360}, "Pagina avanti", QStyle::SP_ArrowForward),
    ui::pulsanteMemorizza({165, 3405, 660, 570}, "command3"),
    ui::pulsanteIndietro({915, 3405, 660, 570}),
    ui::pulsanteMenu({1665, 3405, 660, 570}, "command4"),
    {.genere = TipoControllo::barra,
     .testo = " Creazione degli archivi di una nuova certificazione",
     .posto = {165, 4065, 7665, 285}},
};
// The label rows must line up with boxes 3 to 5: starting at 1395, the offsets 300, 720 and 1140
// give 1695, 2115 and 2535, the tops of those boxes. Move one side and the other has to follow.
constexpr auto kTutti = ui::unisci(kControlli, etichetteArchivi(1395, 2505, 1710));

// Focus starts at box 2 and the key navigation covers 2 to 5, leaving out the disabled box 1.
constexpr ui::Maschera kMaschera{
    .nome = "crearchivio",
    .larghezza = 7995,
    .altezza = 4515,
    .controlli = kTutti,
    .primo = "Tx(2)",
    .navigazione = {.primo = 2, .ultimo = 5, .taglia = true, .invio = true, .su = true, .esc = true},
    .bordoFisso = false,
};

// As the list takes the focus, the line it shows as chosen is the kind the
// box holds (or none), so that the keys move from there; showing it chooses
// nothing.
class RigaDellaCasella : public QObject {
 public:
  // The list is the parent and deletes this filter with itself. The box is only pointed to, so it
  // must exist as long as the list can take the focus.
  RigaDellaCasella(QListWidget* lista, const QLineEdit* casella) : QObject(lista), lista_(lista), casella_(casella) {
    lista->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != lista_ || event->type() != QEvent::FocusIn) return false;
    const double tipo = records::textValue(ui::testo(casella_));
    // With the selection model muted the list reports no selection change; otherwise marking a
    // line here would count as a choice and write box 2.
    const QSignalBlocker muta(lista_->selectionModel());
    // The range is tested before the cast, so the conversion to int cannot overflow, and the last
    // test turns away fractions: "3" marks row 2, while "2.5" becomes 2, differs and clears the
    // marking.
    if (tipo >= 1 && tipo <= lista_->count() && tipo == static_cast<int>(tipo)) {
      lista_->selectionModel()->setCurrentIndex(lista_->model()->index(static_cast<int>(tipo) - 1, 0),
                                                QItemSelectionModel::ClearAndSelect);
    } else {
      lista_->selectionModel()->clear();
    }
    // The muted model does not tell the view about the change either, so the repaint has to be
    // asked for.
    lista_->viewport()->update();
    // False lets the list go on to handle the focus event itself.
    return false;
  }

 private:
  QListWidget* lista_;
  const QLineEdit* casella_;
};

}  // namespace

Crearchivio::Crearchivio(QWidget* parent) : Finestra(parent, "Creazioni Archivi CU/770", kMaschera.nome) {
  costruisci(kMaschera);
  auto* tipologie = controllo<QListWidget>("List1");
  // a line the user chooses (a click, or a key that selects it) sets box 2;
  // the list making its first line current as it takes the focus does not
  const auto scelta = [this](const QListWidgetItem* riga) {
    // Rows count from 0 and kinds from 1: the first line writes "1", the third "3".
    if (riga) ui::imposta(Tx(2), std::to_string(riga->listWidget()->row(riga) + 1));
  };
  // Both signals are needed: clicking the line already selected changes no selection, and choosing
  // by key makes no click.
  connect(tipologie, &QListWidget::itemClicked, this, scelta);
  connect(tipologie, &QListWidget::itemSelectionChanged, this, [tipologie, scelta] {
    const auto scelte = tipologie->selectedItems();
    // A cleared selection leaves box 2 as it is.
    if (!scelte.isEmpty()) scelta(scelte.front());
  });
  // Not kept in a variable: the list owns it.
  new RigaDellaCasella(tipologie, Tx(2));
  collega("Command2", [this] { proponi(); });
  collega("command3", [this] { crea(); });
  collega("Command1", [this] { elenca(); });
}

void Crearchivio::proponi() {
  const int codice = archives::proponiCodice();
  // 0 means that no code is free; the boxes then keep their contents.
  if (codice == 0) {
    platform::msgBox("Nessun codice libero: i codici da 1 a 499 sono tutti utilizzati");
    return;
  }
  ui::imposta(Tx(1), std::to_string(codice));
  ui::imposta(Tx(2), "3");
  ui::imposta(Tx(3), "50");
  ui::imposta(Tx(4), "50");
  ui::imposta(Tx(5), "100");
}

void Crearchivio::crea() {
  const std::string codice = records::trimBlanks(ui::testo(Tx(1)));
  // Checked before the shared record is touched, so a refused code leaves the current set
  // unchanged.
  if (!archives::codiceValido(codice)) {
    platform::msgBox("Codice non valido: premere prima Crea Nuova Certificazione (codici da 1 a 499)");
    return;
  }
  // creaArchivi gets no code among its arguments, so the shared one must be set first.
  basew().codcu = codice;
  archives::creaArchivi({ui::testo(Tx(2)), ui::testo(Tx(3)), ui::testo(Tx(4)), ui::testo(Tx(5))});
}

void Crearchivio::elenca() {
  // the sets there are, to be seen: a pick changes nothing
  archives::elencocu();
  archives::mostraScrol();
}

}  // namespace shell
