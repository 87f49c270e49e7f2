/*
 * Entry point: settles the file locations from the command-line arguments before the application
 * object exists, then runs the main window and returns its exit code.
 */
#include <QApplication>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/qt_platform.h"
#include "shell/scrol.h"
#include "shell/startup.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  platform::setLocations(platform::locationsFromArguments(args));
  QApplication app(argc, argv);
  platform::installQtPlatform();
  shell::installaScrol();
  return shell::run(app);
}
