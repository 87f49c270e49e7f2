#pragma once
class QApplication;

namespace app {
// Installs the platform's desktop side, the pick list and the window table,
// shows the main window and runs the event loop until the last window closes.
int run(QApplication& application);
}  // namespace app
