// The self-employed pages anagrafica3 and anagrafica4 over fixture records of
// set 1, and what the agent page's recount finds after them.
#include <gtest/gtest.h>

#include "agent/contacertificati.h"
#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "platform/cp1252.h"
#include "records/basew.h"
#include "records/text.h"
#include "registry/finestre/anagrafiche.h"
#include "tests/registry/pages.h"
#include "tests/registry/registry_fixture.h"
#include "tests/support/records_fixture.h"

using records::basew;
using testing_support::click;
using testing_support::enter;
using testing_support::focusedBox;
using testing_support::key;
using testing_support::lineText;
using testing_support::text;
using testing_support::type;

namespace {

const records::Layout& layout() { return archives::cuautLayout(); }
constexpr std::size_t kLength = 800;
// Boxes of the first page whose number is also the label of their field in the layout, so one loop
// can compare box and record.
constexpr int kBoxes1[] = {20, 1, 2, 3, 4, 5, 6, 7, 27, 11, 12, 13, 14, 15, 16};

// A record in use with every field its own upper-case text, the payee's
// kind and code as given, and its tail (characters 585 to 800) marked.
std::string everyField(const std::string& tipo = "0", const std::string& code = "BNCLRA85T45A794X") {
  // The two given fields are laid over the distinct texts afterwards, because the checks on the
  // code depend on the kind in field 20.
  return testing_support::withFields(layout(), testing_support::distinctRecord(layout(), true),
                                     {{"1", code}, {"20", tipo}});
}

// Works on its own copy of the record, so the caller's text stays as the reference for later
// comparisons.
std::string with(std::string record, testing_support::FieldValues values) {
  return testing_support::withFields(layout(), std::move(record), values);
}
std::string field(const std::string& record, const char* name) {
  return testing_support::fieldOf(layout(), record, name);
}

class AutonomiTest : public testing_support::RegistryTest {
 protected:
  void writeAcu(const std::vector<std::string>& records) { writeFile(archive("ACU"), join(records, kLength)); }
  // Record n of the archive as it is on disk, counted from 1, and not as a page shows it.
  std::string acu(long n) const { return stored("ACU", n, kLength); }
  std::vector<std::string> messages() const { return fake.dialogs->texts(); }
};

TEST_F(AutonomiTest, PageOneOpensOnSlotOneInUpperCaseWithTheSelfEmployedMaximum) {
  writeParameters("100", "20");
  const std::string rec = with(everyField(), {{"2", "rossi"}, {"41", std::string(24, '\0')}});
  writeAcu({rec});
  registry::Anagrafica3 page(nullptr);
  EXPECT_EQ(page.objectName(), "anagrafica3");
  EXPECT_EQ(page.windowTitle(), "quelba 2020 - Anagrafica lavoro autonomo pagina 1 Certificazione LEGNOARTE ESEMPIO");
  EXPECT_EQ(page.size(), QSize(1000, 360));
  EXPECT_EQ(lineText(&page, "ureco"), "20");
  EXPECT_EQ(lineText(&page, "record"), " 1");
  for (int box : kBoxes1) {
    const std::string label = std::to_string(box);
    // The stored text may be in lower case, as rossi is here, but the page shows it in upper case.
    EXPECT_EQ(text(page, box), platform::upperCp1252(field(rec, label.c_str()))) << box;
  }
  EXPECT_EQ(page.Tx(5)->maxLength(), 8);
  // Twenty-five clicks would pass the maximum of 20 set by writeParameters; the page has to stop
  // there. The archive holds one record, so slot 20 shows a blank kind.
  for (int i = 0; i < 25; ++i) click(&page, "recos");
  EXPECT_EQ(basew().recdip, 20);
  EXPECT_EQ(text(page, 20), " ");  // a slot not in use
  EXPECT_TRUE(messages().empty());
}

TEST_F(AutonomiTest, LeavingTheCodeBoxChecksByTheKindOfPayee) {
  struct Case {
    const char* name;
    std::string tipo, typed;
    std::string box1;
    std::vector<std::string> messages;
    int focus;
    // True where the code must fill boxes 4 to 7. In BNCLRA85T45A794X, 85 is the year, T is
    // December and 45 is day 5 plus the 40 added for a woman, so the boxes get F and 05121985;
    // A794 is the code of Bergamo.
    bool decoded;
  } cases[] = {
      {"person", "0", "bnclra85t45a794x", "BNCLRA85T45A794X", {}, 2, true},
      {"slot not in use", " ", "BNCLRA85T45A794X", "BNCLRA85T45A794X", {}, 2, true},
      {"person, wrong code", "0", "BNCLRA85T45A794Y", "BNCLRA85T45A794Y", {"Codice errato: il cin e'   X"}, 1, false},
      {"person without code", "0", "0", "0", {}, 2, false},
      {"company", "1", "02847160161", "02847160161     ", {}, 2, false},
      {"company, wrong digit", "1", "02847160162", "02847160162", {"Codice errato: il cin e'    1"}, 1, false},
      {"company given a codice fiscale",
       "1",
       "BNCLRA85T45A794X",
       "BNCLRA85T45A794X",
       {"Codice errato: il cin e'    3"},
       1,
       false},
      {"company without code", "1", "", "", {}, 2, false},
      {"unknown kind", "2", "anything", "anything", {}, 2, false},
      {"empty kind", "", "anything", "anything", {}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The boxes start with marker texts, so a case that must not decode shows that it left them
    // alone.
    writeAcu({testing_support::recordImage(layout(), {{"4", "X"}, {"5", "99999999"}, {"6", "TYPED"}, {"7", "ZZ"}})});
    fake.dialogs->clear();
    registry::Anagrafica3 page(nullptr);
    testing_support::showActive(&page);
    ui::imposta(page.Tx(20), c.tipo);
    type(page, 1, c.typed);
    // The check runs on leaving box 1, brought about by moving to box 2. A wrong code brings the
    // focus back to box 1, while the typed text stays to be corrected.
    enter(page, 2);
    // An accepted company code is filled with blanks to 16 characters, 11 digits and 5 blanks; a
    // refused one stays as typed.
    EXPECT_EQ(text(page, 1), c.box1);
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(focusedBox(page), c.focus);
    // Whatever the check did along the way, the shared object must still point to slot 1 and
    // record 1 afterwards.
    EXPECT_EQ(basew().canale, 1);
    EXPECT_EQ(basew().numrec, 1);
    EXPECT_EQ(text(page, 4), c.decoded ? "F" : "X");
    EXPECT_EQ(text(page, 5), c.decoded ? "05121985" : "99999999");
    EXPECT_EQ(records::trimBlanks(text(page, 6)), c.decoded ? "BERGAMO" : "TYPED");
    EXPECT_EQ(text(page, 7), c.decoded ? "BG" : "ZZ");
  }
}

TEST_F(AutonomiTest, StoresWriteTheImageByteForByteWithTheirCaseRules) {
  const std::string rec = with(everyField("1", "02847160161"), {{"3", "anna"}});
  writeAcu({rec, std::string(kLength, ' ')});
  registry::Anagrafica3 page(nullptr);
  // The two leading blanks go first and the rest is cut to the 24 characters of the field, which
  // ends it at edil.
  ui::imposta(page.Tx(2), "  societ\xE0 cooperativa edilizia lombarda");
  ui::imposta(page.Tx(27), "0012");
  ui::imposta(page.Tx(11), "citt\xE0");
  // The first click is answered No and must leave the record as it was; the second is answered Yes
  // and stores.
  fake.dialogs->answers = {platform::Answer::No, platform::Answer::Yes};
  click(&page, "conferma");
  EXPECT_EQ(acu(1), rec);
  click(&page, "conferma");
  // page 1 keeps the case as typed; every loaded field goes back upper-cased
  const std::string stored1 = acu(1);
  EXPECT_EQ(stored1.size(), kLength);
  EXPECT_EQ(stored1.substr(584), rec.substr(584));  // the tail is never written
  // Field 3 was not edited, yet anna comes back as ANNA, because loading had already put it in
  // upper case.
  EXPECT_EQ(stored1.substr(0, 584),
            with(rec, {{"2", "societ\xE0 cooperativa edil"}, {"3", "ANNA"}, {"27", "0012"}, {"11", "citt\xE0"}})
                .substr(0, 584));
  page.close();

  // page 2 upper-cases what it stores, accents included, and keeps the rest
  basew().recdip = 1;
  registry::Anagrafica4 page2(nullptr);
  EXPECT_EQ(page2.windowTitle(), "quelba 2020 - Anagrafica lavoro autonomo pagina 2 Certificazione LEGNOARTE ESEMPIO");
  EXPECT_EQ(page2.size(), QSize(822, 181));
  EXPECT_EQ(lineText(&page2, "record"), "1");
  EXPECT_EQ(page2.Tx(20), nullptr);
  ui::imposta(page2.Tx(19), " via libert\xE0 9");
  ui::imposta(page2.Tx(17), "ch-123");
  // Field 30 changes on disk after the page has loaded. It must survive the store, so salva may
  // not write back an old image of the whole record.
  const std::string meanwhile = with(stored1, {{"30", "777.00"}});  // written by a companion program
  writeAcu({meanwhile, std::string(kLength, ' ')});
  ASSERT_TRUE(page2.salva());
  // The second page also changes fields that it does not show: 2 and 11, left in mixed case by the
  // first page, become upper case, with the accented byte E0 turned into C0.
  EXPECT_EQ(
      acu(1),
      with(meanwhile,
           {{"19", "VIA LIBERT\xC0 9"}, {"17", "CH-123"}, {"2", "SOCIET\xC0 COOPERATIVA EDIL"}, {"11", "CITT\xC0"}}));
}

TEST_F(AutonomiTest, AnEmptySlotBecomesARecordInUseAndBlankingEmptiesIt) {
  registry::Anagrafica3 page(nullptr);
  ui::imposta(page.Tx(2), "VERDI");
  ASSERT_TRUE(page.salva());
  // The archive must now hold exactly one record, with the fields not typed in at the defaults of
  // a record in use.
  EXPECT_EQ(readFile(archive("ACU")), testing_support::recordImage(layout(), {{"2", "VERDI"}}));
  fake.dialogs->answers = {platform::Answer::Yes};
  click(&page, "Command1");
  EXPECT_EQ(fake.dialogs->shown.back().title, "Cancella dati");
  // Blanking overwrites the record with 800 blanks and does not shorten the file, so the records
  // after it would keep their numbers.
  EXPECT_EQ(readFile(archive("ACU")), std::string(kLength, ' '));
  for (int box : kBoxes1) EXPECT_EQ(text(page, box), std::string(layout().at(std::to_string(box)).width, ' '));
}

TEST_F(AutonomiTest, TheKeysThatDifferFromTheEmployeePages) {
  const std::string rec = everyField();
  writeAcu({rec});
  {
    registry::Anagrafica3 page(nullptr);
    testing_support::showActive(&page);
    EXPECT_EQ(focusedBox(page), 20);
    key(page, 20, Qt::Key_Escape);  // Esc does nothing in box 20
    EXPECT_TRUE(page.isVisible());
    enter(page, 3);
    // Neither Return nor Up moves the focus out of box 3.
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Up}) {
      key(page, 3, k);
      EXPECT_EQ(focusedBox(page), 3);
    }
    ui::imposta(page.Tx(3), "CHANGED");
    // The box was changed just before, so an unchanged record proves that F9 stored nothing.
    key(page, 3, Qt::Key_F9);  // no store
    EXPECT_EQ(acu(1), rec);
    // From box 3 Esc does close the page, unlike box 20 above, and with it the slots in the shared
    // object.
    key(page, 3, Qt::Key_Escape);
    EXPECT_FALSE(page.isVisible());
    for (int slot = 0; slot < records::kSlots; ++slot) EXPECT_FALSE(basew().aperto(slot)) << slot;
  }
  basew().recdip = 1;
  registry::Anagrafica4 page(nullptr);
  testing_support::showActive(&page);
  EXPECT_EQ(focusedBox(page), 19);
  // Return goes round the boxes in this order and from 18 comes back to 19, which is not the order
  // of their numbers.
  const std::pair<int, int> enterSteps[] = {{19, 21}, {21, 17}, {17, 18}, {18, 19}};
  for (const auto& [from, to] : enterSteps) {
    enter(page, from);
    key(page, from, Qt::Key_Return);
    EXPECT_EQ(focusedBox(page), to) << from;
  }
  enter(page, 21);
  key(page, 21, Qt::Key_Up);
  EXPECT_EQ(focusedBox(page), 19);
  testing_support::ScriptedPicks picks;
  // The answer must be ready before the click, because the choice is asked for while the click is
  // handled.
  picks.picker->answers = {{true, 1}};
  click(&page, "Command2");
  EXPECT_EQ(text(page, 21), "002");
  EXPECT_EQ(text(page, 18), "AFGHANISTAN");
  // Boxes 21 and 18 now differ from the record, so the comparison would show a store made by F9.
  key(page, 18, Qt::Key_F9);
  EXPECT_EQ(acu(1), rec);
}

