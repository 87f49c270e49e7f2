// The two certificate print windows: what their load step shows, their own
// help texts, the warning of stlau, and the print button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "printcu/finestre/stlau.h"
#include "printcu/finestre/stsint.h"
#include "tests/printcu/certificati_fixture.h"
#include "tests/support/modal.h"

using testing_support::child;

namespace {

// Both windows are tested through their own child widgets, found by object name. The archives
// decide what the constructor loads into the boxes, so a test writes them before it builds a
// window. Dialogs and PDF pages end up in recordings, and the tests read those to see what an
// opening or a click has caused.
class FinestreCertificatiTest : public printcu_testing::CertificatiTest {
 protected:
  static QString stato(QWidget* w) { return child<QStatusBar>(w, "StatusBar1")->currentMessage(); }
  // Boxes 0 to 4 in order: agent, first record, last record, release date, and the choice, which
  // means something different in each window.
  static QStringList caselle(ui::Finestra& w) {
    QStringList out;
    for (int i = 0; i <= 4; ++i) out << w.Tx(i)->text();
    return out;
  }
  // The status bar holds just the latest message, so it is read straight after the call that sets
  // it.
  static QString aiuto(ui::Finestra& w, int i) {
    w.messaggi(i);
    return stato(&w);
  }
};

TEST_F(FinestreCertificatiTest, StsintShowsTheAgentTheRangeAndTheChoice) {
  scriviSostituto("3", "  12");
  printcu::Stsint w(nullptr);
  EXPECT_EQ(w.objectName(), "stsint");
  EXPECT_EQ(w.size(), QSize(561, 640));
  // The first part of the name keeps its full 24 columns, so the second starts at column 24
  // however short the first is.
  const QString agente = QString("F5").leftJustified(24) + "F6";
  EXPECT_EQ(caselle(w), QStringList({agente, "1", "12", "16032020", "N"}));
  for (const char* nome : {"Image1", "Image3"}) EXPECT_FALSE(child<QLabel>(&w, nome)->pixmap().isNull()) << nome;
  EXPECT_EQ(child<QLabel>(&w, "Label6")->text(), "Stampa Certificazione dipendenti");
  EXPECT_EQ(child<QLabel>(&w, "Label4")->text(), "Stampa scelte (N=No)");
  EXPECT_EQ(child<QPushButton>(&w, "esci")->toolTip(), "Torna al Menu' principale");
  EXPECT_EQ(aiuto(w, 4), " N = No     S = Si");
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(FinestreCertificatiTest, StlauHasItsOwnHelpAndWarnsOfAnEmployeesSet) {
  for (const char* tipologia : {"1", "2"}) {
    SCOPED_TRACE(tipologia);
    // Both passes share one dialog recording; without this the second would also count the warning
    // of the first.
    fake.dialogs->clear();
    // The two counts differ, so box 2 showing 7 and not 9 tells which of them this window proposes
    // as last record.
    scriviSostituto(tipologia, "9", "7");
    printcu::Stlau w(nullptr);
    EXPECT_EQ(w.objectName(), "stlau");
    EXPECT_EQ(w.size(), QSize(561, 607));
    EXPECT_EQ(caselle(w)[2], "7");
    EXPECT_EQ(caselle(w)[4], "0");
    EXPECT_EQ(child<QLabel>(&w, "Label4")->text(), "Tipologia");
    EXPECT_EQ(aiuto(w, 1), " Digitare n.record del 1^ percipiente ");
    EXPECT_EQ(aiuto(w, 4), " 0 = Modello Sintetico    1 = Modello Ordinario");
    if (std::string(tipologia) == "1") {
      ASSERT_EQ(fake.dialogs->shown.size(), 1u);
      EXPECT_EQ(fake.dialogs->shown[0].text, "Certificazione incoerente : e' di lavoro dipendente");
      EXPECT_EQ(fake.dialogs->shown[0].title, "quelba2020");
      EXPECT_EQ(fake.dialogs->shown[0].icon, platform::Icon::None);
    } else {
      EXPECT_TRUE(fake.dialogs->shown.empty());
    }
  }
}

TEST_F(FinestreCertificatiTest, ThePrintButtonWritesTheBoxesRangeAndCloses) {
  scriviSostituto();
  scriviDipendenti({printcu_testing::record(archives::cudipLayout(), printcu_testing::dipendente("A")),
                    printcu_testing::record(archives::cudipLayout(), printcu_testing::dipendente("B"))});
  printcu::Stsint w(nullptr);
  w.show();
  // Starting at 2 leaves record A out.
  w.Tx(1)->setText("2");
  // A small s is accepted as the yes that asks for the extra pages.
  w.Tx(4)->setText("s");
  QTest::mouseClick(child<QPushButton>(&w, "Command1"), Qt::LeftButton);
  EXPECT_EQ(writers.recording->pages().size(), 8u);  // record 2 with the extra pages
  EXPECT_FALSE(w.isVisible());
}

TEST_F(FinestreCertificatiTest, WithoutTheSetsArchiveThePrintStaysAndPrintsNothing) {
  printcu::Stlau w(nullptr);
  // With no archive to load, agent and date stay blank and the last record falls to 0.
  EXPECT_EQ(caselle(w), QStringList({"", "1", "0", "", "0"}));
  w.show();
  QTest::mouseClick(child<QPushButton>(&w, "Command1"), Qt::LeftButton);
  // The missing archive stops the print before a PDF writer is even created.
  EXPECT_EQ(writers.recording->writersCreated, 0);
  ASSERT_EQ(fake.dialogs->shown.size(), 2u);  // on opening and on the print
  EXPECT_EQ(fake.dialogs->shown[1].text, "Archivio inesistente C:\\morvane\\mv770\\2019\\DATI\\FCU7.019");
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(std::filesystem::exists(dati("FCU7.019")));
}

}  // namespace
