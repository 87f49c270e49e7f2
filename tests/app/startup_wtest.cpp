/*
 * Loads the Italian translations into the running application and checks the captions Qt gives
 * three standard message box buttons, once the mnemonic ampersand is stripped.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace {

TEST(Startup, TheStandardButtonsSpeakItalian) {
  QTranslator* traduzioni = app::caricaTraduzioni(*qApp);
  ASSERT_NE(traduzioni, nullptr) << "qtbase_it.qm missing: install qt6-translations-l10n";
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), QString::fromUtf8("S\u00EC"));
  EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), "No");
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Annulla");
  // Left installed, the translator would go on translating for later tests in this process.
  QCoreApplication::removeTranslator(traduzioni);
  delete traduzioni;
}

}  // namespace
