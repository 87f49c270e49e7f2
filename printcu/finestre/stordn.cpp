/*
 * Drives the window of the ordinary certificate print. The constructor loads the current set once,
 * keeps its data, path and found flag as members and fills the boxes; Command1 later prints from
 * those members and the range then in the boxes.
 */
#include "printcu/finestre/stordn.h"

#include "printcu/certificati.h"
#include "printcu/finestre/dialogo_certificati.h"
#include "printcu/ordinaria.h"

namespace printcu {

namespace {

constexpr VarianteCertificati kVariante{
    .titolo = "Stampa Certificazione Ordinaria",
    .xTitolo = 840,
    .etichette = {"Dal record", "Al record", "Data rilascio"},
    .aiuti = kAiutiDipendenti,
};
constexpr auto kControlli = controlliCertificati<3>(kVariante);
constexpr ui::Maschera kMaschera = mascheraCertificati<3>("stordn", kVariante, kControlli);

}  // namespace

Stordn::Stordn(QWidget* parent) : Finestra(parent, "Stampa Certificazione Ordinaria", kMaschera.nome) {
  const CaricamentoOrdinaria c = caricaOrdinaria();
  dati_ = c.dati;
  percorso_ = c.percorso;
  trovato_ = c.trovato;
  costruisci(kMaschera);
  collega("Command1", [this] { stampa(); });
  ui::imposta(Tx(0), c.nome);
  ui::imposta(Tx(1), c.dal);
  ui::imposta(Tx(2), c.al);
  ui::imposta(Tx(3), c.rilascio);
}

void Stordn::stampa() {
  if (!stampabile(trovato_)) return;
  // Only the two range boxes are read back: the agent's name and release date reach the print
  // through dati_, so editing their boxes does not change the pages.
  stampaEChiudi([this] { stampacuo(dati_, ui::testo(Tx(1)), ui::testo(Tx(2)), percorso_); });
}

}  // namespace printcu
