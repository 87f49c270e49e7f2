/*
 * Checks the page where the agent picks an intermediary, and the storing of a page into its set.
 * The SOGGETO table consists of 500-byte records whose number is the intermediary's code; tests
 * write it, then list it, pick a line from it or look up a name by code. Lists come back through
 * the shared basew(), while a picked intermediary is returned as a value. Storing a page rewrites
 * record 1 of the set it is given, whichever set basew() names at the time.
 */
#include "agent/intermediario.h"

#include <map>

#include <gtest/gtest.h>

#include "agent/memorizzapagina.h"
#include "agent/quadroct.h"
#include "archives/frontespizio.h"
#include "archives/soggetto.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/text.h"
#include "tests/support/installation.h"
#include "tests/support/records_fixture.h"

using records::basew;
using records::padTo;
using testing_support::fullRecord;

namespace {

class IntermediarioTest : public testing_support::InstallationTest {
 protected:
  std::filesystem::path soggetto() const { return host("c/morvane/tabcom/SOGGETO"); }
  static std::string persona(const std::string& cognome, const std::string& nome,
                             const std::string& cell = "3331112223") {
    return fullRecord(archives::soggettoLayout(), {{"tipofornsogg", "10"},
                                                   {"codfissogg", "BNCLRA70B41F205D"},
                                                   {"cognomesogg", cognome},
                                                   {"nomesogg", nome},
                                                   {"emailsogg", "studio@bianchi.example"},
                                                   {"cellsogg", cell}});
  }
  static std::string societa() {
    std::string r = fullRecord(
        archives::soggettoLayout(),
        {{"cognomesogg", "CAF"}, {"nomesogg", "NORD"}, {"denomsogg", "CAF SERVIZI FISCALI DEL NORD S.R.L."}});
    // This byte makes the record a company, shown by its denomination. The surname and name are
    // filled as well, so that taking the wrong fields would be seen.
    r[420] = '\x01';
    return r;
  }
  // Records 1 to n: the given ones at their numbers, blanks elsewhere.
  void tabella(const std::map<int, std::string>& righe, int n) {
    std::string bytes;
    // A row numbered above n is silently left out, so n must reach the highest number in the map.
    for (int i = 1; i <= n; ++i) bytes += righe.contains(i) ? righe.at(i) : std::string(500, ' ');
    writeFile(soggetto(), bytes);
  }
};

TEST_F(IntermediarioTest, TheListShowsTheIntermediariesInUse) {
  tabella({{7, persona("BIANCHI", "LAURA")}, {12, societa()}, {99, persona("ULTIMO", "")}}, 99);
  auto& bw = basew();
  agent::elencoSoggetti();
  ASSERT_EQ(bw.nelenco, 3);
  // The code takes two digits and a blank, then come 44 characters: surname 24 and name 20, or the
  // denomination alone for a company.
  EXPECT_EQ(bw.elenco[1], "07 " + padTo("BIANCHI", 24) + padTo("LAURA", 20));
  EXPECT_EQ(bw.elenco[2], "12 " + padTo("CAF SERVIZI FISCALI DEL NORD S.R.L.", 44));
  EXPECT_EQ(bw.elenco[3].substr(0, 9), "99 ULTIMO");
  EXPECT_FALSE(bw.aperto(records::canali::kSostituto.soggetto));
}

TEST_F(IntermediarioTest, AMissingOrShortTableGivesWhatItHoldsAndIsNeverCreated) {
  auto& bw = basew();
  agent::elencoSoggetti();
  EXPECT_EQ(bw.nelenco, 0);
  EXPECT_FALSE(std::filesystem::exists(soggetto()));
  EXPECT_FALSE(agent::intermediario("07 BIANCHI").has_value());
  EXPECT_EQ(agent::nomeIntermediario("7"), "");
  EXPECT_FALSE(std::filesystem::exists(soggetto()));
  // a table that ends in the middle of record 3
  writeFile(soggetto(), persona("UNO", "A") + std::string(500, ' ') + persona("TRE", "C").substr(0, 100));
  agent::elencoSoggetti();
  ASSERT_EQ(bw.nelenco, 2);
  EXPECT_EQ(bw.elenco[2].substr(0, 6), "03 TRE");
  // With a table present, a code past its end gives 44 blanks; with no table at all the name was
  // an empty string.
  EXPECT_EQ(agent::nomeIntermediario("50"), std::string(44, ' '));  // past the end: blanks
}

TEST_F(IntermediarioTest, APickedIntermediaryFillsThePageAndACompanyShowsItsName) {
  tabella({{7, persona("BIANCHI", "LAURA", "33312345678")}, {12, societa()}}, 12);
  const auto p = agent::intermediario("07 BIANCHI");
  ASSERT_TRUE(p.has_value());
  // The leading zero of the list line is dropped, so the stored code is "7" and not "07".
  EXPECT_EQ(p->codinter, "7");
  EXPECT_EQ(p->nome, padTo("BIANCHI", 24) + padTo("LAURA", 20));
  EXPECT_EQ(p->codfisinter, "BNCLRA70B41F205D");
  EXPECT_EQ(p->tipoforn, "10");
  EXPECT_EQ(p->cellinter, "33312345678 ");  // 11 characters and one blank: the field's 12
  EXPECT_EQ(p->emailinter, padTo("studio@bianchi.example", 45));
  const auto c = agent::intermediario("12 CAF");
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->nome, padTo("CAF SERVIZI FISCALI DEL NORD S.R.L.", 44));
  EXPECT_EQ(c->nome, agent::nomeIntermediario("12"));  // as the opening shows it
  // a stored code whose record is not in use still names what it holds
  tabella({{3, " " + persona("VECCHIO", "STUDIO").substr(1)}}, 3);
  EXPECT_EQ(agent::nomeIntermediario("3"), padTo("VECCHIO", 24) + padTo("STUDIO", 20));
  EXPECT_EQ(agent::nomeIntermediario("0"), "");
}

