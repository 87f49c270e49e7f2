#include "shell/startup.h"

#include <QApplication>

#include "platform/ui.h"

namespace shell {

int run(QApplication& app) {
  (void)app;
  // The main window arrives with the shell; until then say so and end.
  platform::msgbox("Certificazione Unica 2020: la finestra principale non e' ancora disponibile.");
  return 0;
}

}  // namespace shell
