#pragma once
// The look the three certificate print dialogs share: the "CERTIFICAZIONE
// UNICA 2020" heading with the program's own pictures, the title, the agent's
// name in box 0, the frame with boxes 1 to n and their labels, the print and
// exit buttons and the status bar. The dialog opens on the print button; Tab
// then visits the exit button, boxes 1 to n and box 0 last; Enter and Up move
// between boxes 1 to n; Esc closes every file and the dialog.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "printcu/certificati.h"
#include "ui/finestra.h"
#include "ui/maschera.h"

namespace printcu {

inline constexpr int kLarghezzaCertificati = 8415;
inline constexpr int kAltezzaCertificati = 9600;

// The help texts of the employee dialogs' boxes 1 to 4 (ordinary and summary).
inline constexpr std::array<const char*, 4> kAiutiDipendenti = {" Digitare n.record del 1^ dipendente ",
                                                                " N.record finale dipendenti",
                                                                " Data rilascio ggmmaaaa", " N = No     S = Si"};

struct VarianteCertificati {
  const char* titolo;                    // the title label
  int xTitolo;                           // its left edge
  std::array<const char*, 4> etichette;  // boxes 1 to n
  std::array<const char*, 4> aiuti;
  int altezza = kAltezzaCertificati;  // the window's
};

// The controls of a dialog of `N` boxes besides box 0.
template <std::size_t N>
constexpr std::array<ui::Controllo, 11 + 2 * N> controlliCertificati(const VarianteCertificati& v) {
  using ui::Controllo;
  using ui::TipoControllo;
  constexpr unsigned kBlu = 0xFF000080;
  constexpr ui::Carattere kTestata{.famiglia = "Tahoma", .punti = 21.75, .grassetto = true};
  constexpr const char* kNomiEtichette[] = {"Label2", "Label3", "Label5", "Label4"};
  std::array<Controllo, 11 + 2 * N> c{};
  std::size_t i = 0;
  const auto testata = [&](const char* nome, const char* testo, unsigned colore, int x, int y, int larghezza) {
    ui::Carattere carattere = kTestata;
    carattere.colore = colore;
    c[i++] = {.genere = TipoControllo::etichetta,
              .nome = nome,
              .testo = testo,
              .posto = {x, y, larghezza, 495},
              .carattere = carattere,
              .gruppoCaratteri = 1};
  };
  testata("Label7", "CERTIFICAZIONE", 0xFF808080, 120, 120, 3855);
  testata("Label8", "UNICA", 0xFF000000, 120, 600, 1575);
  testata("Label1", "2020", 0xFFC0C0C0, 1800, 600, 1575);
  c[i++] = {.genere = TipoControllo::figura,
            .nome = "Image1",
            .posto = {120, 1200, 1800, 450},
            .disegno = ui::Disegno::insegnaCu};
  c[i++] = {.genere = TipoControllo::figura,
            .nome = "Image3",
            .posto = {3960, 0, 3840, 3840},
            .disegno = ui::Disegno::emblemaCu};
  c[i++] = {.genere = TipoControllo::etichetta,
            .nome = "Label6",
            .testo = v.titolo,
            .posto = {v.xTitolo, 3840, 6855, 615},
            .carattere = {.famiglia = "Tahoma", .punti = 21.75, .colore = kBlu},
            .gruppoCaratteri = 2};
  // the agent's name and the release date are shown and never read: they take no typing
  c[i++] = {.genere = TipoControllo::casella, .indice = 0, .posto = {840, 4920, 6495, 405}, .opzioni = ui::soloLettura};
  c[i++] = {.genere = TipoControllo::cornice,
            .nome = "Frame1",
            .posto = {840, 5400, 6495, 3255 - 720 * (4 - static_cast<int>(N))},
            .opzioni = ui::riquadro};
  for (std::size_t k = 0; k < N; ++k) {
    const int riga = 480 + 720 * static_cast<int>(k);
    // the labels stand left of the boxes, with the room up to them
    c[i++] = {.genere = TipoControllo::etichetta,
              .nome = kNomiEtichette[k],
              .testo = v.etichette[k],
              .posto = {240, riga, 3960, 525},
              .carattere = {.famiglia = "Tahoma", .punti = 14.25, .colore = kBlu},
              .gruppoCaratteri = 3,
              .cornice = "Frame1"};
    c[i++] = {.genere = TipoControllo::casella,
              .indice = static_cast<int>(k) + 1,
              .posto = {4320, riga, 1695, 405},
              .aiuto = v.aiuti[k],
              .cornice = "Frame1",
              .opzioni = k == 2 ? ui::soloLettura : 0u};
  }
  c[i++] = ui::pulsanteStampa({7440, 6720, 855, 855});
  c[i++] = ui::pulsanteMenu({7440, 7800, 855, 855});
  c[i++] = ui::barraStato(kLarghezzaCertificati, v.altezza, 375);
  if (i != c.size()) throw std::logic_error("the table is not full");  // does not compile
  return c;
}

inline constexpr std::string_view kTabTreCaselle[] = {"Command1", "esci", "Tx(1)", "Tx(2)", "Tx(3)", "Tx(0)"};
inline constexpr std::string_view kTabQuattroCaselle[] = {"Command1", "esci",  "Tx(1)", "Tx(2)",
                                                          "Tx(3)",    "Tx(4)", "Tx(0)"};

// The dialog `nome` of `N` boxes besides box 0, over its controls.
template <std::size_t N>
constexpr ui::Maschera mascheraCertificati(const char* nome, const VarianteCertificati& v,
                                           std::span<const ui::Controllo> controlli) {
  static_assert(N == 3 || N == 4);
  return {.nome = nome,
          .larghezza = kLarghezzaCertificati,
          .altezza = v.altezza,
          .controlli = controlli,
          .tab = N == 3 ? std::span<const std::string_view>(kTabTreCaselle)
                        : std::span<const std::string_view>(kTabQuattroCaselle),
          .primo = "Command1",
          .navigazione =
              {.primo = 1, .ultimo = static_cast<int>(N), .taglia = true, .invio = true, .su = true, .esc = true},
          .sfondo = ui::Sfondo::bianco,
          .centrata = true,
          .bordoFisso = false};
}

// The summary and the self-employed certificate dialogs: the load step reads
// the current set and fills boxes 0, 1 and 3; the window fills boxes 2 and 4.
class DialogoCertificati : public ui::Finestra {
  Q_OBJECT
 public:
  using Stampa = bool (*)(const print::DatiSostituto& sostituto, const Scelte& scelte);
  DialogoCertificati(QWidget* parent, const char* caption, const ui::Maschera& maschera, Stampa esegui);

  // Command1: the print, with the agent's data and boxes 1, 2 and 4, under
  // the wait cursor; the window closes once the document was written. A set
  // that the load step could not read (no archive, records 1 and 2 not in
  // use) is said again, nothing is printed and the window stays.
  void stampa();

 protected:
  const Insieme& insieme() const { return insieme_; }

 private:
  Stampa stampa_;
  Insieme insieme_;
};

}  // namespace printcu
