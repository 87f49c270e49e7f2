#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class QApplication;
class QCoreApplication;
class QTranslator;

namespace app {
// The command line (README.md "Options"), checked before anything else:
// --help prints the usage on `out` and gives 0; an unknown option, an
// argument, or an option without its folder prints what is wrong and the
// usage on `err` and gives 2. Nothing when the program goes on.
std::optional<int> controllaOpzioni(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Installs the platform's desktop side, the pick list and the window table,
// shows the main window and runs the event loop until the last window closes.
int run(QApplication& application);

// Qt's own Italian translations (standard buttons and dialogs), installed on
// `application`; null when the installation carries none.
QTranslator* caricaTraduzioni(QCoreApplication& application);
}  // namespace app
