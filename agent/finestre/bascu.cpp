/*
 * Builds the first page of the agent record and moves its data between the numbered boxes, campicu
 * in the shared basew state and record 1 of the current set. mostraInsieme loads the record into
 * the boxes and notes the set in caricato_; the pick lists, the import and the date button then
 * change the page. conferma writes it back, provided caricato_ still equals codcu. Box numbers up
 * to the last field are the field numbers of the record, so a literal such as Tx(27) stands for a
 * field.
 */
#include "agent/finestre/bascu.h"

#include <utility>
#include <vector>

#include <QComboBox>

#include "agent/contacertificati.h"
#include "agent/elenchi.h"
#include "agent/finestre/pagina_agente.h"
#include "agent/importa.h"
#include "archives/archivi.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/numeri.h"
#include "records/text.h"
#include "ui/finestre.h"
#include "ui/insieme.h"

namespace agent {

using records::basew;
using ui::imposta;
using ui::qt;
using ui::testo;

namespace {

using ui::TipoControllo;

// Leaves index and length unset: campiAgente fills them in from the layout by the field's name.
constexpr ui::Controllo campo(std::string_view nome, ui::Posto posto, const char* aiuto, const char* cornice = "") {
  return {.genere = TipoControllo::casella, .posto = posto, .campo = nome, .aiuto = aiuto, .cornice = cornice};
}
// a box of text shown only, beside the box it describes
constexpr ui::Controllo descrizione(const char* nome, ui::Posto posto, int caratteri, const char* cornice = "") {
  return {.genere = TipoControllo::riga,
          .nome = nome,
          .posto = posto,
          .caratteri = caratteri,
          .cornice = cornice,
          .opzioni = ui::soloLettura | ui::soloClic};
}
// a list that puts the code of the chosen line into its box and keeps the words
constexpr ui::Controllo lista(const char* nome, const char* righe, ui::Posto posto) {
  return {.genere = TipoControllo::elenco, .nome = nome, .testo = righe, .posto = posto, .opzioni = ui::senzaScrittura};
}
constexpr ui::Controllo freccia(const char* nome, ui::Posto posto, const char* cornice = "") {
  return ui::pulsanteFigura(nome, posto, "Pagina avanti", QStyle::SP_ArrowRight, 16, cornice);
}

// the rows from the top
constexpr ui::Controllo kControlli[] = {
    ui::etichetta("Seleziona CU", {165, 165, 1185, 360}),
    freccia("Command3", {1440, 165, 420, 360}),
    {.genere = TipoControllo::casella,
     .indice = kCasellaCodice,
     .posto = {1950, 180, 0, 330},
     .caratteri = 4,
     .aiuto = " Selezionare la CU"},
    descrizione("Text1", {2715, 180, 0, 330}, 40),
    ui::etichetta("Preleva dati da", {8130, 165, 1350, 360}),
    {.genere = TipoControllo::elenco,
     .nome = "Combo1",
     .testo = "Vrendo Paghe\nVrendo Marittimi\nZanfir Contabilita'",
     .posto = {9570, 180, 2070, 330}},

    ui::etichetta("Procedura", {165, 615, 915, 360}),
    campo("procedura", {1170, 630, 0, 330}, " Codice procedura prelievo dati"),
    ui::etichetta("Codice Ditta", {1770, 615, 1110, 360}),
    freccia("Command4", {2970, 615, 420, 360}),
    {.genere = TipoControllo::casella,
     .indice = kCasellaDitta,
     .posto = {3480, 630, 0, 330},
     .caratteri = 4,
     .aiuto = " Codice ditta prelievo dati"},
    ui::etichetta("Pagina 1/3", {4455, 615, 1080, 360}, "", {.grassetto = true}),

    ui::etichetta("Tipo comunicazione", {165, 1065, 1800, 330}),
    campo("tipocomunicazione", {2055, 1065, 0, 330}, " Tipo comunicazione"),
    lista("tipocom", "0 = Normale\n1 = Annullamento\n2 = Sostituzione", {2445, 1065, 2130, 330}),
    ui::etichetta("Tipo ditta", {4875, 1065, 855, 330}),
    campo("tipoditta", {5820, 1065, 0, 330}, " Tipo ditta D = individuale S = societa'"),
    lista("tipodit", "D = Ditta individuale\nS = Societ\xE0", {6210, 1065, 2325, 330}),
    ui::etichetta("Codice fiscale", {8835, 1065, 1245, 330}),
    campo("codfissost", {10170, 1065, 0, 330}, " Codice fiscale"),

    ui::etichetta("Tipo certificazione", {165, 1485, 1650, 330}),
    campo("tipocertificazione", {1905, 1485, 0, 330},
          " Tipo certificazione  1=Lavoro Dipendente 2=Lavoro Autonomo 3=Lavoro Dipendente + Autonomo"),
    lista("tipocert", "1 = Lavoro Dipendente\n2 = Lavoro Autonomo\n3 = LD + LA", {2295, 1485, 2520, 330}),
    ui::etichetta("Cognome\\Nome Denominazione", {5115, 1485, 2910, 330}),
    campo("cognomesost", {8115, 1485, 0, 330}, " Cognome/Nome o Denominazione"),
    campo("nomesost", {11340, 1485, 0, 330}, " Cognome/Nome o Denominazione"),

    ui::etichetta("N\xB0 Telefono", {165, 1905, 1035, 330}),
    campo("telefonosost", {1290, 1905, 0, 330}, " Telefono"),
    ui::etichetta("Indirizzo email", {3255, 1905, 1320, 330}),
    campo("emailsost", {4665, 1905, 0, 330}, " Indirizzo Email"),
    ui::etichetta("Indirizzo", {9465, 1905, 765, 330}),
    campo("indirizzosost", {10320, 1905, 0, 330}, " Indirizzo dell'Azienda"),

    ui::etichetta("Comune domicilio fiscale", {165, 2325, 2250, 360}),
    campo("comunesost", {2505, 2340, 0, 330}, " Comune di domicilio fiscale"),
    ui::etichetta("Provincia", {5940, 2325, 825, 360}),
    campo("provsost", {6855, 2340, 0, 330}, " Sigla provincia"),
    ui::etichetta("CAP", {7575, 2325, 360, 360}),
    campo("capsost", {8025, 2340, 0, 330}, " CAP"),
    ui::etichetta("C.Sede", {9120, 2325, 645, 360}),
    campo("codsede", {9855, 2340, 0, 330}, nullptr),
    ui::etichetta("Codice attivit\xE0", {10710, 2325, 1305, 360}),
    campo("codattivita", {12105, 2340, 0, 330}, " Codice attivita'"),
    freccia("Command1", {13110, 2325, 420, 360}),
    descrizione("ateco", {13620, 2340, 0, 330}, 30),

    {.genere = TipoControllo::gruppo,
     .nome = "rappresentante",
     .testo = "Dati del rappresentante",
     .posto = {165, 2775, 17340, 1395}},
    ui::etichetta("Codice fiscale ", {180, 435, 1305, 360}, "rappresentante"),
    campo("codfisrapp", {1575, 450, 0, 330}, " Rappresentante : Codice fiscale", "rappresentante"),
    ui::etichetta("Codice carica", {4035, 435, 1215, 360}, "rappresentante"),
    campo("codcarica", {5340, 450, 0, 330}, " Rappresentante : Codice carica", "rappresentante"),
    freccia("Command2", {5850, 435, 420, 360}, "rappresentante"),
    descrizione("carica", {6360, 450, 0, 330}, 30, "rappresentante"),
    ui::etichetta("Codice fiscale societ\xE0 \\ ente", {180, 885, 2535, 330}, "rappresentante"),
    campo("codfissoc", {2805, 885, 0, 330}, " Rappresentante : Codice fiscale Societa'/Ente", "rappresentante"),
    ui::etichetta("Cognome", {4635, 885, 870, 330}, "rappresentante"),
    campo("cognomerapp", {5595, 885, 0, 330}, " Rappresentante : Cognome", "rappresentante"),
    ui::etichetta("Nome", {9030, 885, 540, 330}, "rappresentante"),
    campo("nomerapp", {9660, 885, 0, 330}, " Rappresentante : Nome", "rappresentante"),

    ui::etichetta("N\xB0 certificazioni lavoro dip.", {165, 4260, 2445, 330}),
    campo("numcertdip", {2700, 4260, 0, 330}, " Numero Certificazioni Lavoro Dipendente"),
    ui::etichetta("N\xB0 certificazioni lavoro aut.", {3675, 4260, 2460, 330}),
    campo("numcertaut", {6225, 4260, 0, 330}, " Numero Certificazioni Lavoro Autonomo"),
    ui::etichetta("Codice ditta paghe", {7200, 4260, 1710, 330}),
    campo("dittapaghe", {9000, 4260, 0, 330}, " Codice ditta procedura Paghe"),
    ui::etichetta("Codice ditta contabilit\xE0", {9855, 4260, 2100, 330}),
    campo("dittacoge", {12045, 4260, 0, 330}, " Codice ditta procedura Contabilita'"),
    ui::etichetta("Firma comunicazione", {12900, 4260, 1905, 330}),
    campo("firma", {14895, 4260, 0, 330}, " X = firma presente"),

    ui::etichetta("Quadro CT", {165, 4680, 975, 360}),
    campo("quadroct", {1230, 4695, 0, 330}, " Quadro CT Barrare con X se presente"),
    ui::etichetta("Data Consegna CU", {1830, 4680, 1695, 360}),
    campo("dataconsegna", {3615, 4695, 0, 330},
          " Data consegna CU gg+mm+aaaa - Premi il pulsante per inserire la data odierna"),
    ui::pulsanteFigura("Command5", {4875, 4680, 420, 360}, "Inserisce data odierna", QStyle::SP_FileDialogDetailedView),
    ui::etichetta("Eventi eccezionali", {5595, 4680, 1620, 360}),
    campo("eventisost", {7305, 4695, 0, 330}, " Presenza di Eventi Eccezionali"),
    ui::etichetta("Cod.fiscale Operazioni Straordinarie", {7905, 4680, 3240, 360}),
    campo("codfisstraord", {11235, 4695, 0, 330}, " Codice Fiscale Soggetto Operazioni Straordinarie"),

    ui::pulsanteFigura("indietro", {15345, 5130, 660, 570}, "Indietro", QStyle::SP_ArrowBack, 32),
    ui::pulsanteMemorizza({16095, 5130, 660, 570}),
    ui::pulsanteFigura("avanti", {16845, 5130, 660, 570}, "Pagina avanti", QStyle::SP_ArrowForward, 32),
    {.genere = TipoControllo::barra,
     .testo = " Frontespizio: dati del sostituto d'imposta",
     .posto = {165, 5790, 17340, 285}},
};

// boxes 1 to 46 hold exactly their fields, those the page does not show too
const std::vector<ui::Controllo>& controlli() {
  // Built on the first call, because the layout is looked up at run time, and kept in a static so
  // that a page opened again reuses it. Passing true adds hidden boxes for the fields without a
  // control, so that caselle and riempi find a box for those too.
  static const std::vector<ui::Controllo> tutti = campiAgente(kControlli, true);
  return tutti;
}

}  // namespace

// costruisci comes first because the lookups and connections after it need controls that exist.
// The constructor ends by loading the current set, so the window opens filled, or blank when there
// is no set to read.
Bascu::Bascu(QWidget* parent) : Finestra(parent, "Frontespizio - Dati sostituto", "bascu") {
  costruisci({.nome = "bascu",
              .larghezza = 17670,
              .altezza = 6240,
              .controlli = controlli(),
              .primo = "Tx(47)",
              .navigazione = {.primo = 1, .ultimo = archives::kCampiFrontespizio, .taglia = true, .esc = true},
              .sfondo = ui::Sfondo::pagina,
              .centrata = true});
  nome_ = controllo<QLineEdit>("Text1");
  ateco_ = controllo<QLineEdit>("ateco");
  carica_ = controllo<QLineEdit>("carica");
  // The numbers are the boxes that take the code: picking "1 = Annullamento" in tipocom puts 1
  // into box 1.
  for (const auto& [nome, box] : {std::pair{"tipocom", 1}, {"tipodit", 2}, {"tipocert", 4}}) {
    auto* c = controllo<QComboBox>(nome);
    connect(c, &QComboBox::activated, this, [this, c, box = box](int row) {
      const std::string riga = testo(c->itemText(row));
      // Column 1 is the code and the words start at column 5, past " = ": "D = Ditta individuale"
      // gives D and "Ditta individuale". A code of two characters would break both cuts.
      ui::imposta(Tx(box), records::mid(riga, 1, 1));
      c->setEditText(ui::qt(records::mid(riga, 5)));
    });
  }
  // Rows count from 0 and the sources from 1: the second line, row 1, puts 2 into box 24, where
  // importaditta reads it. Reordering the lines of Combo1 would therefore change which source is
  // used.
  connect(controllo<QComboBox>("Combo1"), &QComboBox::activated, this,
          [this](int row) { ui::imposta(Tx(24), std::to_string(row + 1)); });
  collega("Command1", [this] { cercaAttivita(); });
  collega("Command2", [this] { cercaCarica(); });
  collega("Command3", [this] { cercacu(); });
  collega("Command4", [this] { importaditta(); });
  collega("Command5", [this] { oggi(); });
  collega("conferma", [this] { conferma(); });
  collega("avanti", [this] { avanti(); });
  collega("indietro", [this] { indietro(); });

  // load step
  archives::leggidisco();
  archives::leggicodcu();
  mostraInsieme();
}

Caselle Bascu::caselle() const {
  Caselle tx;
  for (int i = 0; i < static_cast<int>(tx.size()); ++i) tx[i] = ui::testo(Tx(i));
  return tx;
}

void Bascu::riempi(const Caselle& tx) {
  for (int i = 0; i < static_cast<int>(tx.size()); ++i) ui::imposta(Tx(i), tx[i]);
}

// Empties caricato_ before trying to load, so that a failed load leaves it empty and conferma
// refuses to store. The numbered boxes are refilled in either case, which also wipes what the
// previous set had left in them.
void Bascu::mostraInsieme() {
  auto& bw = basew();
  caricato_.clear();
  Caselle tx;
  // Starts from blanks as wide as the field, 5 spaces for a width of 5; this is what the page
  // shows when no set can be loaded.
  for (const records::Field& f : archives::frontespiziocuLayout().fields()) tx[f.index] = std::string(f.width, ' ');
  nome_->clear();
  // a set that no longer exists is shown as no set: opening it would leave an
  // empty archive behind under its code
  if (archives::insiemeCorrente() && caricaSostituto(tipologia_)) {
    // Set after the record has been read: from here on campicu belongs to this set, which is what
    // conferma checks.
    caricato_ = bw.codcu;
    tx = caselleSostituto(bw.campicu, bw.codcu);
    ui::imposta(nome_, nomeSostituto(bw.campicu));
  } else {
    // The import is given tipologia_, so the type of the set shown before must not linger.
    tipologia_ = 0;
  }
  riempi(tx);
}

// Fills the shared list, lets mostraScrol return the chosen line and splits it. Without a choice
// the boxes keep what they had. The ateco box is bound to no field; it just shows the words for
// the code in box 27.
void Bascu::cercaAttivita() {
  elencoAttivita();
  const std::optional<archives::Scelta> scelta = archives::mostraScrol();
  if (!scelta) return;
  ui::imposta(Tx(27), codiceAttivita(scelta->riga));
  ui::imposta(ateco_, descrizioneAttivita(scelta->riga));
}

// Follows the same path as cercaAttivita with the fixed list. svuotaElenco runs with or without a
// choice, and after the cuts, so the lines do not stay in the shared list.
void Bascu::cercaCarica() {
  elencoCariche();
  if (const std::optional<archives::Scelta> scelta = archives::mostraScrol()) {
    ui::imposta(Tx(10), codiceCarica(scelta->riga));
    ui::imposta(carica_, descrizioneCarica(scelta->riga));
  }
  svuotaElenco();
}

void Bascu::cercacu() {
  ui::scegliInsieme([this] { mostraInsieme(); }, ui::Dcu::scrivi);
}

// Box 24 gives the number of the source, fonte turns it into a Fonte, and elencoDitte with
// mostraScrol lets the user pick a company. The boxes stay untouched when the source is unknown,
// nothing is picked or the import returns nessuna.
void Bascu::importaditta() {
  auto& bw = basew();
  const Fonte* f = fonte(records::textValue(testo(Tx(24))));
  if (f == nullptr) return;
  elencoDitte(*f);
  const std::optional<archives::Scelta> scelta = archives::mostraScrol();
  if (!scelta) return;
  std::string codice;
  // The agent:: is needed: inside the class the bare name means this method, which takes no
  // arguments.
  const Importazione esito = agent::importaditta(*f, scelta->riga, testo(Tx(24)), tipologia_, bw.campicu, codice);
  if (esito == Importazione::nessuna) return;
  // the import fills the page only: conferma stores it
  ui::imposta(Tx(kCasellaDitta), codice);
  // Fields that campoPagina rejects are skipped, so their boxes keep their content.
  for (int i = 1; i <= archives::kCampiFrontespizio; ++i)
    if (campoPagina(i)) ui::imposta(Tx(i), bw.campicu[i]);
  ui::imposta(nome_, archives::nomeUnito(bw.campicu));
  // With controllofallito the imported data are on the page all the same; the focus just moves to
  // box 3.
  if (esito == Importazione::controllofallito) Tx(3)->setFocus();
}

void Bascu::oggi() {
  const std::string giorno = dataOdierna();
  ui::imposta(Tx(26), giorno);
  basew().campicu[archives::frontespiziocuLayout().at("dataconsegna").index] = giorno;
}

// Stores the page once three checks pass: there is a current set, a record was loaded, and codcu
// still names the set it came from. With caricato_ "0012" and codcu "0015" the message appears and
// nothing is written, because the hidden fields in campicu belong to 0012.
void Bascu::conferma() {
  const auto& bw = basew();
  if (records::textValue(bw.codcu) <= 0) return;
  // campicu carries the hidden fields into the record: it must hold this set's
  // record 1 (a failed read has been reported by the slot routines)
  if (caricato_.empty()) return;
  if (caricato_ != bw.codcu) {
    // a code typed into box 47 became current at the last store: its own
    // record must be loaded before the page can store into it
    platform::msgBox("Selezionare la CU con Seleziona CU prima di memorizzare");
    return;
  }
  // memorizzaSostituto works on this copy of the boxes; filling the page from it afterwards shows
  // the values as the store left them.
  Caselle tx = caselle();
  memorizzaSostituto(tx);
  riempi(tx);
}

// The parent is read before close, so no member of this window is used afterwards. Edits are not
// stored here; that is left to conferma.
void Bascu::avanti() {
  QWidget* principale = parentWidget();
  close();
  ui::mostraFinestra(ui::NomeFinestra::inter, principale);
}

// The recount rewrites record 1 from what the file holds, so edits that were not confirmed do not
// reach the disk this way. The page closes whether or not the recount succeeded, and without a
// parent there is no window to activate.
void Bascu::indietro() {
  if (records::textValue(basew().codcu) > 0) contacertificati();
  QWidget* principale = parentWidget();
  close();
  if (principale) principale->window()->activateWindow();
}

}  // namespace agent
