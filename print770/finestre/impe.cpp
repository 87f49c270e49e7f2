/*
 * Builds one window in two layouts from a compile-time control table, and joins its seven
 * read-only boxes to the load and print routines. The variant decides the table and whether the
 * set is read in the constructor or at each pick. Both ways fill a CaselleImpegno, show it through
 * mostra and record the outcome in letto_. Printing is gated on letto_ and takes its text back
 * from the boxes, so the page carries what the window shows.
 */
#include "print770/finestre/impe.h"

#include <array>
#include <stdexcept>

#include "ui/insieme.h"
#include "ui/maschera.h"

namespace print770 {

namespace {

using ui::Controllo;
using ui::TipoControllo;

// The frames from the top: the agent's (with "Cerca CU" in ImpeCU) and the
// intermediary's in the order of the variant, then the commitment's.
template <bool sceltaCu>
constexpr auto controlliImpegno() {
  // The size must match the entries written below: five for each of the two persona frames and
  // eight for the commitment make 18, and the CU's label and button make 20.
  std::array<Controllo, 18 + (sceltaCu ? 2 : 0)> c{};
  std::size_t i = 0;
  // Adds one frame with its two captioned boxes. Box primo takes the name and primo + 1 the tax
  // code, so primo 3 yields Tx(3) and Tx(4). The children's positions are relative to the frame,
  // which lets both frames share them at any y.
  const auto persona = [&](const char* nome, const char* titolo, int y, int altezza, int primo) {
    c[i++] = {.genere = TipoControllo::gruppo, .nome = nome, .testo = titolo, .posto = {165, y, 5430, altezza}};
    c[i++] = ui::etichetta("Cognome e Nome / Denominazione", {180, 435, 5070, 210}, nome);
    c[i++] = {.genere = TipoControllo::casella,
              .indice = primo,
              .posto = {180, 735, 5070, 330},
              .cornice = nome,
              .opzioni = ui::soloLettura};
    c[i++] = ui::etichetta("Codice Fiscale", {180, 1155, 5070, 210}, nome);
    c[i++] = {.genere = TipoControllo::casella,
              .indice = primo + 1,
              .posto = {180, 1455, 5070, 330},
              .cornice = nome,
              .opzioni = ui::soloLettura};
  };
  int y = 165;
  if constexpr (sceltaCu) {
    persona("contribuente", "Dati contribuente", y, 2415, 3);
    c[i++] = ui::etichetta("Codice CU", {180, 1875, 930, 360}, "contribuente");
    c[i++] = ui::pulsanteFigura("Command10", {1200, 1875, 420, 360}, "Cerca CU", QStyle::SP_FileDialogContentsView, 16,
                                "contribuente");
    // Each step in y is the height of the frame above plus a gap of 90: 2415 + 90 = 2505 here,
    // 1965 + 90 = 2055 next. The assignment inside the argument also moves the outer y, which the
    // next line continues from.
    persona("intermediario", "Dati intermediario", y += 2505, 1965, 1);
    y += 2055;
  } else {
    persona("intermediario", "Dati intermediario", y, 1965, 1);
    persona("contribuente", "Dati contribuente", y += 2055, 1965, 3);
    y += 2055;
  }
  c[i++] = {.genere = TipoControllo::gruppo, .nome = "impegno", .testo = "Dati Impegno", .posto = {165, y, 5430, 2745}};
  c[i++] = ui::etichetta("Tipo impegno", {180, 435, 5070, 210}, "impegno");
  c[i++] = {.genere = TipoControllo::casella,
            .indice = 5,
            .posto = {180, 735, 405, 330},
            .cornice = "impegno",
            .opzioni = ui::soloLettura};
  c[i++] = {.genere = TipoControllo::casella,
            .indice = 6,
            .posto = {675, 735, 4575, 330},
            .cornice = "impegno",
            .opzioni = ui::soloLettura};
  c[i++] = ui::etichetta("Data dell'impegno", {180, 1155, 5070, 210}, "impegno");
  c[i++] = {.genere = TipoControllo::casella,
            .indice = 7,
            .posto = {180, 1455, 1380, 330},
            .cornice = "impegno",
            .opzioni = ui::soloLettura};
  c[i++] = ui::pulsanteStampa({3720, 1875, 780, 690}, "impegno");
  c[i++] = ui::pulsanteMenu({4590, 1935, 660, 570}, "esci", "impegno");
  if (i != c.size()) throw std::logic_error("the table is not full");  // does not compile
  return c;
}

// Being constexpr, both tables are evaluated by the compiler, which is what turns the size check
// above into a build error.
constexpr auto kControlli77 = controlliImpegno<false>();
constexpr auto kControlliCu = controlliImpegno<true>();
// boxes 1, 2, 4, 3, 6, 7, 5, then esci, Command1 (and Command10)
constexpr std::string_view kTab77[] = {"Tx(1)", "Tx(2)", "Tx(4)", "Tx(3)",   "Tx(6)",
                                       "Tx(7)", "Tx(5)", "esci",  "Command1"};
constexpr std::string_view kTabCu[] = {"Tx(1)", "Tx(2)", "Tx(4)", "Tx(3)",    "Tx(6)",
                                       "Tx(7)", "Tx(5)", "esci",  "Command1", "Command10"};
constexpr ui::Navigazione kTasti{
    .primo = 1, .ultimo = kCaselleImpegno, .taglia = true, .invio = true, .su = true, .esc = true};
// The height follows from the table: the last frame starts at 165 + 2055 + 2055 = 4275, ends at
// 7020, and a margin of 165 gives 7185. A change to a frame's height has to be carried here too.
constexpr ui::Maschera kMaschera77{.nome = "Impe77",
                                   .larghezza = 5760,
                                   .altezza = 7185,
                                   .controlli = kControlli77,
                                   .tab = kTab77,
                                   .primo = "Tx(1)",
                                   .navigazione = kTasti,
                                   .bordoFisso = false};
constexpr ui::Maschera kMascheraCu{.nome = "ImpeCU",
                                   .larghezza = 5760,
                                   .altezza = 7635,
                                   .controlli = kControlliCu,
                                   .tab = kTabCu,
                                   .primo = "Tx(1)",
                                   .navigazione = kTasti,
                                   .bordoFisso = false};

}  // namespace

// The variant is kept by reference, so it must outlive the window, as the namespace constants
// kImpe77 and kImpeCU do. The controls are built before anything is connected or shown in them.
// For Impe77 the load can raise its message box from inside this constructor; for ImpeCU it leaves
// tx empty and letto_ at nessuna.
Impe::Impe(QWidget* parent, const VarianteImpegno& variante)
    : Finestra(parent, "Impegno alla presentazione telematica", variante.nome.data()), variante_(variante) {
  costruisci(variante.sceltaCu ? kMascheraCu : kMaschera77);
  collega("Command1", [this] { stampa(); });
  if (variante.sceltaCu) collega("Command10", [this] { cercacu(); });

  CaselleImpegno tx;
  letto_ = caricaImpe(variante_, tx);
  mostra(tx);
}

void Impe::mostra(const CaselleImpegno& tx) {
  for (int i = 1; i <= kCaselleImpegno; ++i) ui::imposta(Tx(i), tx[static_cast<std::size_t>(i)]);
}

void Impe::cercacu() {
  ui::scegliInsieme(
      [this] {
        // A fresh array for each pick: caricaimpegno fills nothing when the read fails, so mostra
        // then blanks the boxes instead of leaving the previous set's data beside a failed state.
        CaselleImpegno tx;
        letto_ = caricaimpegno(tx);
        mostra(tx);
      },
      ui::Dcu::scrivi);
}

// The check comes before stampaEChiudi because that call also closes the window. stampaimpegno
// tests the same letto_ again, which by then is letta and shows no second message.
void Impe::stampa() {
  // the window stays, for ImpeCU to pick a set
  if (!stampabile(variante_, letto_)) return;
  CaselleImpegno tx;
  for (int i = 1; i <= kCaselleImpegno; ++i) tx[static_cast<std::size_t>(i)] = ui::testo(Tx(i));
  stampaEChiudi([&] { stampaimpegno(variante_, tx, letto_); });
}

}  // namespace print770
