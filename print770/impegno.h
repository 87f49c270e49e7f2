#pragma once
// The commitment to transmit of a certificate set, in its two variants: the
// 770's (Impe77, on the current set) and the CU's (ImpeCU, on a set picked in
// the window). One page over impegno.pdf, written to c:\...\impt.pdf.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace print770 {

// What tells the two variants apart.
struct VarianteImpegno {
  std::string_view nome;    // the window's name
  std::string_view titolo;  // the title line of the page
  bool sceltaCu;            // the window picks its set ("Cerca CU")
  // The agent's name in box 3: surname and name each trimmed on both sides
  // (false: the surname without trailing, the name without leading blanks).
  bool nomeRifilato;
};
extern const VarianteImpegno kImpe77;
extern const VarianteImpegno kImpeCU;

inline constexpr int kCaselleImpegno = 7;
// Tx(1) to Tx(7); entry 0 unused.
using CaselleImpegno = std::array<std::string, kCaselleImpegno + 1>;

inline constexpr std::string_view kTrasmittente = "Predisposta dal sogg. trasmittente";
inline constexpr std::string_view kContribuente = "Predisposta dal contribuente";
inline constexpr std::string_view kControllaIntermediario = "Contrllare Dati intermediario";
inline constexpr std::string_view kScegliCu = "Selezionare prima una certificazione con Cerca CU";

// The page's template.
inline constexpr std::string_view kModelloImpegno = "impegno.pdf";

// What the window read of its set: Impe77 in its load step, ImpeCU in its
// last pick.
enum class Lettura : std::uint8_t {
  nessuna,  // ImpeCU before any pick: no set shown yet
  letta,
  fallita,  // its box was shown
};

// The load step of both variants: anno, estensione, the drive; Impe77 also
// fills the boxes from the current set, read when records 1 and 3 of the
// set's FCU archive were (ImpeCU: nessuna).
Lettura caricaImpe(const VarianteImpegno& variante, CaselleImpegno& tx);

// ImpeCU after a pick: the boxes from the agent record of set codcu, and
// codcu's agent as ragsoc and in campicu(1..46), read when the record was;
// when it was not, the boxes stay empty.
Lettura caricaimpegno(CaselleImpegno& tx);

// Whether the page can be printed over what the window read (`letto`); when
// not, a set picked or loaded shows its load step's or its pick's box again,
// and ImpeCU before any pick asks for a set to be picked first (kScegliCu).
bool stampabile(const VarianteImpegno& variante, Lettura letto);

// The page: the boxes as they stand, with the variant's title line; nothing
// when it is not stampabile. Returns whether the document was written.
bool stampaimpegno(const VarianteImpegno& variante, const CaselleImpegno& tx, Lettura letto);

}  // namespace print770
