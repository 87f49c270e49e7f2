/*
 * Shows and stores the intermediary part of the agent record, on top of the loading and storing
 * that PaginaAgente provides. The base loads the current set into campicu and calls mostra, which
 * copies the fields into the boxes. The pick lists and the date button change boxes alone, and
 * salvainter gathers the boxes by field name and hands them to memorizza. Moving to another page
 * closes this one first and stores nothing.
 */
#include "agent/finestre/inter.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "agent/intermediario.h"
#include "agent/sostituto.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "records/basew.h"
#include "records/text.h"
#include "ui/finestre.h"

namespace agent {

using records::basew;

namespace {

using ui::TipoControllo;

// Boxes given a campo take their number from the layout. Boxes 0 and 7 have fixed numbers and show
// text derived from a code, so Tx(7) on this page is not field 7 of the record.
constexpr ui::Controllo kControlli[] = {
    ui::etichetta("Codice Intermediario", {165, 735, 1890, 360}),
    {.genere = TipoControllo::casella, .posto = {2145, 750, 0, 330}, .campo = "codinter"},
    ui::pulsanteFigura("Command3", {2655, 735, 420, 360}, "Cerca Intermediario", QStyle::SP_ArrowRight),
    {.genere = TipoControllo::casella,
     .indice = 0,
     .posto = {3165, 750, 0, 330},
     .caratteri = 44,
     .aiuto = " Denominazione Intermediario",
     .opzioni = ui::soloLettura},  // shown, not stored
    ui::etichetta("Tipo Fornitore", {165, 1185, 1245, 330}),
    {.genere = TipoControllo::casella, .posto = {1500, 1185, 0, 330}, .campo = "tipoforn"},
    ui::etichetta("Codice fiscale intermediario", {2010, 1185, 2520, 330}),
    {.genere = TipoControllo::casella,
     .posto = {4620, 1185, 0, 330},
     .campo = "codfisinter",
     .aiuto = " Codice fiscale Intermediario"},
    ui::etichetta("Cellulare Intermediario", {165, 1605, 2070, 330}),
    {.genere = TipoControllo::casella, .posto = {2325, 1605, 0, 330}, .campo = "cellinter"},
    ui::etichetta("Email Intermediario", {4080, 1605, 1770, 330}),
    {.genere = TipoControllo::casella, .posto = {5940, 1605, 0, 330}, .campo = "emailinter"},
    {.genere = TipoControllo::gruppo,
     .nome = "impegno",
     .testo = "Impegno alla trasmissione telematica",
     .posto = {165, 2025, 10275, 1425}},
    ui::etichetta("Predisposta da", {180, 435, 1335, 360}, "impegno"),
    {.genere = TipoControllo::casella,
     .posto = {1605, 450, 0, 330},
     .campo = "tipoimpegno",
     .aiuto = " Tipo impegno",
     .cornice = "impegno"},
    ui::pulsanteFigura("Command4", {1995, 435, 420, 360}, "Seleziona", QStyle::SP_ArrowRight, 16, "impegno"),
    {.genere = TipoControllo::casella,
     .indice = 7,
     .posto = {2505, 450, 0, 330},
     .caratteri = 44,
     .cornice = "impegno",
     .opzioni = ui::soloLettura},  // the commitment's description: shown, not stored
    ui::etichetta("Data impegno", {180, 885, 1275, 360}, "impegno"),
    {.genere = TipoControllo::casella,
     .posto = {1545, 900, 0, 330},
     .campo = "dataimpegno",
     .aiuto = " Data impegno  ggmmaaaa - Premiil pulsante per la data odierna",
     .cornice = "impegno"},
    ui::pulsanteFigura("Command5", {2805, 885, 420, 360}, "Pagina avanti", QStyle::SP_FileDialogDetailedView, 16,
                       "impegno"),
    ui::etichetta("Firma", {3315, 885, 510, 360}, "impegno"),
    {.genere = TipoControllo::casella,
     .posto = {3915, 900, 0, 330},
     .campo = "firmainter",
     .aiuto = " X = Firma presente",
     .cornice = "impegno"},
    ui::pulsanteFigura("indietro", {8280, 3540, 660, 570}, "Indietro", QStyle::SP_ArrowBack, 32),
    ui::pulsanteMemorizza({9030, 3540, 660, 570}),
    ui::pulsanteFigura("avanti", {9780, 3540, 660, 570}, "Pagina avanti", QStyle::SP_ArrowForward, 32),
    {.genere = TipoControllo::barra,
     .testo = " Dati dell'intermediario e impegno alla trasmissione",
     .posto = {165, 4200, 10275, 285}},
};
constexpr auto kTutti = ui::unisci(testataAgente("Pagina 2/3", 9360), kControlli);

constexpr ui::Maschera kMaschera{.nome = "inter",
                                 .larghezza = 10605,
                                 .altezza = 4650,
                                 .controlli = kTutti,
                                 .primo = "Tx(18)",  // the first box the page edits
                                 .sfondo = ui::Sfondo::pagina,
                                 .centrata = true};

}  // namespace

// carica is called here and not in the base constructor: it calls the virtual mostra, and while
// PaginaAgente is still being constructed the override in Inter would not be reached. Command1 is
// connected by the base.
Inter::Inter(QWidget* parent) : PaginaAgente(parent, "Dati dell'Intermediario", kMaschera) {
  collega("Command3", [this] { sceltasoggetto(); });
  collega("Command4", [this] { sceltaImpegno(); });
  collega("Command5", [this] { oggi(); });
  collega("conferma", [this] { salvainter(); });
  collega("avanti", [this] { avanti(); });
  collega("indietro", [this] { indietro(); });
  carica();
}

// Runs from carica once the record is in campicu. The order matters: the X goes into campicu
// before the fields are copied to the boxes, and the two descriptions are worked out from the
// codes the boxes hold by then.
void Inter::mostra() {
  auto& bw = basew();
  records::store(campo("firmainter"), "X", bw.campicu);  // the signature is always proposed
  for (std::string_view nome : kCampiIntermediario) mostraCampo(nome);
  ui::imposta(Tx(0), nomeIntermediario(casella("codinter")));
  ui::imposta(Tx(7), descrizioneImpegno(casella("tipoimpegno")));
}

// Leaves the page as it is when no line is picked or intermediario finds nothing for it. The
// values go into the boxes and reach the record through salvainter.
void Inter::sceltasoggetto() {
  elencoSoggetti();
  const std::optional<archives::Scelta> scelta = archives::mostraScrol();
  if (!scelta) return;
  const std::optional<Intermediario> scelto = intermediario(scelta->riga);
  if (!scelto) return;
  ui::imposta(Tx(box("codinter")), scelto->codinter);
  ui::imposta(Tx(0), scelto->nome);
  ui::imposta(Tx(box("codfisinter")), scelto->codfisinter);
  ui::imposta(Tx(box("tipoforn")), scelto->tipoforn);
  ui::imposta(Tx(box("cellinter")), scelto->cellinter);
  ui::imposta(Tx(box("emailinter")), scelto->emailinter);
}

void Inter::sceltaImpegno() {
  elencoImpegni();
  const std::optional<archives::Scelta> scelta = archives::mostraScrol();
  if (!scelta) return;
  // Column 1 is the code, and up to 50 characters from column 5 are the words: a line "1 = Abc"
  // would give 1 and Abc.
  ui::imposta(Tx(box("tipoimpegno")), records::mid(scelta->riga, 1, 1));
  ui::imposta(Tx(7), records::mid(scelta->riga, 5, 50));
}

void Inter::oggi() { ui::imposta(Tx(box("dataimpegno")), dataOdierna()); }

// With no set loaded memorizza returns false and nothing is stored.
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
  // A QPointer turns null if the parent is destroyed before the timer fires, where a plain pointer
  // would dangle.
  QPointer<QWidget> principale = parentWidget();
  close();
  // the first page opens modally once this page is gone
  QTimer::singleShot(0, qApp, [principale, conPadre = principale != nullptr] {
    // conPadre tells a page that had no parent, where the first page still opens, from one whose
    // parent has since been destroyed, where nothing opens. The timer is tied to qApp and not to
    // this page, so it fires even if closing deletes the page.
    if (conPadre && !principale) return;
    ui::apriFinestra(ui::NomeFinestra::bascu, principale);
  });
}

}  // namespace agent
