// The registry's core: the municipality search, the foreign states, the
// record count, the box copy and the checks run on leaving the code box.
#include "registry/ricerche.h"

#include <set>

#include <gtest/gtest.h>

#include "archives/comuni.h"
#include "records/basew.h"
#include "records/text.h"
#include "registry/anagrafica.h"
#include "tests/registry/registry_fixture.h"

using records::basew;

namespace {

class RicercheTest : public testing_support::RegistryTest {
 protected:
  testing_support::ScriptedPicks picks;
  // The lines of the latest list shown. At least one must have been shown, since back() needs a
  // vector that is not empty.
  const std::vector<std::string>& listed() const { return picks.picker->shown.back(); }
};

// Blanks around the text and its case do not count, accented Windows-1252 letters included: \xE8
// finds \xC8. ROMANO CHIUSO begins with ROMA too but is missing from the lines because its record
// is not in use.
TEST_F(RicercheTest, ListsTheMunicipalitiesInUseWhoseNameBeginsWithTheText) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {" roma ",
       {"ROMA                     RM 00118 H501", "ROMAGNANO SESIA          NO       H502",
        "ROMANO DI LOMBARDIA      BG       H509"}},
      {"ROMAN", {"ROMANO DI LOMBARDIA      BG       H509"}},
      {"agli\xE8", {"AGLI\xC8                    TO       A074"}},
      {"ZZZ", {}},
  };
  for (const Case& c : cases) {
    // The picker is told to cancel, so the search gives nothing back while the list it showed can
    // still be examined.
    picks.picker->answers = {{false, -1}};
    EXPECT_FALSE(registry::cercacomune(c.text)) << c.text;
    EXPECT_EQ(listed(), c.lines) << c.text;
  }
  registry::cercacomune("");
  // The fixture writes seven records and one of them carries a blank marker.
  EXPECT_EQ(listed().size(), 6u);  // every municipality in use
  EXPECT_FALSE(basew().aperto(10));
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(RicercheTest, APickGivesTheMunicipalityAsTheTableHoldsIt) {
  auto& bw = basew();
  // Rows count from 0. "rom" matches ROMA, ROMAGNANO SESIA and ROMANO DI LOMBARDIA in that order,
  // so row 1 is H502.
  picks.picker->answers = {{true, 1}};
  const std::optional<archives::Comune> scelto = registry::cercacomune("rom");
  ASSERT_TRUE(scelto);
  EXPECT_EQ(scelto->catastale, "H502");
  EXPECT_EQ(scelto->nome, records::padTo("ROMAGNANO SESIA", 24));
  EXPECT_EQ(scelto->prov, "NO");
  // The search leaves channel 10 selected although it has closed it, so a caller that still needs
  // its own channel has to set it again.
  EXPECT_EQ(bw.canale, 10);
  EXPECT_FALSE(bw.aperto(10));
  // A row is given but not accepted: the flag decides, not the row.
  picks.picker->answers = {{false, 0}};
  EXPECT_FALSE(registry::cercacomune("rom"));
}

// The table holds 9005 matching names, "PAESE 0" to "PAESE 9004". The list must end with "PAESE
// 8999", the 9000th, and picking that last row must still work. Codes repeat every 1000 records,
// so the name is what tells the picked row apart.
TEST_F(RicercheTest, TheListStopsAtNineThousandMatchesAndSaysSo) {
  std::vector<std::string> table;
  for (int i = 0; i < registry::kMaxComuni + 5; ++i)
    table.push_back(comune("X" + std::to_string(i % 1000), "PAESE " + std::to_string(i), "ZZ"));
  table.push_back(comune("Y001", "ALTRO", "AA"));
  writeComuni(table);
  picks.picker->answers = {{true, registry::kMaxComuni - 1}};
  const std::optional<archives::Comune> scelto = registry::cercacomune("paese");
  EXPECT_EQ(listed().size(), static_cast<std::size_t>(registry::kMaxComuni));
  EXPECT_EQ(listed().back().substr(0, 10), "PAESE 8999");
  ASSERT_EQ(fake.dialogs->shown.size(), 1u);
  EXPECT_NE(fake.dialogs->shown[0].text.find("9000"), std::string::npos);
  ASSERT_TRUE(scelto);
  EXPECT_EQ(scelto->nome, records::padTo("PAESE 8999", 24));
}

// Two different cases: with only the file gone an empty list is still shown, while with the folder
// gone there is no list at all and a message appears instead.
TEST_F(RicercheTest, AMissingTableListsNothing) {
  std::filesystem::remove(host("c/morvane/tabcom/comici.dat"));
  picks.picker->answers = {{false, -1}};
  EXPECT_FALSE(registry::cercacomune("roma"));
  EXPECT_TRUE(listed().empty());
  // a table whose folder is missing cannot be opened: nothing is listed
  std::filesystem::remove_all(host("c/morvane/tabcom"));
  // The number of lists shown so far. It must not grow during the next search.
  const auto shown = picks.picker->shown.size();
  EXPECT_FALSE(registry::cercacomune("roma"));
  EXPECT_EQ(picks.picker->shown.size(), shown);
  EXPECT_FALSE(fake.dialogs->shown.empty());
}

