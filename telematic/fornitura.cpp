/*
 * Describes the supply's own records as tables and turns them into text. For A, B, Z and the head
 * of C, a Tracciato checks its table of pieces when it is constructed, then componi lays each
 * piece at its columns, taking it from a constant, an agent field or a small function over
 * DatiFornitura. The contacts that follow the head of record C are coded fields instead, handed
 * out by campiC.
 */
#include "telematic/fornitura.h"

#include <stdexcept>

#include "archives/frontespizio.h"
#include "records/numeri.h"
#include "records/text.h"

namespace telematic {

namespace {

constexpr const char* kFornitura = "CUR20";
constexpr const char* kCfProduttore = "XKQWJZ71E52Z999Y";
// The supply's own records come first: record B is the module 1 of the agent.
constexpr const char* kPrimoModulo = "00000001";

// Zeros go on the left: numero(12, 9) gives "000000012".
std::string numero(long n, std::size_t cifre) { return records::zeroPad(std::to_string(n), cifre); }

// This flag and the next are both "0" for an ordinary and for a single supply, and are never "1"
// together.
std::string annullamento(const DatiFornitura& d) { return d.fornitura == Fornitura::annullamento ? "1" : "0"; }
std::string sostituzione(const DatiFornitura& d) { return d.fornitura == Fornitura::sostituzione ? "1" : "0"; }
// The company of the representative: zeros when it has no code.
std::string societa(const DatiFornitura& d) {
  // The code is judged by its numeric value, so one made only of zeros counts as none. The eleven
  // zeros match the width of the piece at column 372.
  return records::textValue(d.sostituto["codfissoc"]) == 0 ? std::string(11, '0') : d.sostituto["codfissoc"];
}
std::string certificati(const DatiFornitura& d) { return records::zeroPad(d.sostituto["numcertdip"], 8); }
std::string quadroCt(const DatiFornitura& d) { return d.sostituto["quadroct"] == "X" ? "1" : "0"; }
std::string contaB(const DatiFornitura& d) { return numero(d.recordB, 9); }
std::string contaC(const DatiFornitura& d) { return numero(d.recordC, 9); }
std::string contaD(const DatiFornitura& d) { return numero(d.recordD, 9); }
std::string contaG(const DatiFornitura& d) { return numero(d.recordG, 9); }

constexpr Pezzo kA[] = {
    costante(1, 1, "A"),          costante(2, 14), costante(16, 5, kFornitura), campo(21, 2, "tipoforn"),
    campo(23, 16, "codfisinter"),
};

// Where company and person differ, two sets of pieces cover the same columns and must end
// together. Columns 93 to 196 are 24 + 20 + 60 for a company and 44 + 24 + 24 + 12 for a person,
// 104 either way; columns 310 to 382 are 73 either way. Changing a width on one side means
// changing that side's neighbours as well.
constexpr Pezzo kB[] = {
    costante(1, 1, "B"),
    campo(2, 16, "codfissost"),
    costante(18, 8, kPrimoModulo),
    costante(26, 48),
    costante(74, 16, kCfProduttore),
    costante(90, 1),
    calcolato(91, 1, annullamento),
    calcolato(92, 1, sostituzione),
    // the agent: a company's name, or a person's surname and name
    campo(93, 24, "cognomesost", Per::ditta),
    campo(117, 20, "nomesost", Per::ditta),
    costante(137, 60, {}, Per::ditta),
    costante(93, 44, {}, Per::persona),
    campo(137, 24, "cognomesost", Per::persona),
    campo(161, 24, "nomesost", Per::persona),
    costante(185, 12, {}, Per::persona),
    campo(197, 35, "emailsost"),
    costante(232, 65),
    campo(297, 12, "telefonosost"),
    costante(309, 1, "0"),
    // the representative: none for a company
    costante(310, 16, {}, Per::ditta),
    costante(326, 2, "00", Per::ditta),
    costante(328, 44, {}, Per::ditta),
    costante(372, 11, "00000000000", Per::ditta),
    campo(310, 16, "codfisrapp", Per::persona),
    campo(326, 2, "codcarica", Per::persona),
    campo(328, 24, "cognomerapp", Per::persona),
    campo(352, 20, "nomerapp", Per::persona),
    calcolato(372, 11, societa, Per::persona),
    costante(383, 19),
    calcolato(402, 8, certificati),
    calcolato(410, 1, quadroCt),
    costante(411, 1, "1"),
    campo(412, 16, "codfisinter"),
    campo(428, 1, "tipoimpegno"),
    campo(429, 8, "dataimpegno"),
    costante(437, 1, "1"),
};

constexpr Pezzo kC[] = {
    costante(1, 1, "C"),
    campo(2, 16, "codfissost"),
    costante(18, 8, kPrimoModulo),
    costante(26, 64),
};

constexpr Pezzo kZ[] = {
    costante(1, 1, "Z"),      costante(2, 14),          calcolato(16, 9, contaB),     calcolato(25, 9, contaC),
    calcolato(34, 9, contaD), calcolato(43, 9, contaG), costante(52, 9, "000000000"), costante(61, 9, "000000000"),
};

// A gruppo row gates the rows after it until the next gruppo. The two gates here are opposites on
// tiposcelta, so a record carries either the agent's own channel or the intermediary's; the first
// three rows stand before any gate.
constexpr Campo kCampiC[] = {
    {"CT001001", sostituto("codfissost"), kTesto},
    {"CT001002", sostituto("cellsost"), kTesto, positivo},
    {"CT001003", sostituto("emailsost"), kEmail},
    // the agent's own channel
    gruppo(fields::nessunoDi("B", sostituto("tiposcelta"))),
    {"CT002001", kCostante, kFlag, fields::quando(Prova::segnato, sostituto("fisconline"))},
    {"CT002002", sostituto("sedeentratel"), kTesto, fields::nessunoDi("X", sostituto("fisconline"))},
    // the intermediary's
    gruppo(fields::unoDi("B", sostituto("tiposcelta"))),
    {"CT003001", sostituto("codfisinter"), kTesto},
    {"CT003002", sostituto("sedeinter"), kTesto},
    {"CT003003", sostituto("cellinter"), kTesto, positivo},
    {"CT003004", sostituto("emailinter"), kEmail},
    {"CT003005", kCostante, kFlag},
};

bool perLui(Per per, bool ditta) { return per == Per::tutti || (per == Per::ditta) == ditta; }

}  // namespace

// Walks the table once for each kind of agent, so a mistake in the person's pieces shows even if
// the agent at hand is a company. The span is kept, not copied: the table must outlive the object.
Tracciato::Tracciato(std::string_view nome, std::size_t lunghezza, std::span<const Pezzo> pezzi)
    : lunghezza_(lunghezza), pezzi_(pezzi) {
  const auto errore = [&](const std::string& perche) {
    throw std::logic_error("record " + std::string(nome) + ": " + perche);
  };
  for (const bool ditta : {true, false}) {
    std::size_t prossima = 1;
    for (const Pezzo& p : pezzi_) {
      if (!perLui(p.per, ditta)) continue;
      // Tested on its own because a piece of no width would leave `prossima` unchanged and slip
      // past the column checks.
      if (p.larghezza == 0) errore("a piece of no width at column " + std::to_string(p.pos));
      // One test catches both gaps and overlaps. After a piece at column 23 of width 16 the next
      // must begin at 39, neither later nor earlier.
      if (p.pos != prossima) errore("column " + std::to_string(prossima) + " is not where a piece begins");
      if (p.fonte == Fonte::sostituto) archives::frontespiziocuLayout().at(p.testo);  // throws for no such field
      if (p.fonte == Fonte::calcolo && p.calcolo == nullptr) errore("a computed piece with no computation");
      if (p.fonte == Fonte::costante && p.testo.size() > p.larghezza) errore("a constant wider than its piece");
      prossima = std::size_t{p.pos} + p.larghezza;
    }
    if (prossima != lunghezza_ + 1) errore("the pieces end at column " + std::to_string(prossima - 1));
  }
}

std::string Tracciato::componi(const DatiFornitura& dati) const {
  // Anything other than "D" is laid out as a person.
  const bool ditta = dati.sostituto["tipoditta"] == "D";
  std::string out(lunghezza_, ' ');
  for (const Pezzo& p : pezzi_) {
    if (!perLui(p.per, ditta)) continue;
    const std::string testo = p.fonte == Fonte::costante    ? std::string(p.testo)
                              : p.fonte == Fonte::sostituto ? dati.sostituto[p.testo]
                                                            : p.calcolo(dati);
    // Columns count from 1 and string offsets from 0, so column 21 is offset 20. The text is
    // brought to the exact width first; otherwise replace would shift every later column.
    out.replace(p.pos - 1, p.larghezza, records::padTo(testo, p.larghezza));
  }
  return out;
}

// Built and checked at the first call, then shared. A faulty table throws from that call, and from
// later ones too, since a static whose construction failed is tried again.
const Tracciato& tracciatoA() {
  static const Tracciato t("A", 38, kA);
  return t;
}
const Tracciato& tracciatoB() {
  static const Tracciato t("B", 437, kB);
  return t;
}
const Tracciato& tracciatoC() {
  static const Tracciato t("C", 89, kC);
  return t;
}
const Tracciato& tracciatoZ() {
  static const Tracciato t("Z", 69, kZ);
  return t;
}

std::span<const Campo> campiC() { return kCampiC; }

}  // namespace telematic