TEST_F(IntermediarioTest, ControlCharactersOfTheTableBecomeBlanks) {
  // The variable hides the method of the same name from its own declaration on, hence this->. The
  // NUL needs the explicit length 6, or the string would end after LAU.
  std::string persona = this->persona("BIAN\r\nCHI", std::string("LAU\0RA", 6), "333\t1112223");
  std::string societa = this->societa();
  // Offset 196 is the start of the denomination. Seven bytes replace seven, so "CAF SERVIZI"
  // becomes "CAF", CR, LF, "SEVIZI" and the company byte at 420 does not move.
  societa.replace(196, 7, "CAF\r\nSE");
  tabella({{7, persona}, {12, societa}}, 12);
  auto& bw = basew();
  agent::elencoSoggetti();
  ASSERT_EQ(bw.nelenco, 2);
  EXPECT_EQ(bw.elenco[1], "07 " + padTo("BIAN  CHI", 24) + padTo("LAU RA", 20));
  EXPECT_EQ(bw.elenco[2].substr(0, 14), "12 CAF  SEVIZI");  // still a company
  const auto p = agent::intermediario("07 BIANCHI");
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->nome, padTo("BIAN  CHI", 24) + padTo("LAU RA", 20));
  EXPECT_EQ(p->cellinter, "333 1112223 ");
  EXPECT_EQ(agent::nomeIntermediario("7"), p->nome);
}

TEST(Impegno, TheTwoTypesAndTheirWords) {
  agent::elencoImpegni();
  ASSERT_EQ(basew().nelenco, 2);
  EXPECT_EQ(basew().elenco[1], "1 = Dichiarazione predisposta dal Contribuente");
  EXPECT_EQ(agent::descrizioneImpegno("1"), "Dichiarazione predisposta dal Contribuente");
  EXPECT_EQ(agent::descrizioneImpegno("2"), "Dichiarazione predisposta dal Soggetto che invia");
  // "=" is part of each list line but is not a code, so it must find nothing, and neither may an
  // empty string.
  for (const char* altro : {"", " ", "3", "="}) EXPECT_EQ(agent::descrizioneImpegno(altro), "") << altro;
}

