/*
 * Creates and shows the main window, which lives until the event loop returns.
 */
#include "shell/startup.h"

#include <QApplication>

#include "shell/frmmain.h"

namespace shell {

int run(QApplication& app) {
  FrmMain main;
  main.show();
  return app.exec();
}

}  // namespace shell
