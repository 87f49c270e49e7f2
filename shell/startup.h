#pragma once
class QApplication;

namespace shell {
// Shows the main window and runs the event loop until the last window closes.
int run(QApplication& app);
}  // namespace shell
