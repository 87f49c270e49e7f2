// The window table: every window a menu or a page can ask for is built by the
// table and carries its own name.
#include <gtest/gtest.h>

#include <QTest>

#include "app/tabella_finestre.h"
#include "tests/support/fake_platform.h"
#include "tests/support/installation.h"
#include "tests/support/modal.h"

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

}  // namespace
