// The 770 print window and the two commitment windows: what they show, their
// keys, and the print each runs before it closes.
#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QTest>

#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "archives/paramarchivi.h"
#include "print770/finestre/impe.h"
#include "print770/finestre/laser770.h"
#include "records/basew.h"
#include "records/text.h"
#include "tests/support/fake_pdf_writer.h"
#include "tests/support/installation.h"
#include "tests/support/modal.h"
#include "tests/support/records_fixture.h"

namespace {

using testing_support::child;
using testing_support::fullRecord;

// Fixture with two sets on disk, 7 and 9, where 7 is the current one. The windows read these files
// and the state shared through records::basew(), so a test that wants another starting point must
// change the files before it builds its window.
class Finestre770Test : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    writeFile(host("c/disco.ute"), "C:        ");
    writeFile(host("c/morvane/dcu.dat"), "$7");
    // One record of the intermediaries' table: 19 + 24 + 20 + 437 = 500 characters. It is the
    // first, so the codinter "1" written by scriviFcu finds it.
    writeFile(host("c/morvane/tabcom/SOGGETO"), records::padTo("$", 19) + records::padTo("BIANCHI", 24) +
                                                    records::padTo("LAURA", 20) + std::string(437, ' '));
    scriviFcu(7, "LEGNOARTE", "2");
    scriviFcu(9, "ALTRO", "1");
  }
  // Writes a whole set: the agent record, the 1200-character parameter record, then the 770
  // frontispiece. The two commitments carry different dates (10032020 for the CU, 31122019 for the
  // 770), so a box filled from the wrong record shows up.
  void scriviFcu(int codice, const std::string& cognome, const std::string& tipoCu) {
    writeFile(
        host("c/morvane/mv770/2019/DATI/FCU" + std::to_string(codice) + ".019"),
        fullRecord(archives::frontespiziocuLayout(), {{"codfissost", "02847160161"},
                                                      {"cognomesost", cognome},
                                                      {"nomesost", " S.R.L."},
                                                      {"codinter", "1"},
                                                      {"codfisinter", "BNCLRA70B41F205D"},
                                                      {"tipoimpegno", tipoCu},
                                                      {"dataimpegno", "10032020"}}) +
            records::padTo(archives::immagineParamarchivi({"3", "5", "5", "0"}), 1200) +
            fullRecord(archives::frontespizio770Layout(), {{"tipoimpegno770", "2"}, {"dataimpegno770", "31122019"}}));
  }
  static QString testo(const ui::Finestra& w, int i) { return w.Tx(i)->text(); }
  // The frames' titles from top to bottom.
  static QStringList riquadri(QWidget& w) {
    QList<QGroupBox*> riquadri = w.findChildren<QGroupBox*>();
    // findChildren follows the object tree, not the screen, so the frames are sorted by y. These
    // positions are relative to the parent and compare only among frames that share one.
    std::sort(riquadri.begin(), riquadri.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    QStringList out;
    for (const QGroupBox* g : riquadri) out << g->title();
    return out;
  }
};

