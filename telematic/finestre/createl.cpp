/*
 * Lays out the window as a table of controls and drives it in three steps: caricamento resets the
 * boxes and fills them from the current set, sceltaFornitura adjusts them to the supply picked in
 * the list, and elabora hands their texts to the build. The numbered boxes, reached through Tx(i),
 * hold nearly all the state; singola_ and conreport_ travel beside them. A completed build leads
 * back to caricamento, so that method must leave nothing over from the run before.
 */
#include "telematic/finestre/createl.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include "archives/archivi.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "archives/percorsi.h"
#include "platform/paths.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/layout.h"
#include "records/text.h"
#include "ui/cursore_attesa.h"

namespace telematic {

using records::basew;
using ui::imposta;
using ui::testo;

namespace {

constexpr const char* kTipologia = "Selezionare la tipologia di trasmissione della CU";
// The first letter of an entry is its code and its place is the index the list reports. Entry 0
// has to stay N, because caricamento selects index 0 and writes N into Tx(1).
const char* const kVoci[] = {"N=Normale", "A=Annullamento", "S=Sostituzione", "T=Normale SINGOLA"};

// Limits what is typed into a box to `n` characters while leaving longer
// texts that the window puts there whole (setMaxLength would cut them).
class LimiteDigitazione : public QObject {
 public:
  // The box becomes the parent of the filter and deletes it, so the creator need not keep the
  // pointer.
  LimiteDigitazione(QLineEdit* box, int n) : QObject(box), box_(box), n_(n) { box->installEventFilter(this); }

 protected:
  // Returning true swallows the key press before the box sees it; false lets the event go on as
  // usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Backspace and the arrows carry no printable text, so they pass at any length and a full box
    // can still be edited.
    const bool carattere = !key->text().isEmpty() && key->text().at(0).isPrint();
    // Selected characters are about to be replaced and do not count. With n = 3, a box holding
    // 12345 refuses a digit when nothing is selected (5 >= 3) but takes it when everything is
    // selected (0 < 3).
    return carattere && box_->text().size() - box_->selectedText().size() >= n_;
  }

