// Window tests run offscreen: the platform must be chosen before the
// application exists (test discovery runs this binary at build time too).
#include <cstdlib>

#include <gtest/gtest.h>

#include <QApplication>

#include "app/tabella_finestre.h"
#include "ui/scrol.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ui::installaScrol();  // window tests answer the real pick list
  app::installaTabellaFinestre();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
