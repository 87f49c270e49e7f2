#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>

#include "app/startup.h"
#include "platform/paths.h"

int main(int argc, char* argv[]) {
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the file-size limit fails with an error instead of killing us
  std::vector<std::string> args(argv + 1, argv + argc);
  // before the application: a wrong command line opens no window
  if (const std::optional<int> fine = app::controllaOpzioni(args, std::cout, std::cerr)) return *fine;
  platform::setLocations(platform::locationsFromArguments(args));
  QApplication application(argc, argv);
  return app::run(application);
}