TEST(OfficeCodes, TheChosenSectionGets000OnlyWhenBlank) {
  const struct {
    // A stands for the sostituto's office and B for the intermediary's, in either case of letter.
    // For "B" with {"123", "   "}, entering gives {"123", "000"} and choosing gives {"   ",
    // "000"}: both fill a blank chosen code, but only choosing blanks the other one. Another
    // letter or none changes nothing.
    const char* scelta;
    agent::Sedi prima, entrando, uscendo;
  } casi[] = {
      {"B", {"123", "   "}, {"123", "000"}, {"   ", "000"}}, {"b", {"123", "456"}, {"123", "456"}, {"   ", "456"}},
      {"A", {"", "456"}, {"000", "456"}, {"000", "   "}},    {"a", {"001", "456"}, {"001", "456"}, {"001", "   "}},
      {"", {"001", "456"}, {"001", "456"}, {"001", "456"}},  {"C", {"", ""}, {"", ""}, {"", ""}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.scelta);
    // Two copies, because both functions change the codes in place and each must start from the
    // same state.
    agent::Sedi entrando = c.prima, uscendo = c.prima;
    agent::proponiSede(c.scelta, entrando);
    agent::sceltaSezione(c.scelta, uscendo);
    EXPECT_EQ(entrando.sostituto, c.entrando.sostituto);
    EXPECT_EQ(entrando.intermediario, c.entrando.intermediario);
    EXPECT_EQ(uscendo.sostituto, c.uscendo.sostituto);
    EXPECT_EQ(uscendo.intermediario, c.uscendo.intermediario);
  }
}

class MemorizzaPaginaTest : public testing_support::InstallationTest {
 protected:
  std::filesystem::path fcu(int n) const { return host("c/morvane/mv770/2019/DATI/FCU" + std::to_string(n) + ".019"); }
};

TEST_F(MemorizzaPaginaTest, OnlyThePagesFieldsChangeInTheSetItShows) {
  std::string record =
      fullRecord(archives::frontespiziocuLayout(),
                 {{"cognomesost", "ROSSI"}, {"codinter", "4"}, {"protocollo1", "PROT"}, {"eventisost", "X"}});
  record.replace(500, 3, "old");  // past the fields: written blank
  const std::string secondo = std::string(1200, 'p');
  writeFile(fcu(8), record + secondo);
  basew().codcu = "3";  // another window moved on: the page stores into its own set
  // The value arrives with blanks around it and is trimmed before it goes into its two-character
  // field.
  ASSERT_TRUE(agent::memorizzaPagina("8", {{"codinter", " 12 "}, {"emailinter", "a@b.example"}}));
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Memorizzazione effettuata"});
  std::string atteso = record;
  // The expected bytes are patched by offset: codinter is 2 wide at 202 and emailinter 45 wide at
  // 342. The other fields and the second record must come back unchanged.
  atteso.replace(202, 2, "12");
  atteso.replace(342, 45, padTo("a@b.example", 45));
  atteso.replace(500, 3, "   ");
  EXPECT_EQ(readFile(fcu(8)), atteso + secondo);
  // The current set is left as the other window had it, and no archive for set 3 comes into being.
  EXPECT_EQ(basew().codcu, "3");
  EXPECT_FALSE(std::filesystem::exists(fcu(3)));
}

TEST_F(MemorizzaPaginaTest, NoSetOrAGoneSetOrAFailedReadWritesNothing) {
  // An empty code and "0" both mean that no set is shown, and they fail without a message. A set
  // whose archive is gone does bring one.
  EXPECT_FALSE(agent::memorizzaPagina("", {{"codinter", "1"}}));
  EXPECT_FALSE(agent::memorizzaPagina("0", {{"codinter", "1"}}));
  EXPECT_TRUE(fake.dialogs->shown.empty());
  EXPECT_FALSE(agent::memorizzaPagina("8", {{"codinter", "1"}}));  // deleted meanwhile
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Selezionare prima una certificazione"});
  EXPECT_FALSE(std::filesystem::exists(fcu(8)));
  fake.dialogs->clear();
  std::filesystem::create_directories(fcu(9));  // a folder where the archive should be
  EXPECT_FALSE(agent::memorizzaPagina("9", {{"codinter", "1"}}));
  // The wording of the failure message is left open; what matters is that success is not reported.
  for (const std::string& t : fake.dialogs->texts()) EXPECT_NE(t, "Memorizzazione effettuata");
  EXPECT_TRUE(std::filesystem::is_directory(fcu(9)));
}

}  // namespace
