// The supply's own records as tables: records A, B, C and Z check their
// columns when they are built, and record C's codes are the agent's.
#include "telematic/fornitura.h"

#include <regex>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "archives/frontespizio.h"

namespace {

using telematic::campo;
using telematic::costante;
using telematic::Per;
using telematic::Pezzo;
using telematic::Tracciato;

TEST(TracciatoTest, TheRecordsOfTheSupplyFillTheirColumns) {
  EXPECT_EQ(telematic::tracciatoA().lunghezza(), 38u);
  EXPECT_EQ(telematic::tracciatoB().lunghezza(), 437u);
  EXPECT_EQ(telematic::tracciatoC().lunghezza(), 89u);
  EXPECT_EQ(telematic::tracciatoZ().lunghezza(), 69u);
}

// Each table is for 10 columns, and a piece is given by its first column and its width. In the gap
// case column 2 has no piece, in the overlap case it has two; the short and long cases end at 9
// and 11. The last fills 10 columns for a person but 9 for a company, so the check has to run for
// each kind of agent.
TEST(TracciatoTest, ATableThatWouldMoveOrOverlapColumnsIsRefused) {
  const struct {
    const char* caso;
    std::vector<Pezzo> pezzi;
  } casi[] = {
      {"a gap", {costante(1, 1, "A"), costante(3, 8)}},
      {"an overlap", {costante(1, 2, "A"), costante(2, 8)}},
      {"short of the length", {costante(1, 1, "A"), costante(2, 8)}},
      {"past the length", {costante(1, 1, "A"), costante(2, 10)}},
      {"no such agent field", {costante(1, 1, "A"), campo(2, 9, "nessuno")}},
      {"a constant wider than its piece", {costante(1, 1, "AB"), costante(2, 9)}},
      {"a piece of no width", {costante(1, 1, "A"), costante(2, 0), costante(2, 9)}},
      // each kind of agent must fill the record
      {"a company's columns short",
       {costante(1, 1, "A"), costante(2, 9, {}, Per::persona), costante(2, 8, {}, Per::ditta)}},
  };
  for (const auto& c : casi) EXPECT_THROW(Tracciato(c.caso, 10, c.pezzi), std::logic_error) << c.caso;
  // Columns 2 to 5 appear twice without overlapping, because each piece is for another kind of
  // agent; the pieces without a kind serve both.
  const std::vector<Pezzo> buono = {costante(1, 1, "A"), campo(2, 4, "codfissost", Per::ditta),
                                    costante(2, 4, {}, Per::persona), costante(6, 5)};
  EXPECT_NO_THROW(Tracciato("buono", 10, buono));
}

TEST(TracciatoTest, EachPieceStandsAtItsColumnsForItsKindOfAgent) {
  const std::vector<Pezzo> pezzi = {costante(1, 1, "A"), campo(2, 4, "codfissost", Per::ditta),
                                    costante(2, 4, "P", Per::persona), costante(6, 5, "FINE")};
  const Tracciato t("prova", 10, pezzi);
  records::Record sostituto(archives::frontespiziocuLayout());
  sostituto["codfissost"] = "0123456789";
  sostituto["tipoditta"] = "D";
  // D in tipoditta selects the company pieces, a blank the person ones. Each text is cut or filled
  // to its width: 4 of the 10 digits, then FINE with one blank.
  EXPECT_EQ(t.componi({sostituto}), "A0123FINE ");
  sostituto["tipoditta"] = " ";
  EXPECT_EQ(t.componi({sostituto}), "AP   FINE ");
}

TEST(TracciatoTest, RecordCsCodesAreTheAgentsEachOnce) {
  const std::regex forma("CT00[1-3]00[1-9]");
  std::set<std::string_view> codici;
  for (const telematic::Campo& c : telematic::campiC()) {
    if (c.codice.empty()) continue;  // a group's gate
    SCOPED_TRACE(std::string(c.codice));
    EXPECT_TRUE(std::regex_match(std::string(c.codice), forma));
    EXPECT_TRUE(codici.insert(c.codice).second) << "written twice";
    EXPECT_TRUE(c.sorgente.archivio == fields::Archivio::sostituto || c.sorgente.archivio == fields::Archivio::nessuno);
  }
  // A fixed count makes a code dropped from the table fail here, which the checks in the loop
  // cannot see.
  EXPECT_EQ(codici.size(), 10u);
  EXPECT_NO_THROW(telematic::ElencoCampi{telematic::campiC()});
}

}  // namespace
