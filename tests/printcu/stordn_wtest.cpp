// The ordinary certificate window: opened from the employee menu on the
// current set, its boxes, its keys, and its print button.
#include "printcu/finestre/stordn.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "records/basew.h"
#include "records/text.h"
#include "shell/finestre/mendip.h"
#include "tests/support/fake_pdf_writer.h"
#include "tests/support/installation.h"
#include "tests/support/modal.h"
#include "tests/support/records_fixture.h"

using records::basew;
using testing_support::child;
using testing_support::fullRecord;

using testing_support::showActive;

namespace {

class StordnTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    writeFile(host("c/disco.ute"), "C:        ");
    writeFile(host("c/morvane/dcu.dat"), "$8      ");
    writeFile(host("c/morvane/mv770/2019/DATI/FCU8.019"),
              fullRecord(archives::frontespiziocuLayout(),
                         {{"cognomesost", " VERDI"}, {"nomesost", "ANNA"}, {"dataconsegna", "16032020"}}) +
                  records::padTo("$3 2   50  100", 1200));
    writeFile(host("c/morvane/mv770/2019/DATI/DCU8.019"),
              fullRecord(archives::cudipLayout(), {{"cfdip", "RSSMRA80A01H501U"}}) +
                  fullRecord(archives::cudipLayout(), {{"cfdip", "VRDNNA85S42F205F"}}));
  }
};

TEST_F(StordnTest, TheEmployeeMenuOpensItOnTheCurrentSet) {
  shell::Mendip menu(nullptr);
  showActive(&menu);
  menu.Tx(1)->setText("8");  // as a pick of the set leaves it
  bool visto = false;
  testing_support::whenShown("stordn", [&](QWidget* w) {
    visto = true;
    auto* d = static_cast<printcu::Stordn*>(w);
    EXPECT_EQ(d->windowTitle(), "Stampa Certificazione Ordinaria");
    EXPECT_EQ(d->Tx(0)->text(), QString("VERDI") + QString(18, ' ') + "ANNA" + QString(20, ' '));
    EXPECT_EQ(d->Tx(1)->text(), "1");
    EXPECT_EQ(d->Tx(2)->text(), "2");
    EXPECT_EQ(d->Tx(3)->text(), "16032020");
    EXPECT_EQ(d->percorso(), "cuo2020-8.pdf");
    EXPECT_EQ(d->focusWidget(), child<QPushButton>(d, "Command1"));
    EXPECT_EQ(child<QPushButton>(d, "esci")->toolTip(), "Torna al Menu' principale");
    EXPECT_NE(child<QStatusBar>(d, "StatusBar1"), nullptr);
    child<QPushButton>(d, "esci")->click();
  });
  child<QPushButton>(&menu, "Command15")->click();
  EXPECT_TRUE(visto);
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{});
}

TEST_F(StordnTest, PrintingWritesTheRangeOpensTheViewerAndCloses) {
  testing_support::FakePdfWriters fakes;
  printcu::Stordn w(nullptr);
  showActive(&w);
  w.Tx(1)->setText("2");
  w.Tx(3)->setText("01012021");  // not read: the release date is the agent's
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_FALSE(w.isVisible());
  std::vector<std::string> modelli;
  std::string rilascio, codice;
  for (const auto& p : fakes.recording->pages()) {
    modelli.push_back(p.templatePath.substr(p.templatePath.rfind('\\') + 1));
    for (const auto& t : p.texts) {
      if (t.x == 5.1 && t.y == 15.9) rilascio = t.text;
      if (t.x == 5.1 && t.y == 7.5) codice = t.text;
    }
  }
  ASSERT_EQ(modelli.size(), 11u);  // the front page and the second employee's ten pages
  EXPECT_EQ(modelli[0], "cuo1.pdf");
  EXPECT_EQ(modelli[1], "cus1.pdf");
  EXPECT_EQ(rilascio, "16 03  2020");
  EXPECT_EQ(codice, "VRDNNA85S42F205F");
  EXPECT_EQ(fakes.recording->log().back(), "OpenDoc()");
}

TEST_F(StordnTest, KeysMoveBetweenTheRangeBoxesAndEscClosesWithoutPrinting) {
  testing_support::FakePdfWriters fakes;
  printcu::Stordn w(nullptr);
  showActive(&w);
  w.Tx(3)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(child<QStatusBar>(&w, "StatusBar1")->currentMessage(), " Data rilascio ggmmaaaa");
  QTest::keyClick(w.Tx(3), Qt::Key_Return);
  EXPECT_TRUE(w.Tx(1)->hasFocus());
  EXPECT_EQ(child<QStatusBar>(&w, "StatusBar1")->currentMessage(), " Digitare n.record del 1^ dipendente ");
  QTest::keyClick(w.Tx(1), Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(fakes.recording->calls.empty());
}

}  // namespace
