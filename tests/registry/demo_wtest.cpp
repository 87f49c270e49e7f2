// The registry pages over the demo installation: reached from the menus, and
// as a user sees them (every control inside the window, none over another,
// every label's text fitting its room). With CU2020_SCREENSHOTS set to a
// folder, each page over a demo worker is saved there as a picture.
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "app/tabella_finestre.h"
#include "demo/installation.h"
#include "records/basew.h"
#include "records/text.h"
#include "registry/finestre/anagrafiche.h"
#include "shell/finestre/mendip.h"
#include "shell/finestre/menlap.h"
#include "tests/registry/pages.h"
#include "tests/support/installation.h"
#include "tests/support/modal.h"

namespace {

class RegistryDemoTest : public testing_support::InstallationTest {
 protected:
  // The base SetUp has to run first because it provides `root`, which the demo files are written
  // under. A failed write stops here, and gtest then skips the test body. checkPage opens its
  // pages without a menu, so the current set and its company name are put in basew by hand.
  void SetUp() override {
    InstallationTest::SetUp();
    ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
    auto& bw = records::basew();
    bw.codcu = "1";
    bw.ragsoc = "LEGNOARTE ESEMPIO S.R.L.";
  }
};

std::string describe(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return "label " + l->text().toStdString();
  return w->objectName().toStdString();
}

// Each page is built on its own over slot `recdip`, then stepped forward `moves` times with
// "recos". The ASSERT leaves only this function, so a page that fails to appear does not keep the
// caller from checking the next ones.
template <typename Page>
void checkPage(const char* name, long recdip, int moves = 0) {
  SCOPED_TRACE(name);
  records::basew().recdip = recdip;
  Page window(nullptr);
  QWidget& page = window;
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  for (int i = 0; i < moves; ++i) page.findChild<QPushButton*>("recos")->click();
  const QRect inside = page.rect();
  std::vector<QWidget*> controls;
  // Only direct children are compared: a nested widget's geometry is relative to its own parent
  // and could not be held against the page's rectangle.
  for (QWidget* w : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isVisible()) continue;
    EXPECT_TRUE(inside.contains(w->geometry())) << w->objectName().toStdString();
    controls.push_back(w);
  }
  // Starting j at i + 1 tests each pair once and no control against itself. Controls that merely
  // touch do not intersect.
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << describe(controls[i]) << " / " << describe(controls[j]);
  for (QLabel* l : page.findChildren<QLabel*>()) {
    // The text is laid out again with word wrap in the label's own room. A single word too long
    // for a line shows up as excess width, too many lines as excess height.
    const QRect need =
        l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap | int(l->alignment()), l->text());
    EXPECT_LE(need.width(), l->contentsRect().width()) << l->text().toStdString();
    EXPECT_LE(need.height(), l->contentsRect().height()) << l->text().toStdString();
  }
  if (const char* dir = std::getenv("CU2020_SCREENSHOTS"))
    page.grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

TEST_F(RegistryDemoTest, NothingOverlapsAndEveryLabelFits) {
  checkPage<registry::Anagrafica1>("anagrafica1", 1);
  checkPage<registry::Anagrafica2>("anagrafica2", 3);
  checkPage<registry::Anagrafica3>("anagrafica3", 1);
  // One move leads from slot 1 to slot 2, which holds the company the picture is named after.
  checkPage<registry::Anagrafica3>("anagrafica3-company", 1, 1);
  checkPage<registry::Anagrafica4>("anagrafica4", 1);
}

TEST_F(RegistryDemoTest, TheMenusOpenTheFirstPagesOnSlotOneOfThePickedSet) {
  struct Case {
    const char* page;
    std::string surname;
  } cases[] = {{"anagrafica1", "ROSSI"}, {"anagrafica3", "FERRARI"}};
  shell::Mendip mendip(nullptr);
  shell::Menlap menlap(nullptr);
  shell::MenuLavoro* menus[] = {&mendip, &menlap};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].page);
    // The handler is set up before cercacu because the list is modal: the call returns only once
    // the list has been closed.
    testing_support::whenShown("scrol", [](QWidget* s) {
      s->findChild<QListWidget*>("List1")->setCurrentRow(0);
      testing_support::click(s, "Command3");
    });
    menus[i]->cercacu();
    // Slot 4 is set on purpose, so that seeing slot 1 below proves the page started over and did
    // not just keep the current slot.
    records::basew().recdip = 4;
    std::string seen;
    testing_support::whenShown(cases[i].page, [&](QWidget* w) {
      auto* page = static_cast<registry::PaginaAnagrafica*>(w);
      // The record box gives " 1", so with a blank and the surname the first case reads " 1
      // ROSSI". Had the page not opened, `seen` would stay empty and the comparison after the
      // click would fail.
      seen = testing_support::lineText(w, "record") + " " + records::trimBlanks(testing_support::text(*page, 2));
      EXPECT_TRUE(w->windowTitle().endsWith(ui::qt(records::basew().ragsoc)));
      EXPECT_TRUE(w->windowTitle().contains("LEGNOARTE ESEMPIO S.R.L."));
      w->close();
    });
    testing_support::click(menus[i], "Command1");
    EXPECT_EQ(seen, " 1 " + cases[i].surname);
  }
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

}  // namespace
