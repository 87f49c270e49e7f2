#include <QApplication>
#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/paths.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  platform::setLocations(platform::locationsFromArguments(args));
  QApplication application(argc, argv);
  return app::run(application);
}
