/*
 * Runs the third page of the agent record, where the user chooses who receives the CT data. A
 * constant mask describes the boxes; the base page loads the current set into the shared campicu
 * and calls back into `nome` and `mostra` to fill them. From then on the boxes hold the working
 * copy: the office-code rules read and change box texts, and a store collects those texts and
 * hands them to the base page. What the rules propose therefore reaches the record only through
 * conferma.
 */
#include "agent/finestre/quact.h"

#include "agent/sostituto.h"
#include "archives/frontespizio.h"
#include "platform/cp1252.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "ui/finestre.h"

namespace agent {

using records::basew;

namespace {

using ui::TipoControllo;

// A box with `.campo` takes its index and width from the agent layout, which is why its width is 0
// here. Controls that name a `cornice` are placed relative to that frame: both sections start
// their first row at 435 although the frames stand at 1575 and 2610.
constexpr ui::Controllo kControlli[] = {
    ui::etichetta("Cellulare D.L.", {165, 735, 1215, 330}),
    {.genere = TipoControllo::casella,
     .posto = {1470, 735, 0, 330},
     .campo = "cellsost",
     .aiuto = " Cellulare Datore di Lavoro"},
    ui::etichetta("Indirizzo email", {3225, 735, 1320, 330}),
    {.genere = TipoControllo::casella,
     .posto = {4635, 735, 0, 330},
     .campo = "emailsost",
     .aiuto = " Indirizzo Email Sostituto"},
    ui::etichetta("Tipo Scelta A/B", {165, 1155, 1365, 330}),
    {.genere = TipoControllo::casella,
     .posto = {1620, 1155, 0, 330},
     .campo = "tiposcelta",
     .aiuto = " Tiposcelta Sezione Quadro CT"},
    {.genere = TipoControllo::gruppo,
     .nome = "sezioneA",
     .testo = "Sezione A - Direttamente dal Sostituto",
     .posto = {165, 1575, 10155, 945}},
    ui::etichetta("Utente Fisconline", {180, 435, 1560, 330}, "sezioneA"),
    {.genere = TipoControllo::casella,
     .posto = {1830, 435, 0, 330},
     .campo = "fisconline",
     .aiuto = " Barrare se Utente Fisconline",
     .cornice = "sezioneA"},
    ui::etichetta("Utente Entratel", {2220, 435, 1380, 330}, "sezioneA"),
    {.genere = TipoControllo::casella,
     .posto = {3690, 435, 0, 330},
     .campo = "entratel",
     .aiuto = " Barrare se Utente Entratel",
     .cornice = "sezioneA"},
    ui::etichetta("Codice Sede  Entratel", {4080, 435, 1950, 330}, "sezioneA"),
    {.genere = TipoControllo::casella,
     .posto = {6120, 435, 0, 330},
     .campo = "sedeentratel",
     .aiuto = " Codice Sede Entratel Sostituto",
     .cornice = "sezioneA"},
    {.genere = TipoControllo::gruppo,
     .nome = "sezioneB",
     .testo = "Sezione B - Tramite Intermediario",
     .posto = {165, 2610, 10155, 1365}},
    // the intermediary page fills these: shown and stored back as they are
    ui::etichetta("Codice Fiscale Intermediario", {180, 435, 2550, 330}, "sezioneB"),
    {.genere = TipoControllo::casella,
     .posto = {2820, 435, 0, 330},
     .campo = "codfisinter",
     .aiuto = " Codice fiscale Intermediario",
     .cornice = "sezioneB",
     .opzioni = ui::soloLettura},
    ui::etichetta("Numero Cellulare Intermediario", {5070, 435, 2835, 330}, "sezioneB"),
    {.genere = TipoControllo::casella,
     .posto = {7995, 435, 0, 330},
     .campo = "cellinter",
     .aiuto = " Cellulare Intermediario",
     .cornice = "sezioneB",
     .opzioni = ui::soloLettura},
    ui::etichetta("Indirizzo Email Intermediario", {180, 855, 2580, 330}, "sezioneB"),
    {.genere = TipoControllo::casella,
     .posto = {2850, 855, 0, 330},
     .campo = "emailinter",
     .cornice = "sezioneB",
     .opzioni = ui::soloLettura},
    ui::etichetta("Codice Sede Entratel", {7440, 855, 1890, 330}, "sezioneB"),
    {.genere = TipoControllo::casella, .posto = {9420, 855, 0, 330}, .campo = "sedeinter", .cornice = "sezioneB"},
    ui::pulsanteFigura("indietro", {8160, 4065, 660, 570}, "Indietro", QStyle::SP_ArrowBack, 32),
    ui::pulsanteMemorizza({8910, 4065, 660, 570}),
    ui::pulsanteMenu({9660, 4065, 660, 570}),
    {.genere = TipoControllo::barra,
     .testo = " Quadro CT: comunicazione dell'indirizzo telematico",
     .posto = {165, 4725, 10155, 285}},
};
constexpr auto kTutti = ui::unisci(testataAgente("Pagina 3/3", 9240), kControlli);

constexpr ui::Maschera kMaschera{
    .nome = "quact",
    .larghezza = 10485,
    .altezza = 5175,
    .controlli = kTutti,
    .primo = "Tx(34)",  // the first box the page edits
    .navigazione = {.primo = 1, .ultimo = archives::kCampiFrontespizio, .taglia = true, .esc = true},
    .sfondo = ui::Sfondo::pagina,
    .centrata = true,
};

}  // namespace

// `carica` is called here and not by the base constructor because it reaches the virtual `mostra`
// and `nome`, which dispatch to this class only once the base part is built.
Quact::Quact(QWidget* parent) : PaginaAgente(parent, "Quadro CT", kMaschera) {
  // Leaving the choice box runs the stricter rule, which also blanks the other section's code.
  // Opening the page or entering the box only proposes one, so looking at a record does not empty
  // a code.
  connect(Tx(box("tiposcelta")), &ui::Casella::uscita, this, [this] { sedi(&sceltaSezione); });
  collega("conferma", [this] { salvaquact(); });
  collega("indietro", [this] { indietro(); });
  carica();
}

// Box 2 shows "Nuova Certificazione" while the agent's surname is still blank.
std::string Quact::nome() const { return nomeSostituto(basew().campicu); }

void Quact::mostra() {
  const auto& c = basew().campicu;
  // Only a warning: the page is filled and stays usable whatever the front page says.
  if (platform::upperCp1252(c[box("quadroct")]) != "X") platform::msgBox(kAvvisoQuadroct);
  for (std::string_view nome : kCampiQuadroct) mostraCampo(nome);
  // Shown again in upper case after the loop has put the stored text there. Both steps must come
  // before `sedi`, which reads the boxes and not campicu.
  ui::imposta(Tx(box("tiposcelta")), platform::upperCp1252(c[box("tiposcelta")]));
  sedi(&proponiSede);
}

// Applies a rule to the box texts and writes back only a code that changed. With choice "A",
// section A blank and section B "123", `sceltaSezione` changes both, so the boxes become "000" and
// three blanks; with A already "045", box 37 is left untouched.
void Quact::sedi(void (*regola)(const std::string&, Sedi&)) {
  Sedi s{casella("sedeentratel"), casella("sedeinter")};
  const Sedi prima = s;
  regola(casella("tiposcelta"), s);
  if (s.sostituto != prima.sostituto) ui::imposta(Tx(box("sedeentratel")), s.sostituto);
  if (s.intermediario != prima.intermediario) ui::imposta(Tx(box("sedeinter")), s.intermediario);
}

// The proposal is made first, then the base page handles the entry as for the other boxes.
void Quact::messaggi(int i) {
  if (i == box("tiposcelta")) sedi(&proponiSede);
  PaginaAgente::messaggi(i);
}

// Collects the page's ten fields, the read-only intermediary ones included, so these go back as
// shown. Only the choice and the two user flags are raised to upper case; e-mail addresses keep
// their letters.
void Quact::salvaquact() {
  Valori valori;
  for (std::string_view nome : kCampiQuadroct) {
    const std::string testo = casella(nome);
    valori.emplace_back(nome, maiuscolo(nome) ? platform::upperCp1252(testo) : testo);
  }
  memorizza(valori);
}

void Quact::indietro() {
  // Fetched before `close()`, so that nothing of this page is needed once it has been closed.
  // Texts not yet confirmed are not stored on this path.
  QWidget* principale = parentWidget();
  close();
  ui::mostraFinestra(ui::NomeFinestra::inter, principale);
}

}  // namespace agent
