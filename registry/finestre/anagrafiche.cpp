/*
 * Describes the four registry pages as constant tables and hands each table to the common base
 * class, PaginaAnagrafica. For each page the boxes, buttons and number displays are joined into
 * one control list, which its Pagina names together with the tab order, the save order and the
 * functions that load and build the record. Pages 1 and 2 work on the "DCU" record, pages 3 and 4
 * on the "ACU" one, and each names its partner in .altra. The lists refer to controls by box
 * number or by name, so a renumbered box must change in all of its page's lists. Only the third
 * page adds behaviour of its own, when the code box is left.
 */
#include "registry/finestre/anagrafiche.h"

#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "records/basew.h"

namespace registry {

namespace {

using S = QStyle;

// --- anagrafica1: the employee's identity, birth, payroll links, pension and domicile ---

constexpr ui::Controllo kCaselle1[] = {
    casella(1, "Codice Fiscale", 1920, 360, 2160, "A1", " Digitare 0 se mancante o errato"),
    casella(2, "Cognome", 6120, 360, 2160, "A2", " Cognome del dipendente (24 caratteri)"),
    casella(3, "Nome", 9720, 360, 2160, "A3", " Nome del dipendente (24 caratteri)"),
    casella(4, "Sesso", 1920, 1080, 2160, "A4", " M = Maschile     F = Femminile"),
    casella(5, "Data di nascita", 6120, 1080, 2160, "A5",
            " Data di nascita nel formato ggmmaaaa o digitare otto zeri se mancante", 8),
    casella(6, "Comune di nascita", 9720, 1080, 2160, "A6", " Comune o Stato Estero di nascita"),
    casella(7, "Prov.", 14280, 1080, 480, "A7", " Provincia di nascita"),
    casella(8, "Archivio paghe", 1920, 1800, 2160, "A51", " Codice ditta paghe "),
    casella(9, "Record dipendente", 6120, 1800, 2160, "A50", " Record archivio del dipendente"),
    casella(10, "Domicilio fiscale", 9720, 1800, 2160, "A11", " Inserire il Comune"),
    casella(11, "Prov.", 14280, 1800, 480, "A12", " Inserire la Provincia"),
    casella(12, "Previdenza complementare", 1920, 2640, 2160, "A176", " Codice Previdenza complementare "),
    casella(13, "Data iscrizione al fondo", 6120, 2640, 2160, "A180",
            " Data iscrizione Fondo di Previdenza complementare   ggmmaaaa"),
    casella(14, "Categorie Particolari", 12120, 2640, 360, "A8", " Codice Categorie particolari "),
    casella(15, "Eventi Eccezionali", 14280, 2640, 480, "A9", " Codice Eventi eccezionali "),
    casella(16, "Esclusione", 9720, 2640, 360, "A10", " Causa di esclusione dalla precompilata"),
    casella(17, "Comune domicilio fiscale al 01 Gennaio 2019", 6000, 3720, 4080, "A11", " Inserire il Comune"),
    casella(18, "Comune domicilio fiscale al 01 Gennaio 2020", 6000, 4440, 4080, "A14", " Inserire il Comune"),
    casella(19, "Prov.", 11880, 3720, 600, "A12", " Inserire la Provincia"),
    casella(20, "Codice comune", 13920, 3720, 840, "A13", " Codice Comune "),
    casella(21, "Prov.", 11880, 4440, 600, "A15", " Inserire la Provincia"),
    casella(22, "Codice comune", 13920, 4440, 840, "A16", " Codice Comune "),
};
// boxes 17 and 19 come after 10 and 11, so they decide A11 and A12
constexpr int kSalva1[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 14, 15, 17, 19, 20, 18, 21, 22};
// A box number, as in kSalva1, not a field label: box 12 is the one showing A176. The other three
// pages leave this list empty.
constexpr int kConservate1[] = {12};
// The same 22 boxes as kSalva1 but in plain numeric order; here the order does not decide which of
// two boxes sharing a field wins.
constexpr int kInvio1[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
// Names all 22 boxes, the ten buttons and the two number displays once; the "Rk" label and the
// status bar are not in it. The names are matched as text, so they must be spelled as in the
// control tables. It starts with the box that .primo names.
constexpr std::string_view kTab1[] = {
    "Tx(1)",  "Tx(2)",  "Tx(3)",    "recop",    "recos",    "esci",     "avanti",   "conferma", "Tx(4)",
    "Tx(5)",  "Tx(6)",  "Tx(7)",    "Tx(8)",    "Tx(9)",    "Tx(10)",   "Tx(11)",   "Tx(12)",   "Tx(13)",
    "Tx(14)", "Tx(15)", "Tx(16)",   "Tx(17)",   "Tx(18)",   "Tx(19)",   "Tx(20)",   "Tx(21)",   "Tx(22)",
    "record", "ureco",  "indietro", "Command1", "Command4", "Command2", "Command3",
};

// the top row's record buttons and the bottom row of a first page
#define RECORD_BUTTONS                                                          \
  comando("recop", 12120, 360, 495, 375, "Record precedente", S::SP_ArrowLeft), \
      comando("recos", 12720, 360, 495, 375, "Record successivo", S::SP_ArrowRight)
// Expands to a bare list of array elements without a final comma, so the place that uses it
// supplies the comma. Only the vertical position varies: 5520 on the first page and 4200 on the
// third. The names must stay as they are in kTab1 and kTab3.
#define BOTTOM_BUTTONS(top)                                                                                      \
  comando("indietro", 11880, top, 495, 495, "Pagina 1", S::SP_ArrowBack, true),                                  \
      comando("conferma", 12480, top, 480, 495, "Memorizza il record modificato", S::SP_DialogSaveButton, true), \
      comando("esci", 13080, top, 495, 495, "Esci", S::SP_DialogCloseButton, true),                              \
      comando("Command1", 13680, top, 490, 500, "", S::SP_TrashIcon, true),                                      \
      comando("avanti", 14280, top, 495, 495, "Pagina 2", S::SP_ArrowForward, true)

constexpr ui::Controllo kComandi1[] = {
    RECORD_BUTTONS,
    cerca("Command4", 12120, 1080, 495, "Pagina avanti"),
    cerca("Command2", 10320, 3720, 495, "Pagina avanti"),
    cerca("Command3", 10320, 4440, 495, "Pagina avanti"),
    BOTTOM_BUTTONS(5520),
};
// Each row ties a search button to box numbers of this page. In the second row 17 is the 2019
// comune box, 19 its province and 20 its code; the third does the same with 18, 21 and 22. The
// birth row has 0 in the last two places, so the birth province, box 7, is not named.
constexpr RicercaComune kRicerche1[] = {
    {"Command4", 6, 6, 0, 0},
    {"Command2", 17, 17, 19, 20},
    {"Command3", 18, 18, 21, 22},
};
// The status bar is given the page's own width and height, 15000 and 6555, the same figures as
// .larghezza and .altezza below; change them together.
constexpr ui::Controllo kNumeri1[] = {numero("record", 13800), numero("ureco", 14280),
                                      ui::etichetta("Rk", {13320, 360, 0, 390}), ui::barraStato(15000, 6555)};
// Boxes first, then buttons, then the displays. A box added to kCaselle1 arrives here by itself,
// but kTab1, kSalva1, kInvio1 and .ultimo still have to be extended by hand.
constexpr auto kControlli1 = ui::unisci(kCaselle1, kComandi1, kNumeri1);

// The employee record's fields lie in both field arrays, so the image is built from campicu and
// campicu2. The lambda reads basew() when it is called, not when this table is made, and so sees
// the values of that moment. Loading and rereading use different functions here, caricacu and
// caricacuEsatto, while the payee pages use one for both. The first pages supply a function for
// .vuoto and the second pages pass nullptr.
constexpr Pagina kAnagrafica1{
    .maschera = {.nome = "anagrafica1",
                 .larghezza = 15000,
                 .altezza = 6555,
                 .controlli = kControlli1,
                 .tab = kTab1,
                 .primo = "Tx(1)",
                 .navigazione = {.primo = 1, .ultimo = 22, .taglia = true, .esc = true},
                 .aspetto = ui::Aspetto::pagina,
                 .sfondo = ui::Sfondo::pagina,
                 .centrata = true},
    .titolo = "quelba2020 - Anagrafica dipendente - pagina 1 Ditta ",
    .archivio = "DCU",
    .prima = true,
    .massimo = Massimo::dipendenti,
    .layout = archives::cudipLayout,
    .carica = archives::caricacu,
    .rileggi = archives::caricacuEsatto,
    .immagine = [] { return archives::immagineCu(records::basew().campicu, records::basew().campicu2); },
    .vuoto = archives::recordVuotoCu,
    .maiuscole = false,
    .salva = kSalva1,
    .conservate = kConservate1,
    .ricerche = kRicerche1,
    .stato = nullptr,
    .invio = kInvio1,
    .f9 = true,
    .senzaEsc = 0,
    .altra = ui::NomeFinestra::anagrafica2,
};

// --- the second pages: foreign residence ---

constexpr const char* kAiuto17 = " Digitare il codice di identificazione fiscale estero";
// Tells the user to click the lens, which is the Command2 button beside box 18 on both second
// pages.
constexpr const char* kAiuto18 = " Paese estero - clicca la lente per selezionare";
// Shared, like the two texts above, by box 21 of pages 2 and 4; a change of wording shows on both.
constexpr const char* kAiuto21 = " Indicare il codice corrispondente dello stato estero";

// Box numbers belong to a page: 17 is A17 here but A11 on the first page. The accented letters are
// single Windows-1252 bytes written as hex escapes. An escape takes in every hex digit that
// follows, so the space after B0 is needed: without it the "c" of "civico" would become part of
// the number.
constexpr ui::Controllo kCaselle2[] = {
    casella(17, "Codice Fiscale estero", 2160, 360, 2160, "A17", kAiuto17),
    casella(18, "Localit\xE0 di residenza estera", 7560, 360, 2640, "A18", kAiuto18),
    casella(19, "Via e n\xB0 civico", 2160, 1080, 2160, "A19", " Indirizzo"),
    casella(20, "Non residenti Videvuded", 11760, 1080, 480, "A20", " Barrare con X nei casi previsti"),
    casella(21, "Codice Stato estero", 7560, 1080, 840, "A21", kAiuto21),
};
// Also used as .invio of this page, so a change of order here alters both. No field appears in two
// boxes, so the order does not decide any value.
constexpr int kSalva2[] = {17, 18, 19, 20, 21};
// Starts at the street, box 19, as .primo does, and puts the search button just before box 18,
// whose text it serves.
constexpr std::string_view kTab2[] = {"Tx(19)", "Tx(17)",   "Command2", "Tx(18)",   "Tx(21)",
                                      "Tx(20)", "indietro", "esci",     "conferma", "record"};

// The search button stays at height 360, level with box 18, and only the other three buttons move
// with top. Box 18 starts at 7560 and is 2640 wide, so it ends at 10200 and the button at 10320
// leaves a gap of 120. There are no record buttons and no "avanti" on these pages.
#define SECOND_PAGE_BUTTONS(top)                                                                                 \
  cerca("Command2", 10320, 360, 375, "Cerca"),                                                                   \
      comando("indietro", 10560, top, 495, 495, "Pagina 1", S::SP_ArrowBack, true),                              \
      comando("conferma", 11160, top, 495, 495, "Memorizza il record modificato", S::SP_DialogSaveButton, true), \
      comando("esci", 11760, top, 495, 495, "Esci", S::SP_DialogCloseButton, true)

// With the buttons 495 high, 2160 puts their lower edge at 2655, inside the page height of 3165.
constexpr ui::Controllo kComandi2[] = {SECOND_PAGE_BUTTONS(2160)};
// Only the current record's number is shown, without the "ureco" display of the first pages. The
// bar repeats this page's size, 12330 by 3165.
constexpr ui::Controllo kNumeri2[] = {numero("record", 11760), ui::etichetta("Record", {10800, 360, 0, 390}),
                                      ui::barraStato(12330, 3165)};
constexpr auto kControlli2 = ui::unisci(kCaselle2, kComandi2, kNumeri2);

// Works on the same record as the first page, with the same layout and loaders, but builds its
// image with immagineCu2 instead of immagineCu. Command2 is named in .stato, and .ricerche is
// empty: the lens here looks for a foreign state, not a comune. The navigation range runs from 1
// to 21 although the boxes begin at 17; its upper end must cover the highest box number.
constexpr Pagina kAnagrafica2{
    .maschera = {.nome = "anagrafica2",
                 .larghezza = 12330,
                 .altezza = 3165,
                 .controlli = kControlli2,
                 .tab = kTab2,
                 .primo = "Tx(19)",
                 .navigazione = {.primo = 1, .ultimo = 21, .taglia = true, .esc = true},
                 .aspetto = ui::Aspetto::pagina,
                 .sfondo = ui::Sfondo::pagina,
                 .centrata = true},
    .titolo = "Anagrafica dipendente pagina 2  Ditta ",
    .archivio = "DCU",
    .prima = false,
    .massimo = Massimo::dipendenti,
    .layout = archives::cudipLayout,
    .carica = archives::caricacu,
    .rileggi = archives::caricacuEsatto,
    .immagine = [] { return archives::immagineCu2(records::basew().campicu, records::basew().campicu2); },
    .vuoto = nullptr,
    .maiuscole = true,
    .salva = kSalva2,
    .conservate = {},
    .ricerche = {},
    .stato = "Command2",
    .invio = kSalva2,
    .f9 = false,
    .senzaEsc = 0,
    .altra = ui::NomeFinestra::anagrafica1,
};

// --- anagrafica3: the payee's kind, code, identity, birth and domicile ---

constexpr const char* kCerca = " Inserire i caratteri iniziali del Comune e premere il tasto ricerca";

// On this page the box number and the field label are the same figure throughout, unlike on the
// first page. The numbers have gaps: 17, 18, 19 and 21 are on the fourth page, which edits the
// same record. The kind, box 20, stands first because it decides how the code in box 1 is checked.
constexpr ui::Controllo kCaselle3[] = {
    casella(20, "Tipo soggetto", 1920, 360, 480, "20", " 0=persona fisica   1=persona giuridica"),
    casella(1, "Codice Fiscale", 4080, 360, 2160, "1", " Digitare 0 se mancante o errato"),
    casella(2, "Cognome", 7920, 360, 3960, "2", " Cognome "),
    casella(3, "Nome", 1920, 1080, 2400, "3", " Nome"),
    casella(4, "Sesso", 5760, 1080, 480, "4", " M = Maschile     F = Femminile"),
    casella(5, "Data di nascita", 7920, 1080, 1200, "5",
            " Data di nascita nel formato ggmmaaaa o digitare otto zeri se mancante", 8),
    casella(6, "Comune di nascita", 10680, 1080, 2160, "6",
            " Comune o Stato Estero di nascita - Inserire i caratteri iniziali e premere il tasto ricerca"),
    casella(7, "Prov.", 14280, 1080, 480, "7", " Provincia di nascita"),
    casella(27, "Record percettore", 1920, 1800, 480, "27", " Record archivio zanfir"),
    casella(11, "Comune domicilio fiscale al 01 Gennaio 2019", 6000, 2520, 4080, "11", kCerca),
    casella(12, "Prov.", 11880, 2520, 600, "12", " Inserire la Provincia"),
    casella(13, "Codice comune", 13920, 2520, 840, "13", " Codice Comune "),
    casella(14, "Comune domicilio fiscale al 01 Gennaio 2020", 6000, 3240, 4080, "14", kCerca),
    casella(15, "Prov.", 11880, 3240, 600, "15", " Inserire la Provincia"),
    casella(16, "Codice comune", 13920, 3240, 840, "16", " Codice Comune "),
};
// All 15 boxes of the page, each with a field of its own, so no later box overwrites an earlier
// one as 17 and 19 do on the first page.
constexpr int kSalva3[] = {1, 2, 3, 4, 5, 6, 7, 27, 20, 11, 12, 13, 14, 15, 16};
// Starts at the kind, box 20, so that it is reached before the code. The two comune boxes, 11 and
// 14, follow each other ahead of their provinces and codes.
constexpr std::string_view kTab3[] = {
    "Tx(20)", "Tx(1)",  "Tx(2)",  "Tx(3)", "recop",    "recos",    "esci",     "avanti",   "conferma",
    "Tx(4)",  "Tx(5)",  "Tx(6)",  "Tx(7)", "Tx(27)",   "Tx(11)",   "Tx(14)",   "Tx(12)",   "Tx(13)",
    "Tx(15)", "Tx(16)", "record", "ureco", "indietro", "Command1", "Command4", "Command2", "Command3",
};
// The search buttons carry the same names as on the first page but stand elsewhere: Command2 and
// Command3 are level with boxes 11 and 14, at 2520 and 3240.
constexpr ui::Controllo kComandi3[] = {
    RECORD_BUTTONS,
    cerca("Command4", 12960, 1080, 495, "Pagina avanti"),
    cerca("Command2", 10320, 2520, 495, "Pagina avanti"),
    cerca("Command3", 10320, 3240, 495, "Pagina avanti"),
    BOTTOM_BUTTONS(4200),
};
// Same shape as kRicerche1 with this page's numbers: comune 11 goes with province 12 and code 13,
// comune 14 with 15 and 16.
constexpr RicercaComune kRicerche3[] = {
    {"Command4", 6, 6, 0, 0},
    {"Command2", 11, 11, 12, 13},
    {"Command3", 14, 14, 15, 16},
};

// Both displays sit where the first page has them; the bar's height follows this page, 5400.
constexpr ui::Controllo kNumeri3[] = {numero("record", 13800), numero("ureco", 14280),
                                      ui::etichetta("Rk", {13320, 360, 0, 390}), ui::barraStato(15000, 5400)};
constexpr auto kControlli3 = ui::unisci(kCaselle3, kComandi3, kNumeri3);

// The payee image needs campicu alone. caricaacu serves for both loading and rereading. .ultimo is
// 27 because the highest box number counts, not the number of boxes, which is 15. .senzaEsc holds
// 20, the number of the kind box, where the other pages have 0, and .invio is left empty.
constexpr Pagina kAnagrafica3{
    .maschera = {.nome = "anagrafica3",
                 .larghezza = 15000,
                 .altezza = 5400,
                 .controlli = kControlli3,
                 .tab = kTab3,
                 .primo = "Tx(20)",
                 .navigazione = {.primo = 1, .ultimo = 27, .taglia = true, .esc = true},
                 .aspetto = ui::Aspetto::pagina,
                 .sfondo = ui::Sfondo::pagina,
                 .centrata = true},
    .titolo = "quelba 2020 - Anagrafica lavoro autonomo pagina 1 Certificazione ",
    .archivio = "ACU",
    .prima = true,
    .massimo = Massimo::autonomi,
    .layout = archives::cuautLayout,
    .carica = archives::caricaacu,
    .rileggi = archives::caricaacu,
    .immagine = [] { return archives::immagineAcu(records::basew().campicu); },
    .vuoto = archives::recordVuotoAcu,
    .maiuscole = false,
    .salva = kSalva3,
    .conservate = {},
    .ricerche = kRicerche3,
    .stato = nullptr,
    .invio = {},
    .f9 = false,
    .senzaEsc = 20,
    .altra = ui::NomeFinestra::anagrafica4,
};

// --- anagrafica4: the payee's foreign residence ---

constexpr ui::Controllo kCaselle4[] = {
    casella(17, "Codice Fiscale estero", 2160, 360, 2160, "17", kAiuto17),
    casella(18, "Localit\xE0 di residenza estera", 7560, 360, 2640, "18", kAiuto18),
    casella(19, "Via e n\xB0 civico", 2160, 1080, 2160, "19", " Indirizzo"),
    casella(21, "Codice Stato estero", 7560, 1080, 840, "21", kAiuto21),
};
// No 20 here, unlike kSalva2: in this record field "20" is the payee's kind, which the third page
// edits. The list also serves as .invio.
constexpr int kSalva4[] = {17, 18, 19, 21};
// The order of kTab2 without box 20, which this page does not have.
constexpr std::string_view kTab4[] = {"Tx(19)",   "Tx(17)", "Command2", "Tx(18)", "Tx(21)",
                                      "indietro", "esci",   "conferma", "record"};
// The page is 2715 high, lower than the second one, so the row moves up to 1560 and ends at 2055.
constexpr ui::Controllo kComandi4[] = {SECOND_PAGE_BUTTONS(1560)};

constexpr ui::Controllo kNumeri4[] = {numero("record", 11760), ui::etichetta("Record", {10800, 360, 0, 390}),
                                      ui::barraStato(12330, 2715)};
constexpr auto kControlli4 = ui::unisci(kCaselle4, kComandi4, kNumeri4);

// Builds its image with the same function as the third page, whereas the two employee pages have
// one each. As on the second page, .maiuscole is true, .vuoto is nullptr and Command2 is named in
// .stato.
constexpr Pagina kAnagrafica4{
    .maschera = {.nome = "anagrafica4",
                 .larghezza = 12330,
                 .altezza = 2715,
                 .controlli = kControlli4,
                 .tab = kTab4,
                 .primo = "Tx(19)",
                 .navigazione = {.primo = 1, .ultimo = 21, .taglia = true, .esc = true},
                 .aspetto = ui::Aspetto::pagina,
                 .sfondo = ui::Sfondo::pagina,
                 .centrata = true},
    .titolo = "quelba 2020 - Anagrafica lavoro autonomo pagina 2 Certificazione ",
    .archivio = "ACU",
    .prima = false,
    .massimo = Massimo::autonomi,
    .layout = archives::cuautLayout,
    .carica = archives::caricaacu,
    .rileggi = archives::caricaacu,
    .immagine = [] { return archives::immagineAcu(records::basew().campicu); },
    .vuoto = nullptr,
    .maiuscole = true,
    .salva = kSalva4,
    .conservate = {},
    .ricerche = {},
    .stato = "Command2",
    .invio = kSalva4,
    .f9 = false,
    .senzaEsc = 0,
    .altra = ui::NomeFinestra::anagrafica3,
};

#undef RECORD_BUTTONS
#undef BOTTOM_BUTTONS
#undef SECOND_PAGE_BUTTONS

}  // namespace

// The tables are constants with static storage, so they outlive any window built on them.
Anagrafica1::Anagrafica1(QWidget* parent) : PaginaAnagrafica(parent, kAnagrafica1) {}
Anagrafica2::Anagrafica2(QWidget* parent) : PaginaAnagrafica(parent, kAnagrafica2) {}
Anagrafica3::Anagrafica3(QWidget* parent) : PaginaAnagrafica(parent, kAnagrafica3) {}
Anagrafica4::Anagrafica4(QWidget* parent) : PaginaAnagrafica(parent, kAnagrafica4) {}

// Chooses the check for box 1 by the payee's kind in box 20: a person's code goes through the
// fiscal code check, a company's through the partita IVA check. Any other kind, an empty text or
// "2" for example, runs neither and leaves the code box as it is.
void Anagrafica3::lasciaCodice() {
  // the kind as it stands, untrimmed: a slot not in use loads a single blank
  const std::string tipo = ui::testo(Tx(20));
  // Exact comparison: the single blank of an unused slot counts as a person, but an empty box or
  // two blanks do not.
  if (tipo == " " || tipo == "0") {
    controllaCodiceFiscale();
  } else if (tipo == "1") {
    const Controllo c = controllaPiva(ui::testo(Tx(1)));
    // Written back whatever the outcome: a code that passed comes back as 11 characters and 5
    // blanks, while a refused one, "0" or an empty text comes back as typed.
    ui::imposta(Tx(1), c.codice);
    // After the text is set, so the user returns to a box that already shows its final content.
    if (c.torna) tornaAlCodice();
  }
}

}  // namespace registry
