// The employee pages anagrafica1 and anagrafica2 over fixture records of set 1.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "archives/cudip.h"
#include "platform/cp1252.h"
#include "records/basew.h"
#include "records/text.h"
#include "registry/finestre/anagrafiche.h"
#include "tests/registry/pages.h"
#include "tests/registry/registry_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/modal.h"
#include "tests/support/records_fixture.h"
#include "ui/finestre.h"

using records::basew;
using testing_support::click;
using testing_support::enter;
using testing_support::focusedBox;
using testing_support::key;
using testing_support::lineText;
using testing_support::text;
using testing_support::type;

namespace {

const records::Layout& layout() { return archives::cudipLayout(); }
// The length of one slot in the DCU archive. The image of the fields is shorter, 5425 characters,
// so the last record of a file may end before its slot does.
constexpr std::size_t kLength = 6000;

// A record with every field different, a sound code in box 1 (so that
// leaving it lets the user go on) and A177 not zero, so that A176 shows.
std::string everyField() {
  return testing_support::withFields(layout(), testing_support::distinctRecord(layout(), false),
                                     {{"A1", "BNCLRA85T45A794X"}, {"A177", "5"}});
}

// The record is copied, so one fixture can give both the stored and the expected image.
std::string with(std::string record, testing_support::FieldValues values) {
  return testing_support::withFields(layout(), std::move(record), values);
}
std::string field(const std::string& record, const char* name) {
  return testing_support::fieldOf(layout(), record, name);
}
::testing::AssertionResult sameRecord(const std::string& actual, const std::string& expected) {
  return testing_support::sameRecord(layout(), actual, expected);
}

class DipendentiTest : public testing_support::RegistryTest {
 protected:
  // Records go in from slot 1 on, and dcu(n) counts the same way.
  void writeDcu(const std::vector<std::string>& records) { writeFile(archive("DCU"), join(records, kLength)); }
  std::string dcu(long n) const { return stored("DCU", n, kLength); }
  std::vector<std::string> messages() const { return fake.dialogs->texts(); }
};

// The box of each field on page 1, as the page shows them.
constexpr std::pair<int, const char*> kPagina1[] = {
    {1, "A1"},   {2, "A2"},   {3, "A3"},   {4, "A4"},    {5, "A5"},    {6, "A6"},   {7, "A7"},  {8, "A51"},
    {9, "A50"},  {10, "A11"}, {11, "A12"}, {12, "A176"}, {13, "A180"}, {14, "A8"},  {15, "A9"}, {16, "A10"},
    {17, "A11"}, {18, "A14"}, {19, "A12"}, {20, "A13"},  {21, "A15"},  {22, "A16"},
};

TEST_F(DipendentiTest, PageOneOpensOnSlotOneWithEveryBoxFromItsField) {
  const std::string rec = everyField();
  writeDcu({rec, with(rec, {{"A2", "SECONDO"}})});
  // Page 1 must ignore the slot it finds in the shared state and start at 1.
  basew().recdip = 7;
  registry::Anagrafica1 page(nullptr);
  EXPECT_EQ(page.objectName(), "anagrafica1");
  EXPECT_EQ(page.windowTitle(), "quelba2020 - Anagrafica dipendente - pagina 1 Ditta LEGNOARTE ESEMPIO");
  EXPECT_EQ(page.size(), QSize(1000, 437));
  EXPECT_EQ(basew().recdip, 1);
  EXPECT_EQ(lineText(&page, "record"), " 1");
  EXPECT_EQ(lineText(&page, "ureco"), "50");
  // Boxes 10 and 17 both show A11, and boxes 11 and 19 both show A12.
  for (const auto& [box, name] : kPagina1) EXPECT_EQ(text(page, box), field(rec, name)) << box;
  EXPECT_EQ(page.Tx(5)->maxLength(), 8);
  // 32767 is the limit a QLineEdit has by default: box 2 takes a text of that length, and the cut
  // to the field comes with the store.
  EXPECT_EQ(page.Tx(2)->maxLength(), 32767);
  EXPECT_EQ(page.Tx(1)->geometry(), QRect(128, 24, 144, 26));
  EXPECT_EQ(basew().canale, 1);
  EXPECT_TRUE(basew().aperto(1));
  // Only the archive's own channel stays open once the page is up.
  EXPECT_FALSE(basew().aperto(2));
  EXPECT_FALSE(basew().aperto(10));
  EXPECT_TRUE(sameRecord(dcu(1), rec));  // opening writes nothing
  EXPECT_TRUE(messages().empty());

  // The page is shown only now, because the focus, the hint in the status bar and the trimming
  // come with entering a box.
  testing_support::showActive(&page);
  EXPECT_EQ(focusedBox(page), 1);
  EXPECT_EQ(testing_support::statusText(&page), " Digitare 0 se mancante o errato");
  EXPECT_EQ(text(page, 1), records::trimBlanks(field(rec, "A1")));  // trimmed on entry
  enter(page, 13);
  EXPECT_EQ(testing_support::statusText(&page), " Data iscrizione Fondo di Previdenza complementare   ggmmaaaa");
}

TEST_F(DipendentiTest, MovingStaysWithinOneAndTheCountAndDropsWhatWasTyped) {
  // The maximum equals the number of records written, so slot 3 is the last that can be reached.
  writeParameters("3", "50");
  writeDcu(
      {with(everyField(), {{"A2", "UNO"}}), with(everyField(), {{"A2", "DUE"}}), with(everyField(), {{"A2", "TRE"}})});
  const std::string before = readFile(archive("DCU"));
  registry::Anagrafica1 page(nullptr);
  EXPECT_EQ(lineText(&page, "ureco"), "3");
  struct Step {
    const char* button;
    long slot;
    const char* surname;
  } steps[] = {{"recop", 1, "UNO"}, {"recos", 2, "DUE"}, {"recos", 3, "TRE"}, {"recos", 3, "TRE"},
               {"recop", 2, "DUE"}, {"recop", 1, "UNO"}, {"recop", 1, "UNO"}};
  for (const Step& s : steps) {
    // Typing before the click shows that a move loads the record again, even when it stays put:
    // recop on slot 1 brings "UNO" back.
    ui::imposta(page.Tx(2), "TYPED BUT NOT STORED");
    click(&page, s.button);
    EXPECT_EQ(basew().recdip, s.slot) << s.button;
    EXPECT_EQ(lineText(&page, "record"), " " + std::to_string(s.slot));
    EXPECT_EQ(records::trimBlanks(text(page, 2)), s.surname);
    EXPECT_EQ(basew().canale, 1);
    EXPECT_EQ(basew().numrec, s.slot);
  }
  // The whole file is compared, so a store by any of the moves would show.
  EXPECT_EQ(readFile(archive("DCU")), before);
  EXPECT_TRUE(messages().empty());
}

TEST_F(DipendentiTest, WithoutAValidMaximumThereIsNothingToEditOrStore) {
  // A zero, an empty text, a negative number and a text without digits lead to the same result, a
  // maximum of 0.
  for (const char* maxdip : {"0", "", "-3", "ABC"}) {
    SCOPED_TRACE(maxdip);
    writeParameters(maxdip, "50");
    writeDcu({everyField()});
    const std::string before = readFile(archive("DCU"));
    // The list is emptied before the page is built, as the message about the maximum is counted
    // below.
    fake.dialogs->clear();
    registry::Anagrafica1 page(nullptr);
    EXPECT_EQ(lineText(&page, "ureco"), "0");
    EXPECT_FALSE(page.modificabile());
    for (const auto& [box, name] : kPagina1) {
      EXPECT_FALSE(page.Tx(box)->isEnabled()) << box;
      EXPECT_EQ(text(page, box), "") << box;
    }
    for (const char* b : {"conferma", "Command1", "avanti"})
      EXPECT_FALSE(page.findChild<QPushButton*>(b)->isEnabled()) << b;
    // Moving has no slot to go to, and recdip stays at 1.
    click(&page, "recos");
    click(&page, "recop");
    EXPECT_EQ(basew().recdip, 1);
    EXPECT_FALSE(page.salva());
    // Both are called directly, since a disabled button would not pass a click on. They have to
    // refuse on their own, without a further message.
    page.conferma();
    page.cancella();
    EXPECT_EQ(readFile(archive("DCU")), before);
    // the box that says why is the only one: slot 0 is never read or written
    ASSERT_EQ(messages().size(), 1u);
    // rfind with position 0 looks only at the start of the text, so the rest of the message may
    // vary.
    EXPECT_EQ(messages()[0].rfind("Numero massimo di lavoratori dipendenti", 0), 0u) << messages()[0];
  }
}

TEST_F(DipendentiTest, StoreWritesTheImageByteForByteAndKeepsEveryFieldThePageDoesNotShow) {
  const std::string rec = everyField();
  // Two equal records make a store into the wrong slot visible in slot 1.
  writeDcu({rec, rec});
  registry::Anagrafica1 page(nullptr);
  click(&page, "recos");
  // This entry of the shared field array has no place in the record, so the store must leave it
  // out of the image.
  basew().campicu[archives::kCampoSenzaPosto] = "SHOULD NEVER REACH THE FILE";
  // The leading blank is dropped before the cut to 24, so the field ends in "CARATTE" and not one
  // letter earlier.
  ui::imposta(page.Tx(2), " UNCOGNOMEDITRENTACARATTERIPERFETTI");  // 34 characters after the blank
  ui::imposta(page.Tx(3), "mario");
  ui::imposta(page.Tx(10), "SCARTATO");  // boxes 17 and 19 decide A11 and A12
  ui::imposta(page.Tx(11), "XX");
  ui::imposta(page.Tx(17), "bergamo");
  ui::imposta(page.Tx(19), "BG");
  // An empty box is stored as a field full of blanks. A176 was showing here, so emptying its box
  // really clears it.
  ui::imposta(page.Tx(12), "");
  ui::imposta(page.Tx(9), "");

  // The answers are used in order: the first click on conferma is refused, the second accepted.
  fake.dialogs->answers = {platform::Answer::No, platform::Answer::Yes};
  click(&page, "conferma");
  EXPECT_TRUE(sameRecord(dcu(2), rec));
  click(&page, "conferma");
  // Page 1 keeps the case as typed, so "mario" goes into the file in lower case. A11 and A12 come
  // from boxes 17 and 19, not from "SCARTATO" and "XX".
  const std::string expected = with(rec, {{"A1", records::trimBlanks(field(rec, "A1"))},
                                          {"A2", "UNCOGNOMEDITRENTACARATTE"},
                                          {"A3", "mario"},
                                          {"A11", "bergamo"},
                                          {"A12", "BG"},
                                          {"A176", ""},
                                          {"A50", ""}});
  EXPECT_TRUE(sameRecord(dcu(2), expected));
  EXPECT_TRUE(sameRecord(dcu(1), rec));
  ASSERT_EQ(fake.dialogs->shown.size(), 2u);
  EXPECT_EQ(fake.dialogs->shown[0].text, "Conferma ");
  EXPECT_EQ(fake.dialogs->shown[0].title, "Modifica dei dati");
  // the boxes keep what was typed; the record is not loaded again
  EXPECT_EQ(text(page, 10), "SCARTATO");
  EXPECT_EQ(basew().recdip, 2);
}

TEST_F(DipendentiTest, TextsLongerThanTheirBoxesAreCutAndMoveNoOtherField) {
  const std::string rec = everyField();
  writeDcu({rec});
  registry::Anagrafica1 page(nullptr);
  // The number in the text differs from box to box, so a value stored in the wrong field shows.
  // With the 40 letters it has 42 or 43 characters.
  for (const auto& [box, name] : kPagina1) ui::imposta(page.Tx(box), "L" + std::to_string(box) + std::string(40, 'x'));
  ui::imposta(page.Tx(5), "1a0b1980zz");  // letters in a date are the user's to check
  ASSERT_TRUE(page.salva());
  std::string expected = rec;
  for (const auto& [box, name] : kPagina1) {
    if (box == 10 || box == 11) continue;  // boxes 17 and 19 decide A11 and A12
    const records::Field& f = layout().at(name);
    // Positions in the layout count from 1, hence the - 1. The text is padded and then cut to the
    // exact width, so the replacement leaves the later fields where they were. It is read back
    // from the box, which may already have shortened it.
    expected.replace(f.pos - 1, f.width, records::padTo(ui::testo(page.Tx(box)), f.width).substr(0, f.width));
  }
  // Box 5 holds eight characters, so the two z at the end are lost and the letters inside stay.
  EXPECT_EQ(field(expected, "A5"), "1a0b1980");
  EXPECT_EQ(field(expected, "A2"), "L2" + std::string(22, 'x'));
  EXPECT_TRUE(sameRecord(dcu(1), expected));
}

TEST_F(DipendentiTest, StoreKeepsWhatAnotherProgramWroteSinceTheLoad) {
  const std::string rec = everyField();
  writeDcu({rec});
  registry::Anagrafica1 page(nullptr);
  ui::imposta(page.Tx(2), "BIANCHI");
  // a companion program writes income and an heir's row meanwhile
  const std::string meanwhile = with(rec, {{"A22", "1500.00"}, {"B110", "2018"}, {"A3", "CHANGED"}});
  // The file changes between the load and the store. A22 and B110 have no box on page 1 and must
  // survive, so the store has to read the record again first.
  writeDcu({meanwhile});
  ASSERT_TRUE(page.salva());
  // A3 has a box, so the value loaded at the start replaces the "CHANGED" written meanwhile.
  EXPECT_TRUE(
      sameRecord(dcu(1), with(meanwhile, {{"A1", field(rec, "A1")}, {"A2", "BIANCHI"}, {"A3", field(rec, "A3")}})));
}

TEST_F(DipendentiTest, ThePensionCodeLeavesTheArchiveOnlyWhenTheUserClearsIt) {
  // Box 12 shows A176 only when A177, A178 or A179 holds an amount. An empty text and a "0" both
  // count as none, so slots 1 and 2 hide the code and slot 3, with 10 in A178, shows it.
  const std::string noAmounts = with(everyField(), {{"A176", "1234"}, {"A177", ""}, {"A178", "0"}, {"A179", ""}});
  writeDcu({noAmounts, noAmounts, with(noAmounts, {{"A178", "10"}})});
  registry::Anagrafica1 page(nullptr);
  EXPECT_EQ(text(page, 12), "    ");  // not shown without an amount
  // The blank box must not be taken for a cleared one, or a store after another change would erase
  // a code the user never saw.
  ASSERT_TRUE(page.salva());
  EXPECT_EQ(field(dcu(1), "A176"), "1234");  // but kept as stored
  click(&page, "recos");
  // A code typed into the box while the stored one is hidden replaces it.
  ui::imposta(page.Tx(12), "5678");
  ASSERT_TRUE(page.salva());
  EXPECT_EQ(field(dcu(2), "A176"), "5678");
  click(&page, "recos");
  EXPECT_EQ(text(page, 12), "1234");
  // Here the code was on view, so the empty box is the user's wish and the field is blanked.
  ui::imposta(page.Tx(12), "");
  ASSERT_TRUE(page.salva());
  EXPECT_EQ(field(dcu(3), "A176"), "    ");
}

TEST_F(DipendentiTest, AnEmptyArchiveGetsARecordInUseFromTheSurnameAlone) {
  registry::Anagrafica1 page(nullptr);
  // Two moves lead to slot 3 of a file that has no records yet.
  for (int i = 0; i < 2; ++i) click(&page, "recos");
  ui::imposta(page.Tx(2), "VERDI");
  ASSERT_TRUE(page.salva());
  const std::string bytes = readFile(archive("DCU"));
  // Slots 1 and 2 take 12000 characters and the image of slot 3 another 5425, so the file ends at
  // 17425 and the last slot is not filled up.
  ASSERT_EQ(bytes.size(), 2u * kLength + 5425);
  EXPECT_EQ(bytes.substr(2 * kLength), testing_support::recordImage(layout(), {{"A2", "VERDI"}}));
  // Going away and back loads the slot from the file, so the name seen below is the stored one and
  // not the typed one.
  click(&page, "recop");
  click(&page, "recos");
  EXPECT_EQ(text(page, 2), records::padTo("VERDI", 24));
}

TEST_F(DipendentiTest, F9StoresWithoutAskingOnPageOneOnly) {
  const std::string rec = everyField();
  writeDcu({rec});
  registry::Anagrafica1 page(nullptr);
  testing_support::showActive(&page);
  // Box 1 has the focus when the page is shown, so going to box 3 also runs the check of the code.
  type(page, 3, "GIUSEPPE");
  key(page, 3, Qt::Key_F9);
  // leaving box 1 decoded the code into boxes 4 to 7
  EXPECT_TRUE(sameRecord(
      dcu(1), with(rec, {{"A4", "F"}, {"A5", "05121985"}, {"A6", "BERGAMO"}, {"A7", "BG"}, {"A3", "GIUSEPPE"}})));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(focusedBox(page), 3);
  page.close();

  // The slot is set again for page 2, which opens on the one it finds in basew.
  basew().recdip = 1;
  registry::Anagrafica2 page2(nullptr);
  testing_support::showActive(&page2);
  type(page2, 19, "VIA ROMA 1");
  // Read after the store of page 1, so that only a write by page 2 could make a difference.
  const std::string before = dcu(1);
  key(page2, 19, Qt::Key_F9);
  EXPECT_TRUE(sameRecord(dcu(1), before));
}

TEST_F(DipendentiTest, BlankingWritesSixThousandBlanksOnlyOnYes) {
  const std::string rec = everyField();
  writeDcu({rec, rec, rec});
  registry::Anagrafica1 page(nullptr);
  click(&page, "recos");
  // Only the first click has a scripted answer. The second goes through, as the fake then answers
  // Yes by itself.
  fake.dialogs->answers = {platform::Answer::No};
  click(&page, "Command1");
  EXPECT_TRUE(sameRecord(dcu(2), rec));
  click(&page, "Command1");
  ASSERT_EQ(fake.dialogs->shown.size(), 2u);
  EXPECT_EQ(fake.dialogs->shown[1].title, "Cancella dati");
  // The blanks fill the whole slot of 6000 and not just the 5425 characters of the image, so
  // nothing of the old record is left behind the fields.
  EXPECT_EQ(dcu(2), std::string(kLength, ' '));
  EXPECT_TRUE(sameRecord(dcu(1), rec));
  EXPECT_TRUE(sameRecord(dcu(3), rec));
  for (const auto& [box, name] : kPagina1) EXPECT_EQ(text(page, box), std::string(layout().at(name).width, ' ')) << box;
}

// Leaving box 1 checks the code and decodes a sound one.
TEST_F(DipendentiTest, LeavingTheCodeBoxChecksAndDecodes) {
  struct Case {
    const char* name;
    std::string typed;
    std::string box1;
    std::vector<std::string> messages;
    int focus;     // where the focus ends
    bool decoded;  // boxes 4 to 7 from the code
  } cases[] = {
      {"sound", "BNCLRA85T45A794X", "BNCLRA85T45A794X", {}, 2, true},
      {"lower case", "bnclra85t45a794x", "BNCLRA85T45A794X", {}, 2, true},
      {"wrong check character", "BNCLRA85T45A794Y", "BNCLRA85T45A794Y", {"Codice errato: il cin e'   X"}, 1, false},
      {"too short", "BNCLRA85T45", "BNCLRA85T45", {"Codice FORMALMENTE errato"}, 1, false},
      {"no code", "0", "0", {}, 2, false},
      {"empty", "", "", {}, 2, false},
      // sound, but its birthplace (Z404) is not in the table: nothing decoded
      {"birthplace not found", "VRDGNN70A01Z404E", "VRDGNN70A01Z404E", {}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // X, 99999999, TYPED and ZZ are not what the decoding gives, so they tell an untouched box
    // from a filled one.
    writeDcu(
        {testing_support::recordImage(layout(), {{"A4", "X"}, {"A5", "99999999"}, {"A6", "TYPED"}, {"A7", "ZZ"}})});
    fake.dialogs->clear();
    auto& bw = basew();
    // another person's data from an earlier decoding must never reach these boxes
    bw.sesso = "M";
    bw.descomune = "ALTRA PERSONA";
    bw.gnas = bw.mnas = "01";
    bw.anas = "1901";
    registry::Anagrafica1 page(nullptr);
    testing_support::showActive(&page);
    type(page, 1, c.typed);
    // Entering box 2 leaves box 1 and starts the check. After a wrong code the focus is back in
    // box 1, otherwise it stays in box 2.
    enter(page, 2);
    EXPECT_EQ(text(page, 1), c.box1);
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(focusedBox(page), c.focus);
    // The check must hand the shared channel and record number back as they were, on slot 1 of the
    // archive.
    EXPECT_EQ(bw.canale, 1);
    EXPECT_EQ(bw.numrec, 1);
    if (c.decoded) {
      EXPECT_EQ(text(page, 4), "F");
      // In the code 85 is the year, T stands for December and 45 is the day with 40 added for a
      // woman: 45 - 40 = 5, so F and 05121985.
      EXPECT_EQ(text(page, 5), "05121985");
      EXPECT_EQ(text(page, 6), records::padTo("BERGAMO", 24));
      EXPECT_EQ(text(page, 7), "BG");
    } else {
      // This also holds for the sound code with an unknown birthplace: nothing is filled in, not
      // even the sex and date that the code itself carries.
      EXPECT_EQ(text(page, 4), "X");
      EXPECT_EQ(text(page, 5), "99999999");
      EXPECT_EQ(records::trimBlanks(text(page, 6)), "TYPED");
      EXPECT_EQ(text(page, 7), "ZZ");
    }
  }
}

TEST_F(DipendentiTest, AFailedCheckNeverTrapsTheUserInTheCodeBox) {
  writeDcu({everyField()});
  registry::Anagrafica1 page(nullptr);
  testing_support::showActive(&page);
  // The form is right but the last character is not, so the first attempt to leave is refused with
  // a message.
  type(page, 1, "RSSMRA80A01H501X");
  enter(page, 2);
  // The rest means something only from box 1, so the test stops here if the focus is elsewhere.
  ASSERT_EQ(focusedBox(page), 1);
  type(page, 1, "");
  // An empty box and a "0" both mean that there is no code, and both let the user out.
  enter(page, 2);
  EXPECT_EQ(focusedBox(page), 2);
  type(page, 1, "0");
  enter(page, 3);
  EXPECT_EQ(focusedBox(page), 3);
  // The one message is from the wrong code; leaving with an empty box or a "0" adds none.
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(DipendentiTest, MunicipalitySearchesFillTheirBoxesOnlyOnAPick) {
  writeDcu({testing_support::recordImage(layout(), {{"A7", "XX"}})});
  testing_support::ScriptedPicks picks;
  registry::Anagrafica1 page(nullptr);
  // Name, province, postal code and municipality code stand in fixed columns, with blanks where a
  // postal code is lacking. A pick has to cut them apart again.
  const std::vector<std::string> roma = {
      "ROMA                     RM 00118 H501",
      "ROMAGNANO SESIA          NO       H502",
      "ROMANO DI LOMBARDIA      BG       H509",
  };
  struct Case {
    const char* button;
    // A 0 for prov or code means that the button fills no such box.
    int searched, name, prov, code;
  } cases[] = {{"Command2", 17, 17, 19, 20}, {"Command3", 18, 18, 21, 22}, {"Command4", 6, 6, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The leading blank and the lower case must not keep the search from finding the names that
    // begin with ROMA.
    ui::imposta(page.Tx(c.searched), " roma");
    // The first answer cancels with a row selected, and the box must still keep what was typed.
    // The second accepts row 1, counted from 0, which is ROMAGNANO SESIA.
    picks.picker->answers = {{false, 1}, {true, 1}};
    click(&page, c.button);  // cancelled
    ASSERT_EQ(picks.picker->shown.size(), 1u);
    EXPECT_EQ(picks.picker->shown[0], roma);
    EXPECT_EQ(text(page, c.searched), " roma");
    click(&page, c.button);  // picked
    EXPECT_EQ(text(page, c.name), records::padTo("ROMAGNANO SESIA", 24));
    if (c.prov) {
      EXPECT_EQ(text(page, c.prov), "NO");
    }
    if (c.code) {
      EXPECT_EQ(text(page, c.code), "H502");
    }
    EXPECT_EQ(text(page, 7), "XX");  // the birth search leaves the province alone
    // The search leaves the shared channel and record number on the page's own record.
    EXPECT_EQ(basew().canale, 1);
    EXPECT_EQ(basew().numrec, 1);
    // Emptied for the next button, which expects to find exactly one list after its first click.
    picks.picker->shown.clear();
  }
  // accents in Windows-1252, typed in lower case
  ui::imposta(page.Tx(17), "agli\xE8");
  picks.picker->answers = {{true, 0}};
  click(&page, "Command2");
  ASSERT_EQ(picks.picker->shown.size(), 1u);
  EXPECT_EQ(picks.picker->shown[0], std::vector<std::string>{"AGLI\xC8                    TO       A074"});
  EXPECT_EQ(text(page, 17), records::padTo("AGLI\xC8", 24));
  // no match: an empty list, left with Annulla
  ui::imposta(page.Tx(18), "XYZ");
  // With no rows there is nothing to select, hence the -1.
  picks.picker->answers = {{false, -1}};
  click(&page, "Command3");
  EXPECT_TRUE(picks.picker->shown.back().empty());
  EXPECT_EQ(text(page, 18), "XYZ");
  EXPECT_TRUE(messages().empty());
}

TEST_F(DipendentiTest, EnterAndUpMoveInNumberOrderAndEscClosesEveryFile) {
  writeDcu({everyField()});
  registry::Anagrafica1 page(nullptr);
  testing_support::showActive(&page);
  enter(page, 21);
  // Return moves to the next number and from box 22 round to box 1. Up goes back by one but does
  // not go round: in box 1 it stays.
  key(page, 21, Qt::Key_Return);
  EXPECT_EQ(focusedBox(page), 22);
  key(page, 22, Qt::Key_Return);
  EXPECT_EQ(focusedBox(page), 1);
  key(page, 1, Qt::Key_Up);
  EXPECT_EQ(focusedBox(page), 1);
  enter(page, 10);
  key(page, 10, Qt::Key_Up);
  EXPECT_EQ(focusedBox(page), 9);
  key(page, 9, Qt::Key_Escape);
  EXPECT_FALSE(page.isVisible());
  // The file slots are shared by the windows, so Esc must leave none of them open for the next
  // one.
  for (int slot = 0; slot < records::kSlots; ++slot) EXPECT_FALSE(basew().aperto(slot)) << slot;
}

TEST_F(DipendentiTest, AFailedReadIsNeverWrittenBack) {
  const std::string rec = everyField();
  writeDcu({rec});
  {
    registry::Anagrafica1 page(nullptr);
    // The store reads the record before it changes it. With the channel closed that read fails,
    // and writing anyway would put a record without its other fields in the file.
    basew().chiudicanale(1);  // the archive is gone from under the page
    ui::imposta(page.Tx(2), "NUOVO");
    EXPECT_FALSE(page.salva());
    EXPECT_FALSE(messages().empty());  // the slot routines said why
  }
  EXPECT_TRUE(sameRecord(dcu(1), rec));
  // an archive that cannot be opened shows nothing and stores nothing
  std::filesystem::remove(archive("DCU"));
  // A folder with the archive's name makes opening it as a file fail.
  std::filesystem::create_directories(archive("DCU"));
  fake.dialogs->clear();
  registry::Anagrafica1 page(nullptr);
  EXPECT_FALSE(messages().empty());
  EXPECT_EQ(text(page, 2), "");
  EXPECT_FALSE(page.modificabile());
  // The page stays open but refuses to store, since it has no record to start from.
  EXPECT_FALSE(page.salva());
}

// --- page 2 ---

TEST_F(DipendentiTest, PageTwoShowsTheSlotPageOneLeftAndStoresUpperCaseUpToB104) {
  std::string rec = everyField();
  // A code that page 1 would hide. Page 2 has no box for it, so its store must carry the 4321
  // through.
  const std::string noPension = with(rec, {{"A176", "4321"}, {"A177", ""}});
  writeDcu({rec, rec, noPension});
  // Page 2 keeps the slot it finds, so slot 3 and not slot 1 is shown.
  basew().recdip = 3;
  registry::Anagrafica2 page(nullptr);
  EXPECT_EQ(page.windowTitle(), "Anagrafica dipendente pagina 2  Ditta LEGNOARTE ESEMPIO");
  EXPECT_EQ(page.size(), QSize(822, 211));
  EXPECT_EQ(lineText(&page, "record"), "3");
  // On this page the box number is also the number in the field's name, so box 17 shows A17.
  for (int box = 17; box <= 21; ++box)
    EXPECT_EQ(text(page, box), field(noPension, ("A" + std::to_string(box)).c_str())) << box;
  testing_support::showActive(&page);
  EXPECT_EQ(focusedBox(page), 19);
  ui::imposta(page.Tx(19), "  rue de la paix 3 ");
  ui::imposta(page.Tx(18), "citt\xE0");
  ui::imposta(page.Tx(20), "x");
  // a companion program changes an heir's row meanwhile
  const std::string meanwhile = with(noPension, {{"B110", "2017"}});
  // Written after the load: the 2017 in B110 survives only if the store reads the record again.
  writeDcu({rec, rec, meanwhile});
  fake.dialogs->answers = {platform::Answer::Yes};
  click(&page, "conferma");
  // A17 and A21 were not typed into, yet they are upper-cased along with the boxes that were.
  EXPECT_TRUE(
      sameRecord(dcu(3), with(meanwhile, {{"A19", "RUE DE LA PAIX 3"},
                                          {"A18", "CITT\xC0"},
                                          {"A20", "X"},
                                          {"A17", platform::upperCp1252(records::trimBlanks(field(rec, "A17")))},
                                          {"A21", platform::upperCp1252(field(rec, "A21"))}})));
  EXPECT_TRUE(sameRecord(dcu(1), rec));
  EXPECT_EQ(basew().recdip, 3);
}

TEST_F(DipendentiTest, PageTwoMovesInNumberOrderAndPicksAForeignState) {
  writeDcu({everyField()});
  basew().recdip = 1;
  registry::Anagrafica2 page(nullptr);
  testing_support::showActive(&page);
  // Return follows this order, which begins at box 19, where the page opens, and passes from 21 to
  // 17. Up goes by number instead and stops at 17.
  const std::pair<int, int> enterSteps[] = {{19, 20}, {20, 21}, {21, 17}, {17, 18}};
  for (const auto& [from, to] : enterSteps) {
    enter(page, from);
    key(page, from, Qt::Key_Return);
    EXPECT_EQ(focusedBox(page), to) << from;
  }
  key(page, 18, Qt::Key_Up);
  EXPECT_EQ(focusedBox(page), 17);
  key(page, 17, Qt::Key_Up);
  EXPECT_EQ(focusedBox(page), 17);

  testing_support::ScriptedPicks picks;
  const std::string before18 = text(page, 18), before21 = text(page, 21);
  // One answer for each of the three clicks: row 11 cancelled, row 11 picked, row 13 picked.
  picks.picker->answers = {{false, 11}, {true, 11}, {true, 13}};
  click(&page, "Command2");
  EXPECT_EQ(text(page, 18), before18);
  EXPECT_EQ(text(page, 21), before21);
  ASSERT_EQ(picks.picker->shown.size(), 1u);
  EXPECT_EQ(picks.picker->shown[0].size(), 283u);
  click(&page, "Command2");
  EXPECT_EQ(text(page, 21), "197");
  // The name of the state is cut to the 24 characters of the field, in the middle of a word.
  EXPECT_EQ(text(page, 18), "ANTIGUA e BARBUDA (LEEWA");
  click(&page, "Command2");
  EXPECT_EQ(text(page, 21), "999");
  EXPECT_EQ(text(page, 18), "APOLIDE");
}

TEST_F(DipendentiTest, ThePagesHandOverThroughTheWindowTableOnTheSameSlot) {
  const std::string rec = everyField();
  // Only the seventh record has "SETTIMO" in A19, so page 2 can show it only if it took over the
  // slot.
  writeDcu({rec, rec, rec, rec, rec, rec, with(rec, {{"A19", "SETTIMO"}})});
  std::vector<std::string> seen;
  testing_support::whenShown("anagrafica1", [&](QWidget* w) {
    auto* page = static_cast<registry::PaginaAnagrafica*>(w);
    // Six moves lead from slot 1 to slot 7.
    for (int i = 0; i < 6; ++i) click(page, "recos");
    click(page, "avanti");
  });
  testing_support::whenShown("anagrafica2", [&](QWidget* w) {
    auto* page = static_cast<registry::PaginaAnagrafica*>(w);
    seen.push_back(lineText(page, "record") + " " + records::trimBlanks(text(*page, 19)));
    ui::imposta(page->Tx(19), "via nuova");
    EXPECT_TRUE(page->salva());
    // Set up from inside page 2, so that it waits for the second opening of page 1 and does not
    // compete with the handler for the first.
    testing_support::whenShown("anagrafica1", [&](QWidget* again) {
      seen.push_back(lineText(again, "record"));
      again->close();
    });
    click(page, "indietro");
  });
  ui::apriFinestra(ui::NomeFinestra::anagrafica1, nullptr);
  // Waits up to 100 times 20 ms for both entries, so a handover that does not come fails the
  // comparison below and does not hang the test.
  for (int i = 0; i < 100 && seen.size() < 2; ++i) QTest::qWait(20);
  // Page 2 shows its slot without a leading blank and page 1 with one. The way back opens page 1
  // on slot 1 again, not on 7.
  EXPECT_EQ(seen, (std::vector<std::string>{"7 SETTIMO", " 1"}));
  // The store went to slot 7 in upper case, and slot 1 is checked next for having stayed as it
  // was.
  EXPECT_EQ(field(dcu(7), "A19"), records::padTo("VIA NUOVA", 24));
  EXPECT_TRUE(sameRecord(dcu(1), rec));
}

}  // namespace
