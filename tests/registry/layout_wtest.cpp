// The four registry pages as a user sees them: every control inside the
// window, none over another, every label's text fitting its room. With
// CU2020_SCREENSHOTS set to a folder, each page over a demo worker is saved
// there as a picture.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "app/finestre.h"
#include "demo/installation.h"
#include "records/basew.h"
#include "registry/pagine.h"
#include "tests/support/installation.h"

namespace {

class RegistryLayoutTest : public testing_support::InstallationTest {
 protected:
  // The demo files are written first, and a failure there ends the set-up before the shared work
  // record gets its set number and company name.
  void SetUp() override {
    InstallationTest::SetUp();
    ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
    auto& bw = records::basew();
    bw.codcu = "1";
    bw.ragsoc = "LEGNOARTE ESEMPIO S.R.L.";
  }
};

// Labels are reported by their text and everything else by object name, so a failure message tells
// which two controls collide.
std::string describe(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return "label " + l->text().toStdString();
  return w->objectName().toStdString();
}

template <typename Page>
void checkPage(const char* name, long recdip) {
  SCOPED_TRACE(name);
  records::basew().recdip = recdip;
  Page window(nullptr);
  QWidget& page = window;
  page.show();
  // A window that never gets exposed ends this call only; the test still goes on to the next page.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  const QRect inside = page.rect();
  std::vector<QWidget*> controls;
  // Geometry is relative to the parent, so only direct children can be compared with the page's
  // rectangle and with one another.
  for (QWidget* w : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isVisible()) continue;
    EXPECT_TRUE(inside.contains(w->geometry())) << w->objectName().toStdString();
    controls.push_back(w);
  }
  // Starting j after i takes each pair once, 6 pairs for 4 controls, and never a control with
  // itself. Rectangles that merely touch do not intersect.
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << describe(controls[i]) << " / " << describe(controls[j]);
  for (QLabel* l : page.findChildren<QLabel*>()) {
    // Wrapping at the label's own width turns surplus text into excess height, and a single word
    // too long for a line into excess width.
    const QRect need = l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap | int(l->alignment()), l->text());
    EXPECT_LE(need.width(), l->contentsRect().width()) << l->text().toStdString();
    EXPECT_LE(need.height(), l->contentsRect().height()) << l->text().toStdString();
  }
  if (const char* dir = std::getenv("CU2020_SCREENSHOTS"))
    page.grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

TEST_F(RegistryLayoutTest, NothingOverlapsAndEveryLabelFits) {
  checkPage<registry::Anagrafica1>("anagrafica1", 1);
  checkPage<registry::Anagrafica2>("anagrafica2", 3);
  checkPage<registry::Anagrafica3>("anagrafica3", 1);
  checkPage<registry::Anagrafica4>("anagrafica4", 2);
}

}  // namespace
