// The window table: every window a menu or a page can ask for is built by the
// table and carries its own name.
#include <map>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "app/tabella_finestre.h"
#include "archives/archivi.h"
#include "records/basew.h"
#include "tests/support/fake_platform.h"
#include "tests/support/installation.h"
#include "tests/support/modal.h"
#include "ui/testo.h"

namespace {

using ui::NomeFinestra;

TEST(FinestreTest, EveryNameIsBuilt) {
  for (const NomeFinestra f : ui::kTutteLeFinestre) EXPECT_TRUE(app::TabellaFinestre::costruita(f)) << ui::nome(f);
}

class FinestreInstallationTest : public testing_support::InstallationTest {};

TEST_F(FinestreInstallationTest, EveryWindowOpensUnderItsOwnName) {
  for (const NomeFinestra f : ui::kTutteLeFinestre) {
    const QString nome = QString::fromUtf8(ui::nome(f).data(), static_cast<qsizetype>(ui::nome(f).size()));
    SCOPED_TRACE(nome.toStdString());
    bool visto = false;
    testing_support::whenShown(nome, [&](QWidget* w) {
      visto = true;
      w->close();
    });
    ui::apriFinestra(f, nullptr);
    EXPECT_TRUE(visto);
  }
}

QString nomeDi(NomeFinestra f) {
  return QString::fromUtf8(ui::nome(f).data(), static_cast<qsizetype>(ui::nome(f).size()));
}

int aperte(const QString& nome) {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nome && w->isVisible()) ++n;
  return n;
}

void chiudiTutte(const QString& nome) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nome && w->isVisible()) w->close();
}

// Asked for again while it is open, modally or not, a window comes forward:
// there is never a second one.
TEST_F(FinestreInstallationTest, EveryWindowOpenedTwiceIsOneWindow) {
  for (const NomeFinestra f : ui::kTutteLeFinestre) {
    const QString nome = nomeDi(f);
    SCOPED_TRACE(nome.toStdString());
    int dopoApri = 0, dopoMostra = 0;
    testing_support::whenShown(nome, [&](QWidget*) {
      // counted once control is back in an event loop: the outer one, or the
      // loop of a second modal window if one was made
      QTimer::singleShot(0, qApp, [&] {
        dopoApri = aperte(nome);
        ui::mostraFinestra(f, nullptr);
        QTimer::singleShot(0, qApp, [&] {
          QTimer::singleShot(0, qApp, [&] {
            dopoMostra = aperte(nome);
            chiudiTutte(nome);
          });
        });
      });
      ui::apriFinestra(f, nullptr);
    });
    ui::apriFinestra(f, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(dopoApri, 1);
    EXPECT_EQ(dopoMostra, 1);
    EXPECT_EQ(aperte(nome), 0);
  }
}

// What the boxes of a window hold, read as the program reads them.
std::map<QString, std::string> caselle(QWidget* w) {
  std::map<QString, std::string> testi;
  for (const QLineEdit* e : w->findChildren<QLineEdit*>())
    if (!e->objectName().isEmpty()) testi[e->objectName()] = ui::testo(e);
  return testi;
}

// A list takes the focus by Tab, from the control before it, and changes no
// box; every box that can be typed into refuses what Windows-1252 cannot hold.
TEST_F(FinestreInstallationTest, TabIntoAListChangesNoBoxAndEveryBoxTakesOnlyWindows1252) {
  int liste = 0;
  for (const NomeFinestra f : ui::kTutteLeFinestre) {
    const QString nome = nomeDi(f);
    SCOPED_TRACE(nome.toStdString());
    testing_support::whenShown(nome, [&](QWidget* w) {
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));  // the focus goes nowhere in a window not active
      for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
        if (!e->isReadOnly()) {
          EXPECT_NE(dynamic_cast<const ui::SoloCp1252*>(e->validator()), nullptr) << e->objectName().toStdString();
        }
      }
      std::vector<QWidget*> elenchi;
      for (QWidget* l : w->findChildren<QListWidget*>()) elenchi.push_back(l);
      for (QWidget* c : w->findChildren<QComboBox*>()) elenchi.push_back(c);
      for (QWidget* elenco : elenchi) {
        if (!elenco->isVisibleTo(w) || !elenco->isEnabled()) continue;
        SCOPED_TRACE(elenco->objectName().toStdString());
        QWidget* prima = elenco->previousInFocusChain();
        while (prima != elenco && !(prima->focusPolicy() & Qt::TabFocus && prima->isVisibleTo(w) &&
                                    prima->isEnabled() && w->isAncestorOf(prima)))
          prima = prima->previousInFocusChain();
        ASSERT_NE(prima, elenco);
        prima->setFocus(Qt::OtherFocusReason);
        const auto prime = caselle(w);
        QTest::keyClick(prima, Qt::Key_Tab);
        EXPECT_TRUE(elenco->hasFocus());
        EXPECT_EQ(caselle(w), prime);
        ++liste;
      }
      w->close();
    });
    ui::apriFinestra(f, nullptr);
  }
  EXPECT_GE(liste, 5);  // crearchivio's, the agent page's four, createl's
}

// The boxes that only show a value (the set's code, the record number) take
// no typing, pasting or cutting, and keep their place in the order of Tab.
TEST_F(FinestreInstallationTest, ABoxThatIsNeverReadBackTakesNoTyping) {
  writeFile(host("c/disco.ute"), "C:        ");
  records::basew().codcu = "1";
  archives::creaArchivi({"3", "50", "50", "100"});
  fake.dialogs->clear();
  const struct {
    NomeFinestra finestra;
    std::vector<QString> caselle;
  } casi[] = {
      {NomeFinestra::Elicu, {"codice"}},
      {NomeFinestra::tabella, {"codice", "descrizione", "nome"}},
      {NomeFinestra::anagrafica1, {"record", "ureco"}},
      {NomeFinestra::anagrafica2, {"record"}},
      {NomeFinestra::anagrafica3, {"record", "ureco"}},
      {NomeFinestra::anagrafica4, {"record"}},
      // the agent's name and the release date of the certificate prints
      {NomeFinestra::stordn, {"Tx(0)", "Tx(3)"}},
      {NomeFinestra::stsint, {"Tx(0)", "Tx(3)"}},
      {NomeFinestra::stlau, {"Tx(0)", "Tx(3)"}},
  };
  int provate = 0;
  for (const auto& c : casi) {
    const QString nome = nomeDi(c.finestra);
    testing_support::whenShown(nome, [&](QWidget* w) {
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
      for (const QString& casella : c.caselle) {
        SCOPED_TRACE((nome + " " + casella).toStdString());
        auto* e = testing_support::child<QLineEdit>(w, casella);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->focusPolicy() & Qt::TabFocus);
        e->setFocus(Qt::TabFocusReason);
        const QString prima = e->text();
        QApplication::clipboard()->setText("9");
        e->selectAll();
        QTest::keyClicks(e, "2");
        e->end(false);
        QTest::keyClick(e, Qt::Key_Backspace);
        e->home(false);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(e->text().toStdString(), prima.toStdString());
        EXPECT_FALSE(e->isModified());
        ++provate;
      }
      w->close();
    });
    ui::apriFinestra(c.finestra, nullptr);
  }
  EXPECT_EQ(provate, 16);
}

}  // namespace
