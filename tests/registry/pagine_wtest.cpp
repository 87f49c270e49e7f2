// What the registry pages do alike over the employee and the self-employed
// archives: a slot that no write ever reached, and a set whose parameters
// offer no slot.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QTest>

#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "records/basew.h"
#include "records/text.h"
#include "registry/finestre/anagrafiche.h"
#include "tests/registry/pages.h"
#include "tests/registry/registry_fixture.h"

using records::basew;
using testing_support::click;
using testing_support::enter;

namespace {

using Page = std::unique_ptr<registry::PaginaAnagrafica>;
// Wraps the constructor in a plain function, so that the tables below can hold a pointer to it and
// build the page only when a case runs.
template <class P>
Page open() {
  return std::make_unique<P>(nullptr);
}

// What differs between the two archives: the prefix of the file name, the record layout, and the
// page that starts at slot 1 and can be clicked forward from there.
struct Kind {
  const char* prefix;
  const records::Layout& (*layout)();
  Page (*first)();
  // what a store leaves in the fields its page does not show, over a slot of NULs
  char others;
};
// the employee store keeps what the file held; the self-employed reload
// gives blanks for a record not in use
const Kind kEmployees{"DCU", archives::cudipLayout, open<registry::Anagrafica1>, '\0'};
const Kind kSelfEmployed{"ACU", archives::cuautLayout, open<registry::Anagrafica3>, ' '};

// As a user types: the box entered, End pressed, then the keys.
void typeAtEnd(registry::PaginaAnagrafica& page, int box, const std::string& keys) {
  // Entering a box selects its text, and End drops that selection, so the keys are added after
  // whatever the box holds. A NUL or blank left in front would therefore end up in the stored
  // field and be noticed.
  enter(page, box);
  QTest::keyClick(page.Tx(box), Qt::Key_End);
  QTest::keyClicks(page.Tx(box), QString::fromLatin1(keys));
  QCoreApplication::processEvents();
}

class RegistryPagesTest : public testing_support::RegistryTest {};

// Each case makes a gap of NULs at slot 5, opens the page on it, types, confirms, and compares the
// whole file: slot 5 with a record built by hand, the other slots with what they held before.
TEST_F(RegistryPagesTest, ASlotOfNulsShowsEmptyBoxesAndStoresWhatIsTyped) {
  // Box numbers and field names need not agree: on the first employee page box 17 stores A11 and
  // box 19 stores A12.
  struct Typed {
    int box;
    const char* field;
    std::string keys;
  };
  struct Case {
    const char* name;
    const Kind& kind;
    Page (*page)();
    std::vector<const char*> fields;  // those the page stores
    std::vector<Typed> typed;
  } const cases[] = {
      {"employee, page 1",
       kEmployees,
       open<registry::Anagrafica1>,
       {"A1",  "A2",  "A3",  "A4",  "A5",  "A6",  "A7",  "A8",  "A9",   "A10",
        "A11", "A12", "A13", "A14", "A15", "A16", "A50", "A51", "A176", "A180"},
       {{2, "A2", "ROSSI"},
        {3, "A3", "MARIA"},
        {4, "A4", "F"},
        {5, "A5", "01021980"},
        {17, "A11", "ROMA"},
        {19, "A12", "RM"}}},
      {"employee, page 2",
       kEmployees,
       open<registry::Anagrafica2>,
       {"A17", "A18", "A19", "A20", "A21"},
       {{19, "A19", "RUE DE LA PAIX 3"}, {18, "A18", "PARIGI"}, {21, "A21", "029"}}},
      {"self-employed, page 1",
       kSelfEmployed,
       open<registry::Anagrafica3>,
       {"1", "2", "3", "4", "5", "6", "7", "11", "12", "13", "14", "15", "16", "20", "27"},
       {{20, "20", "0"},
        {2, "2", "BIANCHI"},
        {3, "3", "LUCA"},
        {5, "5", "15031975"},
        {11, "11", "MILANO"},
        {12, "12", "MI"}}},
      {"self-employed, page 2",
       kSelfEmployed,
       open<registry::Anagrafica4>,
       {"17", "18", "19", "21"},
       {{19, "19", "RUE DE LA PAIX 3"}, {21, "21", "029"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const records::Layout& layout = c.kind.layout();
    const std::size_t length = layout.recordLength();
    const std::string full = testing_support::distinctRecord(layout, true);
    writeFile(archive(c.kind.prefix), join({full, full, full, full}, length));
    {
      // slot 6 stored while the archive holds 4 records: slot 5 is a gap of NULs
      Page first = c.kind.first();
      // The first page starts at slot 1, so five clicks reach slot 6.
      for (int i = 0; i < 5; ++i) click(first.get(), "recos");
      ASSERT_EQ(basew().recdip, 6);
      ui::imposta(first->Tx(2), "SESTO");
      ASSERT_TRUE(first->salva());
    }
    // The rest of the case means something only if slot 5 really is all NULs, so this is checked
    // before going on.
    ASSERT_EQ(stored(c.kind.prefix, 5, length), std::string(length, '\0'));
    // Read after slot 6 was stored, so that the later comparison covers slots 1 to 4 and slot 6 as
    // well.
    const std::string before = readFile(archive(c.kind.prefix));

    // A page that starts over at slot 1 is clicked forward by the loop below, while one that opens
    // on the current slot needs no click.
    basew().recdip = 5;
    Page page = c.page();
    while (basew().recdip < 5) click(page.get(), "recos");
    ASSERT_TRUE(page->modificabile());
    for (const ui::Casella* box : page->findChildren<ui::Casella*>())
      EXPECT_EQ(records::trimBlanks(ui::testo(box)), "") << "box " << box->index();

    testing_support::showActive(page.get());
    fake.dialogs->clear();
    // Tx gives null for a box the page does not have, and the second pages have no box 1. Moving
    // on to box 2 is what makes the page leave the code box and run its check.
    if (page->Tx(1)) {
      enter(*page, 1);  // an empty code: nothing to check
      enter(*page, 2);
    }
    for (const Typed& t : c.typed) typeAtEnd(*page, t.box, t.keys);
    // The answer is queued before the click because the question is asked, and answered, inside
    // it. Exactly one text afterwards also shows that no check complained about the typed values.
    fake.dialogs->answers = {platform::Answer::Yes};
    click(page.get(), "conferma");
    EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Conferma "});

    // Three layers, each over the last: NULs for the whole record with the marker in front, then
    // `others` in every field, then the fields this page stores. Bytes past the last field stay
    // NUL.
    std::string expected(length, '\0');
    expected[0] = records::kMarker;
    for (const records::Field& f : layout.fields()) expected.replace(f.pos - 1, f.width, f.width, c.kind.others);
    // A field nobody typed into keeps an empty `value`, which padTo turns into blanks: the page
    // stores blanks there, not the NULs it found.
    for (const char* name : c.fields) {
      std::string value;
      // One side has to be a string_view, since comparing two const char* would compare addresses
      // and not the names.
      for (const Typed& t : c.typed)
        if (std::string_view(t.field) == name) value = t.keys;
      // Positions count from 1 and string offsets from 0, hence pos - 1.
      const records::Field& f = layout.at(name);
      expected.replace(f.pos - 1, f.width, records::padTo(value, f.width));
    }
    const std::string after = readFile(archive(c.kind.prefix));
    EXPECT_TRUE(testing_support::sameRecord(layout, stored(c.kind.prefix, 5, length), expected));
    // Slots 1 to 4 fill the bytes up to 4 * length, and slot 6 begins at 5 * length. Only the
    // record between them may have changed.
    EXPECT_EQ(after.substr(0, 4 * length), before.substr(0, 4 * length));
    EXPECT_EQ(after.substr(5 * length), before.substr(5 * length));
  }
}

TEST_F(RegistryPagesTest, ASetWithoutAValidMaximumSaysWhyAsItsFirstPageOpens) {
  struct Case {
    const char* name;
    const Kind& kind;
    bool employees;
    const char* workers;
  } const kinds[] = {
      {"employees", kEmployees, true, "dipendenti"},
      {"self-employed", kSelfEmployed, false, "autonomi"},
  };
  for (const Case& k : kinds) {
    // Zero, a negative, no number at all, a fraction that rounds down to 0, and nothing. The empty
    // one is reported as "non indicato", the others are quoted in the message.
    for (const std::string value : {"0", "-3", "ABC", "0.4", ""}) {
      SCOPED_TRACE(std::string(k.name) + " " + value);
      // Only the kind under test gets the bad value. The other keeps 50, so its page can be opened
      // at the end as a counter-check.
      writeParameters(k.employees ? value : "50", k.employees ? "50" : value);
      fake.dialogs->clear();
      // The page is built but not shown, so the message must already come from its construction.
      Page page = k.kind.first();
      ASSERT_EQ(fake.dialogs->shown.size(), 1u);
      EXPECT_EQ(fake.dialogs->shown[0].text, std::string("Numero massimo di lavoratori ") + k.workers +
                                                 " della certificazione " +
                                                 (value.empty() ? "non indicato" : "non valido (" + value + ")") +
                                                 ": impostarlo in Tabella archivi");
      EXPECT_EQ(fake.dialogs->shown[0].title, "Certificazione Unica 2020");
      EXPECT_FALSE(page->modificabile());
      page.reset();
      // the other kind's maximum is sound: its page opens without a word
      Page other = (k.employees ? kSelfEmployed : kEmployees).first();
      // The dialogs were not cleared in between, so a count still at 1 means the second page added
      // none.
      EXPECT_EQ(fake.dialogs->shown.size(), 1u);
      EXPECT_TRUE(other->modificabile());
    }
  }
}

}  // namespace
