#pragma once
// A window as data: each control with its kind, name, place and texts, in
// the order of Tab; the framework builds the window from it (Finestra::
// costruisci). Places are in twips from the top-left corner of the client
// area, or of the frame a control stands in. Texts are Windows-1252, as the
// rest of the program keeps them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include <QStyle>

#include "ui/sfondo.h"

namespace ui {

enum class TipoControllo : unsigned char {
  casella,    // a box of the array Tx ("Tx(i)" unless named otherwise)
  riga,       // a one-line box outside the array
  etichetta,  // a label
  pulsante,   // a button, with a caption or a picture
  elenco,     // a drop-down list; its lines in `testo`, one per line
  lista,      // a list; its lines in `testo`
  spunta,     // a check box of the array Check
  cornice,    // a frame
  gruppo,     // a frame with its title in `testo`
  figura,     // a picture
  barra,      // the status bar StatusBar1; `testo` is the message it opens with
};

// The pictures the program draws itself, at the size of their control.
enum class Disegno : unsigned char {
  nessuno,
  stampante,   // the print buttons
  lente,       // the municipality and state searches
  sigilloCu,   // a round seal with "CU"
  insegnaCu,   // a banner with "CU 2020"
  emblemaCu,   // a seal with a sheet and "CU"
  cifre770,    // the digits 770
  modello770,  // "Modello 770" in a frame
};

// What a button does without a handler of the window's own.
enum class Comando : unsigned char {
  nessuno,
  chiudi,    // closes the window
  indietro,  // closes the window and brings the one behind it forward
};

enum Opzione : unsigned {
  soloLettura = 1u << 0,
  disattivo = 1u << 1,
  nascosto = 1u << 2,
  aCapo = 1u << 3,           // a label that breaks its text into lines
  soloClic = 1u << 4,        // takes the focus from a click only
  senzaScrittura = 1u << 5,  // a drop-down list whose line shows the choice but takes no typing
  spuntato = 1u << 6,
  inPannello = 1u << 7,  // a button on the rounded panel of the bottom row
  riquadro = 1u << 8,    // a frame drawn as a plain box (else the style's panel)
};

struct Posto {
  int x = 0, y = 0, larghezza = 0, altezza = 0;
};

// A control's letters; what is not given is the window's.
struct Carattere {
  const char* famiglia = nullptr;
  double punti = 0;
  bool grassetto = false;
  unsigned colore = 0;  // 0xAARRGGBB; 0: the style's
};

struct Controllo {
  TipoControllo genere{};
  const char* nome = "";
  int indice = -1;                // the index in Tx or Check
  const char* testo = "";         // a caption, a label, a title, lines; on a box: its label, beside it
  Posto posto{};                  // a label of width 0 is as wide as its text
  int caratteri = 0;              // a box as wide as so many letters, by the one width rule
  int limite = 0;                 // the most characters a box takes (0: any)
  std::string_view campo{};       // the record field a box shows, by its layout name
  const char* aiuto = nullptr;    // the status-bar help of a box
  const char* suggerimento = "";  // tooltip
  QStyle::StandardPixmap icona = QStyle::SP_CustomBase;
  Disegno disegno = Disegno::nessuno;
  int lato = 0;  // a picture's side in pixels; 0: the button's less 8
  Carattere carattere{};
  unsigned fondo = 0;        // a frame's fill, 0xAARRGGBB; 0: none
  int gruppoCaratteri = 0;   // labels of one group shrink together until each fits
  const char* cornice = "";  // the frame the control stands in
  Comando comando = Comando::nessuno;
  unsigned opzioni = 0;
};

// Which keys a window handles in its boxes.
struct Navigazione {
  int primo = 1;           // first box reached by Enter and Up
  int ultimo = 0;          // last box (n)
  bool taglia = false;     // trim and select a box that takes the focus
  bool invio = false;      // Enter to the next box, from the last to the first
  bool su = false;         // Up to the previous box, not before the first
  bool esc = false;        // Esc closes every file, then the window
  bool seleziona = false;  // select (untrimmed) the text of a box that takes the focus
};

// The look of a window's boxes and labels.
enum class Aspetto : unsigned char {
  normale,  // the style's
  pagina,   // the data pages: Consolas boxes in dark grey, small dark-blue labels
};

struct Maschera {
  const char* nome;
  int larghezza, altezza;  // the client area
  std::span<const Controllo> controlli;
  std::span<const std::string_view> tab{};  // Tab order, when not the table's
  std::string_view primo{};                 // the control that has the focus at the opening
  Navigazione navigazione{};
  Aspetto aspetto = Aspetto::normale;
  Sfondo sfondo = Sfondo::nessuno;
  Carattere carattere{};   // the window's letters
  bool centrata = false;   // in the middle of the screen
  bool bordoFisso = true;  // a fixed border without minimise or maximise button
};

// One table of controls from several (arrays of either kind), in their order.
template <typename... Parti>
constexpr auto unisci(const Parti&... parti) {
  constexpr std::size_t kTutti = (std::size(Parti{}) + ...);
  std::array<Controllo, kTutti> tutti{};
  auto dove = tutti.begin();
  ((dove = std::copy(std::begin(parti), std::end(parti), dove)), ...);
  return tutti;
}

// The status bar along the bottom edge of a window `larghezza` wide and
// `altezza` high.
constexpr Controllo barraStato(int larghezza, int altezza, int alta = 330, const char* testo = "") {
  return {.genere = TipoControllo::barra, .testo = testo, .posto = {0, altezza - alta, larghezza, alta}};
}

// The common buttons, the same on every window.
constexpr Controllo pulsanteMemorizza(Posto posto, const char* nome = "conferma", unsigned opzioni = 0) {
  return {.genere = TipoControllo::pulsante,
          .nome = nome,
          .posto = posto,
          .suggerimento = "Memorizza il record modificato",
          .icona = QStyle::SP_DialogSaveButton,
          .lato = 32,
          .opzioni = opzioni};
}
constexpr Controllo pulsanteMenu(Posto posto, const char* nome = "esci", const char* cornice = "") {
  return {.genere = TipoControllo::pulsante,
          .nome = nome,
          .posto = posto,
          .suggerimento = "Torna al Menu' principale",
          .icona = QStyle::SP_DirHomeIcon,
          .lato = 32,
          .cornice = cornice,
          .comando = Comando::chiudi};
}
constexpr Controllo pulsanteIndietro(Posto posto) {
  return {.genere = TipoControllo::pulsante,
          .nome = "indietro",
          .posto = posto,
          .suggerimento = "Indietro",
          .icona = QStyle::SP_ArrowBack,
          .lato = 32,
          .comando = Comando::indietro};
}
constexpr Controllo pulsanteStampa(Posto posto, const char* cornice = "") {
  return {.genere = TipoControllo::pulsante,
          .nome = "Command1",
          .posto = posto,
          .disegno = Disegno::stampante,
          .lato = 40,
          .cornice = cornice};
}
// A picture button with a tooltip: 32 pixels in a row of buttons, 16 beside a box.
constexpr Controllo pulsanteFigura(const char* nome, Posto posto, const char* suggerimento,
                                   QStyle::StandardPixmap icona, int lato = 16, const char* cornice = "") {
  return {.genere = TipoControllo::pulsante,
          .nome = nome,
          .posto = posto,
          .suggerimento = suggerimento,
          .icona = icona,
          .lato = lato,
          .cornice = cornice};
}
constexpr Controllo etichetta(const char* testo, Posto posto, const char* cornice = "", Carattere carattere = {}) {
  return {
      .genere = TipoControllo::etichetta, .testo = testo, .posto = posto, .carattere = carattere, .cornice = cornice};
}

}  // namespace ui
