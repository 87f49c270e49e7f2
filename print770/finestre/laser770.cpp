/*
 * Lays out the print dialog from a constant table, loads the declaration's data once at
 * construction and prints the ticked sections on request. The check boxes are found by the names
 * their indices give them and kept in check_, from which stampa reads them. The data loaded into
 * dati_ serves both the test that printing is possible and the print itself.
 */
#include "print770/finestre/laser770.h"

#include "ui/maschera.h"

namespace print770 {

namespace {

using ui::TipoControllo;

constexpr ui::Carattere kSezione{.famiglia = "Tahoma", .punti = 14.25, .colore = 0xFF000080};

// Controls naming Frame1 are placed relative to it. The three rows inside are 840 apart, each
// check box 120 above its caption: 600 and 720, 1440 and 1560, 2280 and 2400. The indices 1 to 3
// tie each box to a section in stampa, so renumbering one here changes what its caption prints.
// All three start ticked.
constexpr ui::Controllo kControlli[] = {
    {.genere = TipoControllo::figura, .nome = "Image2", .posto = {0, 0, 2460, 2430}, .disegno = ui::Disegno::cifre770},
    {.genere = TipoControllo::figura,
     .nome = "Image1",
     .posto = {2400, 720, 5280, 1350},
     .disegno = ui::Disegno::modello770},
    {.genere = TipoControllo::etichetta,
     .nome = "Label1",
     .testo = "2020",
     .posto = {240, 2280, 2055, 1215},
     .carattere = {.famiglia = "Tahoma", .punti = 36, .grassetto = true, .colore = 0xFF008080}},
    {.genere = TipoControllo::etichetta,
     .nome = "Label6",
     .testo = "Stampa",
     .posto = {3480, 3120, 2055, 615},
     .carattere = {.famiglia = "Tahoma", .punti = 21.75, .colore = 0xFF000080}},
    {.genere = TipoControllo::cornice, .nome = "Frame1", .posto = {1920, 3960, 5055, 3255}, .opzioni = ui::riquadro},
    {.genere = TipoControllo::etichetta,
     .nome = "Label2",
     .testo = "Frontespizio",
     .posto = {1200, 720, 1755, 405},
     .carattere = kSezione,
     .cornice = "Frame1"},
    {.genere = TipoControllo::spunta,
     .indice = 1,
     .posto = {4080, 600, 285, 675},
     .cornice = "Frame1",
     .opzioni = ui::spuntato},
    {.genere = TipoControllo::etichetta,
     .nome = "Label3",
     .testo = "Quadri ST/SV",
     .posto = {1200, 1560, 1875, 525},
     .carattere = kSezione,
     .cornice = "Frame1"},
    {.genere = TipoControllo::spunta,
     .indice = 2,
     .posto = {4080, 1440, 405, 555},
     .cornice = "Frame1",
     .opzioni = ui::spuntato},
    {.genere = TipoControllo::etichetta,
     .nome = "Label5",
     .testo = "Quadro SX",
     .posto = {1200, 2400, 1755, 525},
     .carattere = kSezione,
     .cornice = "Frame1"},
    {.genere = TipoControllo::spunta,
     .indice = 3,
     .posto = {4080, 2280, 285, 555},
     .cornice = "Frame1",
     .opzioni = ui::spuntato},
    ui::pulsanteStampa({3360, 7560, 855, 855}),
    ui::pulsanteMenu({4800, 7560, 855, 855}),
};

constexpr ui::Maschera kMaschera{.nome = "laser770",
                                 .larghezza = 7845,
                                 .altezza = 8595,
                                 .controlli = kControlli,
                                 .sfondo = ui::Sfondo::bianco,
                                 .carattere = {.famiglia = "Tahoma", .punti = 12},
                                 .bordoFisso = false};

}  // namespace

Laser770::Laser770(QWidget* parent) : Finestra(parent, "Form1", kMaschera.nome) {
  costruisci(kMaschera);
  // Runs after costruisci, since it looks up controls the table created. The index is used
  // unshifted, so entry 0 of check_ stays null and Check(0) must not be dereferenced.
  for (int i = 1; i <= 3; ++i)
    check_[static_cast<std::size_t>(i)] = controllo<QCheckBox>("Check(" + std::to_string(i) + ")");
  collega("Command1", [this] { stampa(); });
  // Loaded here and not at the press of the button; stampa works on this copy, whatever the
  // outcome of the load.
  carica770(dati_);
}

void Laser770::stampa() {
  // over a set not read the window stays, as the certificate dialogs do
  if (!stampabile(dati_)) return;
  // The ticks are read at the moment of printing, so the last state before the button counts. With
  // only the second box ticked, ritenute is true and the other two flags are false.
  Sezioni770 sezioni;
  sezioni.frontespizio = Check(1)->isChecked();
  sezioni.ritenute = Check(2)->isChecked();
  sezioni.quadrosx = Check(3)->isChecked();
  stampaEChiudi([&] { stampa770(dati_, sezioni); });
}

}  // namespace print770