TEST_F(AutonomiTest, MunicipalitySearchesFillTheDomicileBoxes) {
  writeAcu({everyField()});
  testing_support::ScriptedPicks picks;
  registry::Anagrafica3 page(nullptr);
  ui::imposta(page.Tx(14), "mil");
  picks.picker->answers = {{true, 0}};
  click(&page, "Command3");
  EXPECT_EQ(text(page, 14), records::padTo("MILANO", 24));
  EXPECT_EQ(text(page, 15), "MI");
  EXPECT_EQ(text(page, 16), "F205");
  // Kept to compare later: the search for box 6 fills in the name alone, whereas the one for box
  // 14 also sets the province and the code.
  const std::string prov = text(page, 7);
  ui::imposta(page.Tx(6), "berg");
  picks.picker->answers = {{true, 0}};
  click(&page, "Command4");
  EXPECT_EQ(text(page, 6), records::padTo("BERGAMO", 24));
  EXPECT_EQ(text(page, 7), prov);
}

// What the pages store is what the agent page's recount counts.
TEST_F(AutonomiTest, TheRecountCountsWhatThePagesStore) {
  writeParameters("5", "5");
  // Replaces the first 1200 bytes, which hold the certificate type, and keeps what follows. The
  // old content is read while the argument is built, so before writeFile replaces the file.
  writeFile(archive("FCU"),
            archives::immagineFrontespizio(
                testing_support::fieldArrays(archives::frontespiziocuLayout(), {{"tipocertificazione", "3"}}).campicu) +
                readFile(archive("FCU")).substr(1200));
  const auto dip = [](const char* amount) {
    return testing_support::fullRecord(archives::cudipLayout(), {{"A22", amount}});
  };
  // Two employees have an amount and the third has none. Blanking the second leaves one to count,
  // and the name stored there afterwards does not bring it back.
  writeFile(archive("DCU"), dip("100") + dip("200") + dip(""));
  // The first payee has an amount in field 22, the second in field 23 and the third in neither.
  // The first is stored again with a new name and keeps its amount, the second is blanked, so one
  // remains.
  writeAcu({with(everyField(), {{"22", "50"}}), with(everyField(), {{"23", "70"}}), everyField()});
  {
    registry::Anagrafica1 page(nullptr);
    click(&page, "recos");
    fake.dialogs->answers = {platform::Answer::Yes};
    click(&page, "Command1");  // employee 2 blanked
    ui::imposta(page.Tx(2), "NEW");
    ASSERT_TRUE(page.salva());  // a slot without income stays uncounted
  }
  {
    registry::Anagrafica3 page(nullptr);
    ui::imposta(page.Tx(2), "KEPT AMOUNT");
    ASSERT_TRUE(page.salva());
    click(&page, "recos");
    fake.dialogs->answers = {platform::Answer::Yes};
    click(&page, "Command1");
  }
  ASSERT_TRUE(agent::contacertificati());
  // The counts are read from the archive after the recount, as they are stored in its first record
  // and not returned by the call.
  const std::string record1 = readFile(archive("FCU")).substr(0, 1200);
  EXPECT_EQ(records::trimBlanks(records::cut(archives::frontespiziocuLayout().at("numcertdip"), record1)), "1");
  EXPECT_EQ(records::trimBlanks(records::cut(archives::frontespiziocuLayout().at("numcertaut"), record1)), "1");
}

}  // namespace
