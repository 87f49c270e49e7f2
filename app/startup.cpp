#include "app/startup.h"

#include <QApplication>

#include "app/finestre.h"
#include "platform/qt_platform.h"
#include "shell/frmmain.h"
#include "ui/scrol.h"

namespace app {

int run(QApplication& application) {
  platform::installQtPlatform();
  ui::installaScrol();
  installaTabellaFinestre();
  shell::FrmMain main;
  main.show();
  return application.exec();
}

}  // namespace app
