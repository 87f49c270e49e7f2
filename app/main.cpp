#include <QApplication>
#include <csignal>
#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/paths.h"

int main(int argc, char* argv[]) {
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the file-size limit fails with an error instead of killing us
  std::vector<std::string> args(argv + 1, argv + argc);
  platform::setLocations(platform::locationsFromArguments(args));
  QApplication application(argc, argv);
  return app::run(application);
}
