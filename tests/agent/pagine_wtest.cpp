// The intermediary page, the CT page, the chain of the three agent pages and
// the import on the first page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "agent/finestre/bascu.h"
#include "agent/finestre/inter.h"
#include "agent/finestre/quact.h"
#include "archives/ditta.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "archives/soggetto.h"
#include "records/basew.h"
#include "records/text.h"
#include "tests/support/installation.h"
#include "tests/support/modal.h"
#include "tests/support/records_fixture.h"
#include "ui/finestre.h"

using records::basew;
using records::padTo;
using testing_support::child;
using testing_support::fullRecord;

using testing_support::showActive;

namespace {

const records::Layout& layout() { return archives::frontespiziocuLayout(); }
// Names can be words or numbers: at("cellinter") and at("41") are both used in these tests, and
// the numeric form ties box i of a page to field i of the record.
const records::Field& campo(std::string_view nome) { return layout().at(nome); }

class PagineTest : public testing_support::InstallationTest {
 protected:
  // The current set is 3 both in dcu.dat and in the shared basew(), so a test can tell a change of
  // the one in memory from a change of the one on disk.
  void SetUp() override {
    InstallationTest::SetUp();
    writeFile(host("c/disco.ute"), "C:        ");
    writeFile(host("c/morvane/dcu.dat"), "$3");
    basew().codcu = "3";
  }
  // Set 3 lives in FCU3.019: the code goes into the name without leading zeros.
  std::filesystem::path fcu(int code) const {
    return host("c/morvane/mv770/2019/DATI/FCU" + std::to_string(code) + ".019");
  }
  // Every field of record 1 different, so that any field moved or replaced shows.
  static std::string ognicampo(char segno) {
    // Each field gets the letter and its own index, padded or cut to its width: with 'a', field 5
    // of width 24 becomes "a5" and 22 blanks, while a one-character field keeps just "a". The cut
    // keeps every field at its place in the record. Tests therefore overwrite the one-character
    // marks whose value matters to them.
    records::Fields c{};
    for (const records::Field& f : layout().fields())
      c[f.index] = padTo(std::string(1, segno) + std::to_string(f.index), f.width).substr(0, f.width);
    return archives::immagineFrontespizio(c);
  }
  // A set on disk is record 1 followed by the parameters record. Calling this again overwrites the
  // whole file, which is how tests play another page storing meanwhile.
  void insieme(int code, const std::string& record) {
    writeFile(fcu(code), record + archives::immagineParamarchivi({"1", "5", "5", "5"}));
  }
  // Record 1 is the first 1200 bytes; the parameters behind it are left out of the comparisons.
  std::string recordOne(int code) const { return readFile(fcu(code)).substr(0, 1200); }
  // Field positions count from 1, hence the "- 1". Values are padded to the field's width so that
  // the fields behind stay where they were, and an empty value blanks the field. The record is
  // taken by value: the caller's copy does not change.
  static std::string sostituisci(std::string record,
                                 std::initializer_list<std::pair<std::string_view, std::string>> v) {
    for (const auto& [nome, valore] : v)
      record.replace(campo(nome).pos - 1, campo(nome).width, padTo(valore, campo(nome).width));
    return record;
  }
  // Two subjects: an individual in the first record and a company in the second. The order
  // matters, because codinter counts records from 1: "2" shows the company, and picking row 0
  // gives "1".
  void soggetti() {
    std::string giuridica = fullRecord(archives::soggettoLayout(), {{"tipofornsogg", "09"},
                                                                    {"codfissogg", "12345678903"},
                                                                    {"cognomesogg", "CAF"},
                                                                    {"nomesogg", "NORD"},
                                                                    {"denomsogg", "CAF DEL NORD S.R.L."},
                                                                    {"emailsogg", "caf@nord.example"},
                                                                    {"cellsogg", "02123456"}});
    // Only the second record has this byte set, the one whose denomination is shown in place of
    // surname and name.
    giuridica[420] = '\x01';
    writeFile(host("c/morvane/tabcom/SOGGETO"),
              fullRecord(archives::soggettoLayout(), {{"tipofornsogg", "10"},
                                                      {"codfissogg", "BNCLRA70B41F205D"},
                                                      {"cognomesogg", "BIANCHI"},
                                                      {"nomesogg", "LAURA"},
                                                      {"emailsogg", "studio@bianchi.example"},
                                                      {"cellsogg", "33398765432"}}) +
                  giuridica);
  }
  static std::string testo(const QLineEdit* b) { return ui::testo(b); }
  // The ASSERT returns from this helper alone. If the button is missing the test is marked as
  // failed but carries on after the call.
  static void click(QWidget* w, const char* name) {
    auto* b = child<QPushButton>(w, name);
    ASSERT_NE(b, nullptr) << name;
    b->click();
  }
  // Selecting all first makes the keys replace the old text instead of joining it. The page must
  // be shown and active for the focus to move, so tests call showActive before the first use.
  static void type(ui::Finestra& page, int i, const char* keys) {
    page.Tx(i)->setFocus();
    page.Tx(i)->selectAll();
    QTest::keyClicks(page.Tx(i), keys);
  }
  // Scripted answers for the pick lists, queued before the click that opens the list. Each is a
  // pair of accepted or cancelled and a row counted from 0; shown keeps the rows each list
  // offered.
  testing_support::ScriptedPicks picks;
};

// Two things are checked together: what the page loads and proposes, and that conferma replaces
// its own fields in the record as it stands on disk at that moment, not as it was when the page
// opened.
TEST_F(PagineTest, InterShowsTheRecordAndStoresExactlyItsOwnFields) {
  soggetti();
  std::string record = ognicampo('a');
  // The signature is blanked here so that the "X" found in box 23 can only come from the page.
  record = sostituisci(record, {{"codinter", "2"}, {"tipoimpegno", "2"}, {"firmainter", " "}});
  insieme(3, record);
  agent::Inter page(nullptr);
  EXPECT_EQ(page.objectName(), "inter");
  EXPECT_EQ(page.windowTitle(), "Dati dell'Intermediario");
  EXPECT_EQ(testo(page.Tx(1)), "3");
  EXPECT_EQ(testo(page.Tx(2)),
            records::cut(campo("cognomesost"), record) + " " + records::cut(campo("nomesost"), record));
  EXPECT_EQ(testo(page.Tx(0)), padTo("CAF DEL NORD S.R.L.", 44));  // a company: its name
  EXPECT_EQ(testo(page.Tx(7)), "Dichiarazione predisposta dal Soggetto che invia");
  EXPECT_EQ(testo(page.Tx(23)), "X");  // the signature is always proposed
  // These boxes must show the stored field unchanged, including the intermediary's contacts, which
  // are not refreshed from the SOGGETO record when the page loads.
  for (int i : {18, 19, 20, 21, 22, 39, 41})
    EXPECT_EQ(testo(page.Tx(i)), records::cut(layout().at(std::to_string(i)), record)) << i;
  EXPECT_TRUE(fake.dialogs->shown.empty());

  // the intermediary pick, the commitment type, then typing
  picks.picker->answers.push_back({true, 0});
  click(&page, "Command3");
  ASSERT_EQ(picks.picker->shown.back().size(), 2u);
  EXPECT_EQ(picks.picker->shown.back()[0], "01 " + padTo("BIANCHI", 24) + padTo("LAURA", 20));
  EXPECT_EQ(testo(page.Tx(18)), "1");
  EXPECT_EQ(testo(page.Tx(0)), padTo("BIANCHI", 24) + padTo("LAURA", 20));
  // Eleven digits and one blank: the pick fills the box to the field's width of 12.
  EXPECT_EQ(testo(page.Tx(39)), "33398765432 ");
  picks.picker->answers.push_back({true, 0});
  click(&page, "Command4");
  EXPECT_EQ(testo(page.Tx(21)), "1");
  EXPECT_EQ(testo(page.Tx(7)), "Dichiarazione predisposta dal Contribuente");
  showActive(&page);
  type(page, 22, "01032020");

  // meanwhile another page stored other fields: they are kept as stored now
  const std::string adesso = sostituisci(recordOne(3), {{"cognomesost", "NUOVO"}, {"sedeinter", "777"}});
  insieme(3, adesso);
  click(&page, "conferma");
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Memorizzazione effettuata"});
  // Besides the boxes changed above, the pick also stores tipoforn and codfisinter of the chosen
  // subject. NUOVO and 777 survive because they were on disk before the click, although the page
  // had loaded older values.
  EXPECT_EQ(recordOne(3), sostituisci(adesso, {{"codinter", "1"},
                                               {"tipoforn", "10"},
                                               {"codfisinter", "BNCLRA70B41F205D"},
                                               {"tipoimpegno", "1"},
                                               {"dataimpegno", "01032020"},
                                               {"firmainter", "X"},
                                               {"cellinter", "33398765432"},
                                               {"emailinter", "studio@bianchi.example"}}));
  // Storing does not close the page.
  EXPECT_TRUE(page.isVisible());
}

// The field is stored as blanks, but the box must come up truly empty. The click lands near the
// right edge, so the cursor goes to the end of the text; blanks left in the box would stand before
// the digits and fail the exact comparison.
TEST_F(PagineTest, InterTakesTypingIntoAMobileNumberOfStoredBlanks) {
  const std::string record = sostituisci(ognicampo('a'), {{"cellinter", ""}});
  insieme(3, record);
  agent::Inter page(nullptr);
  showActive(&page);
  QLineEdit* cellulare = page.Tx(campo("cellinter").index);
  EXPECT_EQ(cellulare->text(), "");  // it looked empty: now it is
  QTest::mouseClick(cellulare, Qt::LeftButton, {}, QPoint(cellulare->width() - 4, cellulare->height() / 2));
  QTest::keyClicks(cellulare, "3331234567");
  EXPECT_EQ(cellulare->text(), "3331234567");
  click(&page, "conferma");
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Memorizzazione effettuata"});
  // the other boxes, untouched, store what they loaded
  EXPECT_EQ(recordOne(3), sostituisci(record, {{"cellinter", "3331234567"}, {"firmainter", "X"}}));
}

// Loads lower-case marks, switches the choice from A to B and stores. The office codes depend on
// that choice: A goes with sedeentratel (box 37), B with sedeinter (box 38).
TEST_F(PagineTest, QuactStoresExactlyItsOwnFieldsInUpperCaseWhereTheyAreMarks) {
  std::string record = sostituisci(
      ognicampo('c'), {{"quadroct", "x"}, {"tiposcelta", "a"}, {"sedeentratel", "001"}, {"sedeinter", "   "}});
  insieme(3, record);
  agent::Quact page(nullptr);
  EXPECT_EQ(page.objectName(), "quact");
  EXPECT_EQ(page.windowTitle(), "Quadro CT");
  EXPECT_TRUE(fake.dialogs->shown.empty());  // a lower-case x counts as chosen
  EXPECT_EQ(testo(page.Tx(33)), "A");
  EXPECT_EQ(testo(page.Tx(37)), "001");  // a stored code is kept
  EXPECT_EQ(testo(page.Tx(38)), "   ");
  for (int i : {20, 39, 41}) {
    EXPECT_TRUE(page.Tx(i)->isReadOnly()) << i;
    EXPECT_EQ(testo(page.Tx(i)), records::cut(layout().at(std::to_string(i)), record)) << i;
  }
  showActive(&page);
  type(page, 34, "3471234567");
  type(page, 33, "b");
  // The codes change when the focus leaves box 33, not while typing, so the Tab is needed. With
  // "b" the blank box 38 becomes "000" and the "001" in box 37 is blanked.
  QTest::keyClick(page.Tx(33), Qt::Key_Tab);  // leaving the choice: section B
  EXPECT_EQ(testo(page.Tx(38)), "000");
  EXPECT_EQ(testo(page.Tx(37)), "   ");
  type(page, 36, "x");
  page.Tx(35)->clear();
  // codinter belongs to another page and changes on disk after this one was loaded: the store must
  // keep the "9".
  const std::string adesso = sostituisci(recordOne(3), {{"codinter", "9"}});
  insieme(3, adesso);
  click(&page, "conferma");
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Memorizzazione effettuata"});
  // quadroct is not among the replaced fields, so it keeps its lower-case "x", while the page's
  // own marks typed as "b" and "x" come out as "B" and "X".
  EXPECT_EQ(recordOne(3), sostituisci(adesso, {{"cellsost", "3471234567"},
                                               {"tiposcelta", "B"},
                                               {"fisconline", " "},
                                               {"entratel", "X"},
                                               {"sedeentratel", "   "},
                                               {"sedeinter", "000"}}));
}

TEST_F(PagineTest, QuactWarnsWithoutTheCtChoiceAndProposes000OnlyWhereBlank) {
  // A record in use with every field blank: no CT choice, which brings up the warning, and no
  // surname, which makes box 2 show a new certification.
  insieme(3, "$" + std::string(1199, ' '));
  agent::Quact page(nullptr);
  EXPECT_EQ(
      fake.dialogs->texts(),
      std::vector<std::string>{"Non e' stata effettuata la scelta di presentazione del quadro CT nel Frontespizio"});
  EXPECT_EQ(testo(page.Tx(2)), "Nuova Certificazione");
  showActive(&page);
  type(page, 33, "B");
  QTest::keyClick(page.Tx(33), Qt::Key_Tab);
  EXPECT_EQ(testo(page.Tx(38)), "000");
  type(page, 38, "123");
  // Box 33 still holds "B", so this Tab runs the same step as the first one. It may fill only a
  // blank code: "000" was proposed over blanks, "123" has to stay.
  page.Tx(33)->setFocus();  // entering again keeps the typed code
  EXPECT_EQ(testo(page.Tx(38)), "123");
  QTest::keyClick(page.Tx(33), Qt::Key_Tab);
  EXPECT_EQ(testo(page.Tx(38)), "123");
  // Esc closes every file and the page
  QTest::keyClick(page.Tx(34), Qt::Key_Escape);
  EXPECT_FALSE(page.isVisible());
  // Every slot is checked, not just those this page uses, so a file left open by any step shows up
  // here.
  for (int slot = 0; slot < records::kSlots; ++slot) EXPECT_FALSE(basew().aperto(slot)) << slot;
}

// The same steps run on both pages. A cancelled pick leaves the typed text alone; an accepted one
// reloads everything from the other set and makes that set the target of the next store.
TEST_F(PagineTest, CercaCuReloadsThePageFromThePickedSetAndStoresIntoIt) {
  // marks as the pages store them: upper case, the intermediary's signature given
  const std::string tre = sostituisci(ognicampo('T'), {{"quadroct", "X"}, {"firmainter", "X"}});
  const std::string sette = sostituisci(ognicampo('S'), {{"quadroct", "X"}, {"firmainter", "X"}});
  insieme(3, tre);
  insieme(7, sette);
  for (const char* nome : {"inter", "quact"}) {
    SCOPED_TRACE(nome);
    // Both files and the current set are put back for each round, because the pick in the first
    // round leaves basew() changed.
    insieme(3, tre);
    insieme(7, sette);
    basew().codcu = "3";
    std::unique_ptr<agent::PaginaAgente> page;
    if (std::string(nome) == "inter")
      page = std::make_unique<agent::Inter>(nullptr);
    else
      page = std::make_unique<agent::Quact>(nullptr);
    showActive(page.get());
    // A box that belongs to the page under test, so a typed value that was wrongly kept would
    // reach the file.
    const int mio = std::string(nome) == "inter" ? 41 : 34;
    type(*page, mio, "3470000000");  // not stored: the pick discards it
    // Cancelled with row 1 selected: the row must be ignored when the first value is false.
    picks.picker->answers.push_back({false, 1});
    click(page.get(), "Command1");
    EXPECT_EQ(page->insieme(), "3");  // cancelled: nothing changes
    EXPECT_EQ(testo(page->Tx(mio)), "3470000000");
    // The list holds sets 3 and 7, so row 1 is set 7.
    picks.picker->answers.push_back({true, 1});
    click(page.get(), "Command1");
    EXPECT_EQ(page->insieme(), "7");
    EXPECT_EQ(basew().codcu, "7");
    EXPECT_EQ(testo(page->Tx(1)), "7");
    EXPECT_EQ(testo(page->Tx(mio)), records::cut(layout().at(std::to_string(mio)), sette));
    // basew() is shared by all windows. The page has to store into the set it loaded: with the
    // shared code back at 3, the two comparisons below show that 7 is written and 3 is not.
    basew().codcu = "3";  // another window moves on
    click(page.get(), "conferma");
    EXPECT_EQ(recordOne(7), sette);  // the picked set's own values, stored back unchanged
    EXPECT_EQ(recordOne(3), tre);
    // The pick changes the current set in memory only.
    EXPECT_EQ(readFile(host("c/morvane/dcu.dat")), "$3");
    fake.dialogs->clear();
  }
}

// Box 1 still shows the code as given, even when no set answers to it. conferma must then neither
// show a message nor create a file: for "5", a store that opened the file for writing would leave
// a new FCU5.019 behind.
TEST_F(PagineTest, WithoutASetThePagesStoreNothing) {
  for (const std::string codcu : {"", "0", "5"}) {  // none, zero, a deleted set
    basew().codcu = codcu;
    agent::Inter inter(nullptr);
    agent::Quact quact(nullptr);
    // The casts give both pointers one type, which the braced list needs in order to be looped
    // over.
    for (ui::Finestra* page : {static_cast<ui::Finestra*>(&inter), static_cast<ui::Finestra*>(&quact)}) {
      EXPECT_EQ(testo(page->Tx(1)), codcu);
      EXPECT_EQ(testo(page->Tx(2)), "");
      click(page, "conferma");
    }
    EXPECT_TRUE(fake.dialogs->shown.empty()) << codcu;
    EXPECT_TRUE(std::filesystem::is_empty(host("c/morvane/mv770/2019/DATI"))) << codcu;
  }
}

// The agent pages shown now, by name.
std::vector<QString> pagineVisibili() {
  std::vector<QString> v;
  // Qt lists every top-level widget, hidden ones and helper windows too, so both visibility and
  // name are tested.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && (w->objectName() == "bascu" || w->objectName() == "inter" || w->objectName() == "quact"))
      v.push_back(w->objectName());
  return v;
}

// Pages may open and close through the event loop, so this keeps processing events until the
// condition holds or the wait runs out. The comparison asks for exactly one visible agent page,
// which also catches an old page that stayed open beside the new one.
bool soloLaPagina(const char* nome) {
  return QTest::qWaitFor([nome] { return pagineVisibili() == std::vector<QString>{nome}; });
}

// The walk is bascu, inter, quact, back to inter, back to bascu, then closed. bascu is modal and
// the other two are not, so bascu is driven from a callback and the others straight from the test.
TEST_F(PagineTest, ThePagesFollowOneAnotherOneAtATime) {
  insieme(3, sostituisci(ognicampo('p'), {{"quadroct", "X"}}));
  std::vector<std::string> passi;
  // Registered before the page opens, because it has to act while the modal page is up. If another
  // agent page is visible too, or bascu is not the active modal window, it notes "bascu?" and the
  // final comparison of passi fails.
  testing_support::whenShown("bascu", [&](QWidget* w) {
    passi.push_back(pagineVisibili() == std::vector<QString>{"bascu"} && QApplication::activeModalWidget() == w
                        ? "bascu"
                        : "bascu?");
    click(w, "avanti");
  });
  ui::apriFinestra(ui::NomeFinestra::bascu, nullptr);
  ASSERT_TRUE(soloLaPagina("inter"));
  auto* inter = testing_support::visibleWindow("inter");
  EXPECT_FALSE(inter->isModal());
  click(inter, "avanti");
  ASSERT_TRUE(soloLaPagina("quact"));
  auto* quact = testing_support::visibleWindow("quact");
  EXPECT_FALSE(quact->isModal());
  click(quact, "indietro");
  ASSERT_TRUE(soloLaPagina("inter"));
  // The second visit needs its own callback. This one closes the page instead of going on, which
  // ends the chain.
  testing_support::whenShown("bascu", [&](QWidget* w) {
    passi.push_back(pagineVisibili() == std::vector<QString>{"bascu"} && QApplication::activeModalWidget() == w
                        ? "bascu"
                        : "bascu?");
    w->close();
  });
  click(testing_support::visibleWindow("inter"), "indietro");
  EXPECT_TRUE(QTest::qWaitFor([&] { return passi.size() == 2; }));
  EXPECT_EQ(passi, (std::vector<std::string>{"bascu", "bascu"}));
  EXPECT_TRUE(QTest::qWaitFor([] { return pagineVisibili().empty(); }));
}

class ImportTest : public PagineTest {
 protected:
  // Builds a company file for one source: the company in record 1 and its legal representative in
  // record 10 for coge or record 7 for the payroll sources. For example, ("paghe", 12) writes
  // paghe/12/dittp12.019 and ("coge", 5) writes coge/5/dittg5.019.
  void ditta(const std::string& cartella, int n, bool societa, const std::string& nome, const std::string& cf) {
    const bool coge = cartella == "coge";
    const records::Layout& l = coge ? archives::dittgLayout() : archives::dittpLayout();
    std::string uno = fullRecord(l, {{"denomditta", nome},
                                     {"codfisditta", cf},
                                     {"pivaditta", cf.substr(0, 11)},
                                     {"comuneditta", "BERGAMO"},
                                     {"atecoditta", "692011"}});
    // Written straight into the bytes after the record is built; the import turns the value for a
    // company into "S" in box 2.
    uno[1] = societa ? '\x01' : 'D';
    std::string bytes = uno;
    const long rap = coge ? 10 : 7;
    // Blank records fill the gap up to the representative: records 2 to 9 for coge, 2 to 6 for
    // payroll. The representative is found by position, so their number and length matter.
    for (long r = 2; r < rap; ++r) bytes += std::string(600, ' ');
    std::string legale =
        fullRecord(archives::rapplegaleLayout(),
                   {{"codfisleg", "BNCGPP70C12A794B"}, {"cognomeleg", "BIANCHI"}, {"nomeleg", "GIUSEPPE"}});
    legale[176] = '\x02';
    bytes += legale;
    writeFile(host("c/morvane/" + cartella + "/" + std::to_string(n) + "/" + (coge ? "dittg" : "dittp") +
                   std::to_string(n) + ".019"),
              bytes);
  }
};

// Three imports run one after the other on the same page, so each also shows what it leaves from
// the one before. Box 24 selects the source: 1 is paghe, 2 pagmar, 3 coge.
TEST_F(ImportTest, TheFirstPageImportsFromTheThreeSourcesAndStoresOnlyOnConfirm) {
  // dittacoge starts filled, so that the first payroll import can be seen to blank box 44.
  const std::string stored = sostituisci(ognicampo('s'), {{"dittacoge", "44"}});
  insieme(3, stored);
  ditta("paghe", 12, true, "ROSSI COSTRUZIONI SRL DEL NORD SPA", "12345678903");
  ditta("pagmar", 4, false, "DI-MARTINO ANNA", "DLCNNA78M52A794X");  // a wrong check character
  ditta("coge", 5, false, "DE LUCA ANNA", "DLCNNA78M52A794O");
  agent::Bascu page(nullptr);
  showActive(&page);
  auto* nome = child<QLineEdit>(&page, "Text1");

  ui::imposta(page.Tx(24), "1");
  picks.picker->answers.push_back({true, 0});
  click(&page, "Command4");
  EXPECT_EQ(picks.picker->shown.back(),
            std::vector<std::string>{"12  " + padTo("ROSSI COSTRUZIONI SRL DEL NORD SPA", 34)});
  EXPECT_EQ(testo(page.Tx(0)), "12");
  EXPECT_EQ(testo(page.Tx(2)), "S");
  EXPECT_EQ(testo(page.Tx(3)), "12345678903     ");
  EXPECT_EQ(testo(page.Tx(4)), "1");  // the set's certification type
  EXPECT_EQ(testo(page.Tx(10)), "02");
  EXPECT_EQ(testo(page.Tx(25)), "12 ");
  EXPECT_EQ(testo(page.Tx(44)), "   ");
  // The 34 characters run across the surname and name boxes, 24 each. Joining them without a blank
  // gives 48 characters, 34 of name and 14 blanks; a blank in between would split a word.
  EXPECT_EQ(testo(nome), "ROSSI COSTRUZIONI SRL DEL NORD SPA" + std::string(14, ' '));  // no blank between
  EXPECT_TRUE(fake.dialogs->shown.empty());
  EXPECT_EQ(recordOne(3), stored);  // the import writes nothing

  ui::imposta(page.Tx(24), "2");
  ui::imposta(page.Tx(12), "typed");
  picks.picker->answers.push_back({true, 0});
  click(&page, "Command4");
  // The tax code ends in X where the check wants O. The import still fills the boxes, and the
  // focus goes to box 3, where the code can be corrected.
  EXPECT_EQ(fake.dialogs->texts().size(), 1u);  // the check's message
  EXPECT_TRUE(page.Tx(3)->hasFocus());
  // The hyphen ends the surname here, whereas "DE LUCA ANNA" below keeps its prefix and is split
  // after "DE LUCA".
  EXPECT_EQ(testo(page.Tx(5)), padTo("DI", 24));
  EXPECT_EQ(testo(page.Tx(6)), padTo("MARTINO ANNA", 24));
  EXPECT_EQ(testo(page.Tx(12)), padTo("BIANCHI", 24));  // refilled from campicu: the earlier import's

  fake.dialogs->clear();
  ui::imposta(page.Tx(24), "3");
  picks.picker->answers.push_back({true, 0});
  click(&page, "Command4");
  EXPECT_TRUE(fake.dialogs->shown.empty());
  EXPECT_EQ(testo(page.Tx(0)), "5");
  EXPECT_EQ(testo(page.Tx(44)), "5  ");
  EXPECT_EQ(testo(page.Tx(24)), "3");
  EXPECT_EQ(testo(page.Tx(25)), "4  ");  // left as the payroll import set it
  EXPECT_EQ(testo(page.Tx(5)), padTo("DE LUCA", 24));

  // only conferma stores what the page shows
  click(&page, "conferma");
  const std::string scritto = recordOne(3);
  EXPECT_EQ(records::cut(campo("dittacoge"), scritto), "5  ");
  EXPECT_EQ(records::cut(campo("cognomesost"), scritto), padTo("DE LUCA", 24));
  // The intermediary's code belongs to another page, so this store leaves it as it was.
  EXPECT_EQ(records::cut(campo("codinter"), scritto), records::cut(campo("codinter"), stored));
}

TEST_F(ImportTest, NoSourceOrNoCompanyChangesNothing) {
  insieme(3, ognicampo('s'));
  agent::Bascu page(nullptr);
  std::vector<std::string> prima;
  // The snapshot takes in all the boxes, 0 to 47, so that a change anywhere is noticed.
  for (int i = 0; i <= 47; ++i) prima.push_back(testo(page.Tx(i)));
  for (const char* procedura : {"", "0", "4"}) {
    ui::imposta(page.Tx(24), procedura);
    click(&page, "Command4");
  }
  EXPECT_TRUE(picks.picker->shown.empty());  // no list at all
  ui::imposta(page.Tx(24), "1");
  click(&page, "Command4");  // no company file: an empty list, cancelled
  ASSERT_EQ(picks.picker->shown.size(), 1u);
  EXPECT_TRUE(picks.picker->shown[0].empty());
  // The test itself wrote this value into box 24, so it is the one difference allowed.
  prima[24] = "1";
  for (int i = 0; i <= 47; ++i) EXPECT_EQ(testo(page.Tx(i)), prima[static_cast<std::size_t>(i)]) << i;
  // Looking for companies must not create the missing folder.
  EXPECT_FALSE(std::filesystem::exists(host("c/morvane/paghe")));
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

}  // namespace
