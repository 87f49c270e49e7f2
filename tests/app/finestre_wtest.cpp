// The window table: every window a menu or a page can ask for is either built
// by the table or on the list of windows still to build, never both; a built
// window carries its own name.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "app/tabella_finestre.h"
#include "tests/support/fake_platform.h"
#include "tests/support/installation.h"
#include "tests/support/modal.h"

namespace {

using ui::NomeFinestra;

bool daCostruire(NomeFinestra f) {
  const auto& lista = app::finestreDaCostruire();
  return std::find(lista.begin(), lista.end(), f) != lista.end();
}

TEST(FinestreTest, EveryNameIsBuiltOrStillToBuildAndNeverBoth) {
  for (const NomeFinestra f : ui::kTutteLeFinestre) {
    SCOPED_TRACE(std::string(ui::nome(f)));
    EXPECT_NE(app::TabellaFinestre::costruita(f), daCostruire(f));
  }
  for (const NomeFinestra f : app::finestreDaCostruire())
    EXPECT_NE(std::find(ui::kTutteLeFinestre.begin(), ui::kTutteLeFinestre.end(), f), ui::kTutteLeFinestre.end());
  EXPECT_TRUE(app::finestreDaCostruire().empty()) << "every window a menu names is built";
}

class FinestreInstallationTest : public testing_support::InstallationTest {};

TEST_F(FinestreInstallationTest, EveryBuiltWindowOpensUnderItsOwnName) {
  for (const NomeFinestra f : ui::kTutteLeFinestre) {
    if (!app::TabellaFinestre::costruita(f)) continue;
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

TEST(FinestreTest, AWindowStillToBuildOpensNothing) {
  for (const NomeFinestra f : app::finestreDaCostruire()) {
    ui::apriFinestra(f, nullptr);
    ui::mostraFinestra(f, nullptr);
  }
  QTest::qWait(20);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
