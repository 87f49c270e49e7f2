/*
 * Supplies the intermediary page with its two pick lists and with the data behind a pick. Both
 * lists are written to the shared elenco and nelenco of basew, so filling one replaces the other.
 * A picked line or a stored code is turned back into a record number, and the record is read again
 * from the table.
 */
#include "agent/intermediario.h"

#include "archives/soggetto.h"
#include "platform/paths.h"
#include "records/basew.h"
#include "records/numeri.h"
#include "records/text.h"

namespace agent {

using records::basew;

namespace {

// Each line must keep the shape of one digit, " = " and the words: `descrizioneImpegno` compares
// the first character and returns the text from offset 4.
constexpr std::string_view kImpegni[] = {"1 = Dichiarazione predisposta dal Contribuente",
                                         "2 = Dichiarazione predisposta dal Soggetto che invia"};

}  // namespace

void elencoSoggetti() {
  auto& bw = basew();
  bw.nelenco = 0;
  for (int n = 1; n <= archives::kMaxSoggetti; ++n) {
    const std::optional<std::string> record = archives::leggiSoggetto(n);
    if (!record) break;  // no table, or a read that failed
    if (!records::inUso(*record)) continue;
    // Two digits keep the number at a fixed place: record 7 is listed as "07" and `intermediario`
    // reads those two characters back as 7.
    bw.elenco[++bw.nelenco] = records::zeroPad(std::to_string(n), 2) + " " + archives::denominazioneSoggetto(*record);
  }
}

std::optional<Intermediario> intermediario(const std::string& scelta) {
  const int n = records::interoEntro(records::textValue(records::mid(scelta, 1, 2)), 0, archives::kMaxSoggetti + 1);
  if (n < 1 || n > archives::kMaxSoggetti) return std::nullopt;
  const std::optional<std::string> record = archives::leggiSoggetto(n);
  if (!record) return std::nullopt;
  const auto campo = [&record](std::string_view nome) { return archives::campoSoggetto(*record, nome); };
  // a company shows its name here as at the opening
  return Intermediario{std::to_string(n),       archives::denominazioneSoggetto(*record),
                       campo("codfissogg"),     campo("tipofornsogg"),
                       campo("cellsogg") + " ", campo("emailsogg")};
}

std::string nomeIntermediario(const std::string& codinter) {
  const double n = records::textValue(codinter);
  // Tested as a double, before the conversion to int, so a huge number never reaches the cast. 2.5
  // passes and reads record 2; 99.5 is refused.
  if (n < 1 || n > archives::kMaxSoggetti) return {};
  const std::optional<std::string> record = archives::leggiSoggetto(static_cast<int>(n));
  return record ? archives::denominazioneSoggetto(*record) : std::string();
}

void elencoImpegni() {
  auto& bw = basew();
  bw.nelenco = 0;
  for (std::string_view riga : kImpegni) bw.elenco[++bw.nelenco] = std::string(riga);
}

std::string descrizioneImpegno(const std::string& tipoimpegno) {
  for (std::string_view riga : kImpegni)
    if (tipoimpegno == riga.substr(0, 1)) return std::string(riga.substr(4));
  return {};
}

}  // namespace agent
