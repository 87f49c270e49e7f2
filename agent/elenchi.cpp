/*
 * Fills the shared list elenco/nelenco with lines made of a code and its words, and cuts a picked
 * line back into those two parts. The functions that build and those that cut must agree on column
 * positions, so a change to the shape of a line has to be made on both sides. Lines count from 1,
 * and nelenco is both the number of lines and the index of the last one.
 */
#include "agent/elenchi.h"

#include <array>

#include "archives/attivita.h"
#include "records/basew.h"
#include "records/canale.h"
#include "records/canali.h"
#include "records/text.h"

namespace agent {

using records::basew;

namespace {

constexpr std::string_view kSeparatoreAttivita = " - ";
constexpr std::size_t kMaxRighe = 9000;  // the size of elenco

constexpr std::array<std::string_view, 15> kCariche = {
    "01 - Rappresentante legale o di fatto",
    "02 - Curatore di eredit\xE0 giacente",
    "03 - Curatore fallimentare",
    "04 - Commissario liquidatore",
    "05 - Commissario giudiziale",
    "06 - Rappresentante di soggetto non residente",
    "07 - Erede del contribuente",
    "08 - Liquidatore",
    "09 - Soggetto per c/o soggetto estinto",
    "10 - Rappresentante di soggetto non residente",
    "11 - Tutore di minore o interdetto",
    "12 - Liquidatore di ditta individuale",
    "13 - Amministratore di condominio",
    "14 - Soggetto per c/o pubblica amministrazione",
    "15 - Liquidatore di pubblica amministrazione",
};

constexpr std::size_t kLarghezzaCodiceCarica = 2;
// In "07 - Erede del contribuente" the code fills columns 1 and 2 and the separator columns 3 to
// 5, so the words start at column 6. A line added to kCariche needs the same shape.
constexpr std::size_t kInizioDescrizioneCarica = 6;
constexpr std::size_t kLarghezzaDescrizioneCarica = 60;

const records::Field& codateco() { return archives::attivitaLayout().at("codateco"); }
const records::Field& descateco() { return archives::attivitaLayout().at("descateco"); }

}  // namespace

void elencoAttivita() {
  auto& bw = basew();
  bw.nelenco = 0;
  {
    records::Canale ateco(records::canali::kSostituto.ateco, archives::fileAteco(), archives::kLunghezzaAttivita);
    if (ateco.apri()) {
      for (long n = 1; static_cast<std::size_t>(bw.nelenco) < kMaxRighe; ++n) {
        const auto record = ateco.leggi(n);
        if (!record || !records::inUso(*record)) break;
        bw.elenco[++bw.nelenco] =
            records::cut(codateco(), *record) + std::string(kSeparatoreAttivita) + records::cut(descateco(), *record);
      }
    }
  }
  bw.numrec = 1;
}

std::string codiceAttivita(const std::string& scelta) { return records::mid(scelta, 1, codateco().width); }

// Skips the code and the separator: with a code 6 wide the description would start at 6 + 3 + 1 =
// 10.
std::string descrizioneAttivita(const std::string& scelta) {
  return records::mid(scelta, codateco().width + kSeparatoreAttivita.size() + 1, descateco().width);
}

void elencoCariche() {
  auto& bw = basew();
  bw.nelenco = 0;
  for (std::string_view riga : kCariche) bw.elenco[++bw.nelenco] = std::string(riga);
}

std::string codiceCarica(const std::string& scelta) { return records::mid(scelta, 1, kLarghezzaCodiceCarica); }

std::string descrizioneCarica(const std::string& scelta) {
  return records::mid(scelta, kInizioDescrizioneCarica, kLarghezzaDescrizioneCarica);
}

// nelenco bounds the loop, so it is reset after it; the second test keeps the index inside elenco
// should nelenco be larger.
void svuotaElenco() {
  auto& bw = basew();
  for (int i = 1; i <= bw.nelenco && i < static_cast<int>(bw.elenco.size()); ++i) bw.elenco[i].clear();
  bw.nelenco = 0;
}

}  // namespace agent