 private:
  QLineEdit* box_;
  int n_;
};

using ui::TipoControllo;

constexpr ui::Carattere kTestata{.punti = 18, .grassetto = true};

// The index i is the number by which the code reaches the box as Tx(i), so renumbering a row here
// means changing caricamento, abilitaProtocolli and sceltaFornitura too.
constexpr ui::Controllo casella(int i, ui::Posto posto, const char* aiuto, int limite = 0,
                                const char* cornice = "Frame1") {
  return {.genere = TipoControllo::casella,
          .indice = i,
          .posto = posto,
          .limite = limite,
          .aiuto = aiuto,
          .cornice = cornice};
}

// Positions are relative to the frame named in `cornice`, or to the window when there is none. The
// constructor looks up "anno", "Combo1", "Frame1" and "Command2" by these names, and caricamento
// clears boxes 0 to 13, so each of them needs its row. Frame2 lies inside Frame1: hiding Frame1
// therefore hides boxes 1 to 11 and 13, while 0 and 12 stay visible in the band.
constexpr ui::Controllo kControlli[] = {
    ui::etichetta("CERTIFICAZIONE", {165, 165, 3330, 495}, "", kTestata),
    ui::etichetta("UNICA", {3585, 165, 1275, 495}, "", kTestata),
    ui::etichetta("2020", {4950, 165, 1005, 495}, "", kTestata),
    // two lines, broken at the blanks before "DEL": never inside "n.322"
    {.genere = TipoControllo::etichetta,
     .testo = "CERTIFICAZIONE DI CUI ALL'ART.4 COMMI 6-ter e 6-quater        DEL D.P.R. 22 LUGLIO 1998, n.322, "
              "RELATIVA ALL'ANNO",
     .posto = {165, 750, 5205, 495},
     .opzioni = ui::aCapo},
    {.genere = TipoControllo::etichetta,
     .nome = "anno",
     .posto = {5460, 750, 4005, 495},
     .carattere = {.grassetto = true}},
    {.genere = TipoControllo::figura,
     .nome = "Image1",
     .posto = {9555, 165, 1080, 1080},
     .disegno = ui::Disegno::sigilloCu},

    // the band with the set and the buttons
    {.genere = TipoControllo::cornice, .nome = "Banda", .posto = {165, 1335, 10470, 870}, .fondo = 0xFF78AADC},
    ui::etichetta("Certificazione", {150, 150, 1245, 570}, "Banda"),
    casella(0, {1485, 270, 900, 330}, "Inserire il codice della CU", 60, "Banda"),
    {.genere = TipoControllo::casella, .indice = 12, .posto = {2475, 270, 5805, 330}, .cornice = "Banda"},
    {.genere = TipoControllo::pulsante,
     .nome = "Command2",
     .testo = "Elabora",
     .posto = {8370, 270, 1200, 330},
     .suggerimento = "Crea file telematico della CU",
     .cornice = "Banda"},
    ui::pulsanteMenu({9660, 150, 660, 570}, "command3", "Banda"),

    // the supply and the file
    {.genere = TipoControllo::cornice, .nome = "Frame1", .posto = {165, 2295, 10470, 5340}},
    ui::etichetta("Tipo Fornitura ", {150, 150, 3105, 330}, "Frame1"),
    {.genere = TipoControllo::elenco, .nome = "Combo1", .posto = {3345, 150, 2370, 330}, .cornice = "Frame1"},
    casella(1, {5805, 150, 525, 330}, "Tipo fornitura", 60),
    ui::etichetta("1-Protocollo Identificativo della CU", {150, 570, 3105, 330}, "Frame1"),
    casella(2, {3345, 570, 2235, 330}, "Protocollo 1 della CU da sostituire o annullare", 17),
    ui::etichetta("2-Protocollo assegnato alla CU", {150, 990, 3105, 330}, "Frame1"),
    casella(3, {3345, 990, 975, 330}, "Protocollo 2 della CU da sostituire o annullare", 6),
    ui::etichetta("Rk Archivio CU Lav.Dipendente", {150, 1410, 3105, 330}, "Frame1"),
    casella(4, {3345, 1410, 645, 330}, "N.Record del Dipendente all'interno della C.U.", 3),
    ui::etichetta("Unita' e percorso del file", {150, 1830, 3105, 330}, "Frame1"),
    casella(5, {3345, 1830, 5400, 330}, "Unita' e percorso del file"),
    ui::etichetta("Nome del file telematico", {150, 2250, 3105, 330}, "Frame1"),
    casella(6, {3345, 2250, 5400, 330}, "Nome del file"),
    ui::etichetta("N.totale dipendenti", {150, 2670, 3105, 330}, "Frame1"),
    {.genere = TipoControllo::casella, .indice = 13, .posto = {3345, 2670, 750, 330}, .cornice = "Frame1"},
    {.genere = TipoControllo::cornice,
     .nome = "Frame2",
     .posto = {150, 3090, 10170, 2100},
     .fondo = 0xFFEBE1BE,
     .cornice = "Frame1"},
    ui::etichetta("Cod.fiscale Intermediario", {150, 150, 2265, 300}, "Frame2"),
    casella(7, {2505, 150, 4035, 300}, "Codice fiscale Intermediario", 0, "Frame2"),
    ui::etichetta("Tipo Impegno", {150, 540, 2265, 285}, "Frame2"),
    casella(8, {2505, 540, 405, 285}, "1=Dichiarazione predisposta dal Sostituto, 2=Da chi effettua l'invio", 1,
            "Frame2"),
    ui::etichetta("Data Impegno", {150, 915, 2265, 285}, "Frame2"),
    casella(9, {2505, 915, 1215, 285}, "Data dell'Impegno formato : ggmmaaaa", 8, "Frame2"),
    ui::etichetta("N.Cellulare Intermediario", {150, 1290, 2265, 285}, "Frame2"),
    casella(10, {2505, 1290, 4035, 285}, "Cellulare", 60, "Frame2"),
    ui::etichetta("Email Intermediario", {150, 1665, 2265, 285}, "Frame2"),
    // disabled, so it cannot be scrolled: room for the whole address
    {.genere = TipoControllo::casella,
     .indice = 11,
     .posto = {2505, 1665, 0, 285},
     .caratteri = 45,
     .limite = 60,
     .aiuto = "Indirizzo email",
     .cornice = "Frame2"},

    // the disclaimer
    {.genere = TipoControllo::cornice, .nome = "Frame3", .posto = {165, 7725, 10470, 1320}},
    {.genere = TipoControllo::etichetta,
     .testo = "Il programma e' un ausilio al lavoro dell'utente: l'autore non risponde di sanzioni dovute a dati "
              "elaborati non corrispondenti ai fatti reali.",
     .posto = {150, 150, 10170, 420},
     .cornice = "Frame3",
     .opzioni = ui::aCapo},
    {.genere = TipoControllo::etichetta,
     .testo = "L'uso del programma implica l'accettazione di queste condizioni.",
     .posto = {150, 660, 10170, 210},
     .cornice = "Frame3",
     .opzioni = ui::aCapo},
    {.genere = TipoControllo::etichetta,
     .testo = "Certificazione Unica 2020 - programma di uso libero",
     .posto = {150, 960, 10170, 210},
     .cornice = "Frame3",
     .opzioni = ui::aCapo},
    {.genere = TipoControllo::barra, .posto = {165, 9135, 10470, 285}},
};

// the window has no keys of its own, but a box entered has its text
// selected: typing replaces the stored blanks that fill a short box
constexpr ui::Maschera kMaschera{.nome = "createl",
                                 .larghezza = 10800,
                                 .altezza = 9585,
                                 .controlli = kControlli,
                                 .primo = "Tx(0)",
                                 .navigazione = {.seleziona = true},
                                 .bordoFisso = false};

}  // namespace

