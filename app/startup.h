#pragma once
class QApplication;
class QCoreApplication;
class QTranslator;

namespace app {
// Installs the platform's desktop side, the pick list and the window table,
// shows the main window and runs the event loop until the last window closes.
int run(QApplication& application);

// Qt's own Italian translations (standard buttons and dialogs), installed on
// `application`; null when the installation carries none.
QTranslator* caricaTraduzioni(QCoreApplication& application);
}  // namespace app
