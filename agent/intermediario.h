#pragma once
// The logic of the intermediary page `inter`: its fields, the list of the
// intermediaries of SOGGETO, what a picked intermediary puts into the page,
// the commitment types.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace agent {

// The page's own fields, in the order it stores them.
inline constexpr std::array<std::string_view, 8> kCampiIntermediario = {
    "codinter", "tipoforn", "codfisinter", "tipoimpegno", "dataimpegno", "firmainter", "cellinter", "emailinter"};

// elenco/nelenco := one line per record of SOGGETO from 1 to 99 that begins
// with "$": the record number in two digits, a blank, and the surname and
// first name as stored, or for a legal person the company name. SOGGETO is
// read on slot 5 and closed; a missing table gives an empty list and is not
// created.
void elencoSoggetti();

// What a picked intermediary puts into the page.
struct Intermediario {
  std::string codinter;  // the record number, without leading zero
  std::string nome;      // box 0: as nomeIntermediario shows it
  std::string codfisinter, tipoforn, cellinter, emailinter;
};
// The intermediary of the picked line (its first two characters give the
// record number); nothing when SOGGETO or the record cannot be read.
std::optional<Intermediario> intermediario(const std::string& scelta);

// What box 0 shows for the stored code: the name of that record (the company
// name of a legal person), whether or not the record is in use; empty for a
// code that is not a number above 0 or a table that cannot be read.
std::string nomeIntermediario(const std::string& codinter);

// The two commitment types of the pick list.
void elencoImpegni();
// The words of a commitment type: "1" and "2" have them, others none.
std::string descrizioneImpegno(const std::string& tipoimpegno);

}  // namespace agent