// The order matters: costruisci creates the controls that the lookups then find, and caricamento
// comes last because it uses combo_ and riquadro_.
Createl::Createl(QWidget* parent) : Finestra(parent, "Creazione Telematico CU", kMaschera.nome) {
  costruisci(kMaschera);
  new LimiteDigitazione(Tx(13), 3);
  // Written once, here: caricamento does not refresh the year.
  controllo<QLabel>("anno")->setText(ui::qt(basew().anno.empty() ? "2019" : basew().anno));
  combo_ = controllo<QComboBox>("Combo1");
  riquadro_ = controllo<QFrame>("Frame1");
  // The activated signal comes only from a choice by the user, so the refilling of the list in
  // caricamento does not call sceltaFornitura.
  connect(combo_, &QComboBox::activated, this, &Createl::sceltaFornitura);
  collega("Command2", [this] { elabora(); });
  caricamento();
}

// Boxes 2 to 4 are the two protocols and the employee's record number, which single out one
// certificate.
void Createl::abilitaProtocolli(bool abilitati) {
  for (int i = 2; i <= 4; ++i) Tx(i)->setEnabled(abilitati);
}

// Runs at opening and again after each completed build, so it resets every flag and box before
// filling. The frame is hidden while its boxes change and shown again at the end.
void Createl::caricamento() {
  riquadro_->hide();
  singola_ = false;
  conreport_ = true;
  auto& bw = basew();
  archives::leggidisco();
  bw.impostaEstensione();
  archives::leggicodcu();

  // These intermediary boxes are filled from the set and not typed into; elabora still reads their
  // texts.
  for (int i : {7, 10, 11}) Tx(i)->setEnabled(false);
  // Without the clear, a second run would leave eight entries in the list instead of four.
  combo_->clear();
  for (const char* voce : kVoci) combo_->addItem(voce);
  combo_->setCurrentIndex(0);
  abilitaProtocolli(false);
  // When no title record can be read, most boxes are not written again below; clearing them keeps
  // the data of an earlier set from showing under this one.
  for (int i = 0; i <= 13; ++i) Tx(i)->clear();
  ui::imposta(Tx(1), "N");

  // a set whose archive is gone is not opened: that would create it empty
  records::Canale fcu = archives::archivio(records::canali::kTelematico.sostituto, "FCU");
  // Stays empty when the archive is missing, does not open or cannot be read; the window then
  // opens with the defaults only.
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
    if (f["tipocomunicazione"] == "1")
      ui::imposta(Tx(1), "A");
    else if (f["tipocomunicazione"] == "2")
      ui::imposta(Tx(1), "S");
  }
  // Read back from the box, which by now holds N, A or S: a tipocomunicazione of "2" has put S
  // there, so the protocol boxes open, empty, for the user to fill.
  const std::string fornitura = ui::testo(Tx(1));
  abilitaProtocolli(fornitura == "A" || fornitura == "S");

  ui::imposta(Tx(6), "TCU" + bw.codcu);
  Messaggio(kTipologia);
  ui::imposta(Tx(5), archives::cartellaTelematico());
  riquadro_->show();
}

void Createl::sceltaFornitura(int voce) {
  auto& bw = basew();
  bw.testostato = kTipologia;
  Messaggio(bw.testostato);
  // An index outside the table, such as the -1 Qt uses for no entry, changes nothing but the
  // message.
  if (voce < 0 || voce >= static_cast<int>(std::size(kVoci))) return;
  const char lettera = kVoci[voce][0];
  // each choice sets the whole state of the supply
  singola_ = lettera == 'T';
  // A single supply is shown as N, like an ordinary one; singola_ alone tells the two apart when
  // elabora passes them on.
  ui::imposta(Tx(1), lettera == 'T' ? "N" : std::string(1, lettera));
  const bool protocolli = lettera != 'N';
  // Going back to N empties the boxes, since elabora would read a protocol left there even from a
  // disabled box. Moving between A, S and T keeps what was typed.
  if (!protocolli)
    for (int i = 2; i <= 4; ++i) Tx(i)->clear();
  abilitaProtocolli(protocolli);
}

// The build receives copies of the texts, taken before it starts, together with the two flags.
void Createl::elabora() {
  Caselle tx;
  for (int i = 0; i < kCaselle; ++i) tx[i] = ui::testo(Tx(i));
  Esito esito;
  {
    // The inner block ends the life of this object right after the build, before caricamento
    // refills the window.
    const ui::CursoreAttesa attesa;
    esito = costruzione_.scriviFornitura(tx, singola_, conreport_);
  }
  // a completed build leaves the window as freshly opened
  if (esito == Esito::completata) caricamento();
}

}  // namespace telematic