TEST_F(Finestre770Test, Laser770OpensWithTheThreeSectionsTickedAndPrintsTheTickedOnes) {
  testing_support::FakePdfWriters writers;
  print770::Laser770 w(nullptr);
  EXPECT_EQ(w.objectName(), "laser770");
  EXPECT_EQ(w.windowTitle(), "Form1");
  EXPECT_TRUE(w.isModal());
  // Each box is looked up by object name as well as through Check(i), so both ways of reaching it
  // have to work.
  for (int i = 1; i <= 3; ++i) {
    ASSERT_NE(child<QCheckBox>(&w, QString("Check(%1)").arg(i)), nullptr);
    EXPECT_TRUE(w.Check(i)->isChecked());
  }
  EXPECT_EQ(child<QPushButton>(&w, "esci")->toolTip(), "Torna al Menu' principale");
  // The set is already loaded before show(). The surname keeps the blanks that fill its
  // 24-character field.
  EXPECT_EQ(w.dati().sostituto.sostituto["cognomesost"], records::padTo("LEGNOARTE", 24));
  w.show();
  // With 1 and 2 unticked only section 3 is left, which gives the single page on 770_9.pdf checked
  // below.
  w.Check(1)->setChecked(false);
  w.Check(2)->setChecked(false);
  QTest::mouseClick(child<QPushButton>(&w, "Command1"), Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  const auto pagine = writers.recording->pages();
  ASSERT_EQ(pagine.size(), 1u);
  EXPECT_EQ(pagine[0].templatePath, "C:\\morvane\\mv770\\2019\\770_9.pdf");
}

TEST_F(Finestre770Test, EsciClosesWithoutPrinting) {
  testing_support::FakePdfWriters writers;
  print770::Laser770 w(nullptr);
  w.show();
  QTest::mouseClick(child<QPushButton>(&w, "esci"), Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  // Not one writer call was recorded, so leaving by this button does not even begin a document.
  EXPECT_TRUE(writers.recording->calls.empty());
}

TEST_F(Finestre770Test, Impe77FillsItsBoxesAndPrintsOnePageThenCloses) {
  testing_support::FakePdfWriters writers;
  print770::Impe w(nullptr, print770::kImpe77);
  EXPECT_EQ(w.objectName(), "Impe77");
  EXPECT_EQ(w.windowTitle(), "Impegno alla presentazione telematica");
  // The search button belongs to the CU variant; this one works on the set that dcu.dat names.
  EXPECT_EQ(child<QPushButton>(&w, "Command10"), nullptr);
  // The list counts from 0 and the boxes from 1, hence attesi[i - 1]. Code "2" comes from the 770
  // frontispiece and reads as prepared by the taxpayer; the same "2" in the CU commitment means
  // the transmitting subject.
  const QStringList attesi = {
      "BIANCHI LAURA", "BNCLRA70B41F205D", "LEGNOARTE S.R.L.", "02847160161", "2", "Predisposta dal contribuente",
      "31/12/2019"};
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(testo(w, i), attesi[i - 1]);
    EXPECT_TRUE(w.Tx(i)->isReadOnly());
  }
  EXPECT_EQ(riquadri(w), QStringList({"Dati intermediario", "Dati contribuente", "Dati Impegno"}));

  // Qt reports hasFocus() as true only inside the active window, so the focus checks that follow
  // need the window shown and activated first.
  testing_support::showActive(&w);
  // a box that takes the focus is trimmed; the print draws the boxes as they stand
  w.Tx(1)->setFocus();
  // Up on the first box has nowhere to go and leaves the focus there, while Return moves forward
  // and wraps from box 7 to box 1.
  QTest::keyClick(w.Tx(1), Qt::Key_Up);
  EXPECT_TRUE(w.Tx(1)->hasFocus());
  EXPECT_EQ(testo(w, 1), "BIANCHI LAURA");
  QTest::keyClick(w.Tx(1), Qt::Key_Return);
  EXPECT_TRUE(w.Tx(2)->hasFocus());
  w.Tx(7)->setFocus();
  QTest::keyClick(w.Tx(7), Qt::Key_Return);
  EXPECT_TRUE(w.Tx(1)->hasFocus());
  QTest::mouseClick(child<QPushButton>(&w, "Command1"), Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  const auto pagine = writers.recording->pages();
  ASSERT_EQ(pagine.size(), 1u);
  // Seven texts are not the seven boxes: the page has the title of the variant as its second text,
  // and the code in box 5 is not drawn.
  ASSERT_EQ(pagine[0].texts.size(), 7u);
  EXPECT_EQ(pagine[0].texts[0].text, "BIANCHI LAURA");
  EXPECT_EQ(pagine[0].texts[1].text, "Dichiarazione Sostituti d'Imposta - Modello 770/2020 - Anno d'imposta 2019");
}

// Set 9 is current at the start, so that picking set 7 has a visible effect on dcu.dat as well as
// on the boxes.
TEST_F(Finestre770Test, ImpeCUIsEmptyUntilASetIsPickedAndThePickMakesItCurrent) {
  testing_support::ScriptedPicks picks;
  writeFile(host("c/morvane/dcu.dat"), "$9");
  print770::Impe w(nullptr, print770::kImpeCU);
  EXPECT_EQ(w.objectName(), "ImpeCU");
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(testo(w, i), "") << i;
  // The first two frames stand in the opposite order to those of Impe77.
  EXPECT_EQ(riquadri(w), QStringList({"Dati contribuente", "Dati intermediario", "Dati Impegno"}));
  auto* cerca = child<QPushButton>(&w, "Command10");
  ASSERT_NE(cerca, nullptr);
  EXPECT_EQ(cerca->toolTip(), "Cerca CU");

  // cancelled: nothing changes
  picks.picker->answers.push_back({false, 0});
  QTest::mouseClick(cerca, Qt::LeftButton);
  EXPECT_EQ(testo(w, 3), "");
  EXPECT_EQ(readFile(host("c/morvane/dcu.dat")), "$9");

  // An accepted answer with index 0 takes the first of the two sets listed, which is 7.
  picks.picker->answers.push_back({true, 0});
  QTest::mouseClick(cerca, Qt::LeftButton);
  // The cancelled search counts too: the list was shown on both clicks.
  ASSERT_EQ(picks.picker->shown.size(), 2u);
  EXPECT_EQ(picks.picker->shown.back().size(), 2u);  // sets 7 and 9
  // An accepted pick changes the shared state, the dcu.dat file and the boxes together. Anything
  // that later asks for the current set relies on the three agreeing.
  EXPECT_EQ(records::basew().codcu, "7");
  EXPECT_EQ(readFile(host("c/morvane/dcu.dat")), "$7");
  EXPECT_EQ(records::basew().ragsoc, "LEGNOARTE S.R.L.");
  EXPECT_EQ(testo(w, 3), "LEGNOARTE S.R.L.");
  EXPECT_EQ(testo(w, 5), "2");
  // Here type "2" of the agent record gives the transmitting subject, and the date is that of the
  // CU commitment, not of the 770 one.
  EXPECT_EQ(testo(w, 6), "Predisposta dal sogg. trasmittente");
  EXPECT_EQ(testo(w, 7), "10/03/2020");
  EXPECT_EQ(testo(w, 1), "BIANCHI LAURA");
}

// Each window can be opened over a set that could not be read, but its print button then gives one
// message and leaves the window open. The CU variant asks for a pick instead, because it has not
// tried to read a set yet.
TEST_F(Finestre770Test, OverASetNotReadThePrintSaysWhyPrintsNothingAndTheWindowStays) {
  testing_support::FakePdfWriters writers;
  // dcu.dat still names set 7, so the windows look for an archive that is no longer there.
  std::filesystem::remove(host("c/morvane/mv770/2019/DATI/FCU7.019"));
  const std::string perche = "Archivio inesistente C:\\morvane\\mv770\\2019\\DATI\\FCU7.019";
  // The window is made by a function rather than stored, so each one is built inside the loop and
  // destroyed before the next case.
  struct Caso {
    const char* nome;
    std::function<std::unique_ptr<ui::Finestra>()> apri;
    std::vector<std::string> messaggi;
  } const casi[] = {
      {"laser770", [] { return std::make_unique<print770::Laser770>(nullptr); }, {perche}},
      {"Impe77", [] { return std::make_unique<print770::Impe>(nullptr, print770::kImpe77); }, {perche}},
      // no set picked yet
      {"ImpeCU",
       [] { return std::make_unique<print770::Impe>(nullptr, print770::kImpeCU); },
       {std::string(print770::kScegliCu)}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const auto w = c.apri();
    w->show();
    // Messages raised while the window opened are dropped here, so the comparison below sees just
    // those of the print button.
    fake.dialogs->clear();
    QTest::mouseClick(child<QPushButton>(w.get(), "Command1"), Qt::LeftButton);
    EXPECT_EQ(fake.dialogs->texts(), c.messaggi);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(writers.recording->calls.empty());
    EXPECT_TRUE(fake.launcher->viewed.empty());
  }
}

// Leaving with Esc also closes the archives open on the shared channels, even one this window did
// not open itself.
TEST_F(Finestre770Test, EscClosesEveryFile) {
  print770::Impe w(nullptr, print770::kImpe77);
  testing_support::showActive(&w);
  // apricanale() works on the channel number in canale and the path in nomearc at that index, so
  // both are set before the call.
  records::basew().canale = 3;
  records::basew().nomearc[3] = "C:\\morvane\\dcu.dat";
  ASSERT_TRUE(records::basew().apricanale());
  // The key is sent to an edit box, so Esc has to work while the focus is on one of the fields and
  // not just on the window.
  w.Tx(4)->setFocus();
  QTest::keyClick(w.Tx(4), Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(records::basew().aperto(3));
}

TEST_F(Finestre770Test, TabVisitsBoxesOneTwoFourThreeSixSevenFiveThenExitAndPrint) {
  for (const print770::VarianteImpegno* v : {&print770::kImpe77, &print770::kImpeCU}) {
    print770::Impe w(nullptr, *v);
    testing_support::showActive(&w);
    EXPECT_TRUE(w.Tx(1)->hasFocus());
    QStringList atteso = {"Tx(2)", "Tx(4)", "Tx(3)", "Tx(6)", "Tx(7)", "Tx(5)", "esci", "Command1"};
    if (v->sceltaCu) atteso << "Command10";
    atteso << "Tx(1)";
    QStringList visti;
    // The focus chain is a ring that also holds widgets Tab skips, hence the filter on the policy.
    // The walk stops after as many stops as expected; the last must be Tx(1) again, which proves
    // that the tour closes with no extra stop.
    for (QWidget* c = w.Tx(1)->nextInFocusChain(); visti.size() < atteso.size(); c = c->nextInFocusChain())
      if (c->focusPolicy() & Qt::TabFocus) visti << c->objectName();
    EXPECT_EQ(visti, atteso) << v->nome;
  }
}

}  // namespace