TEST_F(RicercheTest, TheForeignStatesAreTheBuiltInListInItsOrder) {
  const auto stati = registry::statiEsteri();
  ASSERT_EQ(stati.size(), 283u);
  EXPECT_EQ(stati.front(), "238 ABU DHABI");
  EXPECT_EQ(stati[11], "197 ANTIGUA e BARBUDA (LEEWARD ISLANDS)");
  EXPECT_EQ(stati.back(), "073 ZIMBABWE");
  // Collecting the three-digit codes in a set shows that none occurs twice: 283 states must leave
  // 283 codes.
  std::set<std::string_view> codes;
  for (std::string_view s : stati) {
    EXPECT_LE(s.size(), 40u) << s;
    EXPECT_EQ(s[3], ' ') << s;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s[i] >= '0' && s[i] <= '9') << s;
    codes.insert(s.substr(0, 3));
  }
  EXPECT_EQ(codes.size(), 283u);

  picks.picker->answers = {{true, 13}};
  EXPECT_EQ(registry::sceltastato(), "999 APOLIDE");
  EXPECT_EQ(listed().size(), 283u);
  EXPECT_EQ(registry::codiceStato("197 ANTIGUA e BARBUDA (LEEWARD ISLANDS)"), "197");
  // The name starts after the code and its blank and is cut to 24 characters, the width a
  // municipality name has in the table.
  EXPECT_EQ(registry::nomeStato("197 ANTIGUA e BARBUDA (LEEWARD ISLANDS)"), "ANTIGUA e BARBUDA (LEEWA");
  EXPECT_EQ(registry::nomeStato("999 APOLIDE"), "APOLIDE");
}

// The maximum is rounded and then held between 0 and 9999: "12.6" gives 13, "-5" gives 0 and
// "9E99" gives 9999. Text that is no number, or is empty, counts as 0.
TEST_F(RicercheTest, TheRecordCountIsTheWholeMaximumOfTheSet) {
  struct Case {
    std::string maxdip, maxaut;
    long dipendenti, autonomi;
  } cases[] = {{"100", "20", 100, 20},
               {"12.6", " 7", 13, 7},
               {"", "ABC", 0, 0},
               {"-5", "9999", 0, 9999},
               {"9E99", "-9E9", 9999, 0}};
  for (const Case& c : cases) {
    writeParameters(c.maxdip, c.maxaut);
    EXPECT_EQ(registry::contaSlot(registry::Massimo::dipendenti).record, c.dipendenti) << c.maxdip;
    EXPECT_EQ(registry::contaSlot(registry::Massimo::autonomi).record, c.autonomi) << c.maxaut;
    // Both channels must be closed again after every count, whatever the parameters held.
    EXPECT_FALSE(basew().aperto(2));
    EXPECT_FALSE(basew().aperto(10));
  }
}

// The text is trimmed first, then cut or filled with blanks. In the second case the two leading
// blanks are gone before the cut, so all 12 places go to "VIA DELLA LI".
TEST_F(RicercheTest, TheBoxCopyFitsEveryTextToItsField) {
  EXPECT_EQ(registry::copiacampo("  Rossi ", 8, false), "Rossi   ");
  EXPECT_EQ(registry::copiacampo("  via della libert\xE0 ", 12, true), "VIA DELLA LI");
  EXPECT_EQ(registry::copiacampo("citt\xE0", 6, true), "CITT\xC0 ");
  EXPECT_EQ(registry::copiacampo("", 4, true), "    ");
}

TEST_F(RicercheTest, TheCodeChecksSkipNoCodeAndDecodeOnlyWhatPassed) {
  auto& bw = basew();
  // Arbitrary values that the checks must leave in place, because a page calls them while its own
  // archive is the current one.
  bw.canale = 1;
  bw.numrec = 7;
  // `torna` goes with a message and sends the user back to the box. A code can pass and still not
  // be decoded, as when its place is not in the table. A valid 11-digit number comes back padded
  // to 16, but a rejected code comes back unpadded.
  struct Case {
    const char* text;
    bool piva;
    std::string codice;
    bool torna, decodificato;
    int messages;
  } cases[] = {
      {"bnclra85t45a794x", false, "BNCLRA85T45A794X", false, true, 0},
      {"BNCLRA85T45A794Y", false, "BNCLRA85T45A794Y", true, false, 1},
      {"VRDGNN70A01Z404E", false, "VRDGNN70A01Z404E", false, false, 0},  // place not in the table
      {"0", false, "0", false, false, 0},
      {"", false, "", false, false, 0},
      {"02847160161", true, "02847160161     ", false, false, 0},
      {"02847160162", true, "02847160162", true, false, 1},
      {"RSSMRA80A01H501U", true, "RSSMRA80A01H501U", true, false, 1},  // not cut when it fails
      {"0", true, "0", false, false, 0},
      {"", true, "", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fake.dialogs->clear();
    const registry::Controllo r = c.piva ? registry::controllaPiva(c.text) : registry::controllaCf(c.text);
    EXPECT_EQ(r.codice, c.codice);
    EXPECT_EQ(r.torna, c.torna);
    EXPECT_EQ(r.decodificato, c.decodificato);
    EXPECT_EQ(static_cast<int>(fake.dialogs->shown.size()), c.messages);
    EXPECT_EQ(bw.canale, 1);
    EXPECT_EQ(bw.numrec, 7);
  }
  EXPECT_TRUE(archives::decodcf("BNCLRA85T45A794X"));
  // In 85T45 the letter T is December, and 45 is day 5 plus the 40 added for a woman: 05121985.
  EXPECT_EQ(registry::dataDecodificata(), "05121985");
  EXPECT_FALSE(archives::decodcf("VRDGNN70A01Z404E"));
  // A decoding that fails leaves the earlier date in place, so the date may be used only when
  // `decodificato` is true.
  EXPECT_EQ(registry::dataDecodificata(), "05121985");
}

}  // namespace
