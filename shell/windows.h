#pragma once
// The one place that knows which window each menu item and button opens.
#include <string>

class QWidget;

namespace shell {

// Opens the window `nome` modally over `parent` and returns when it closes.
// A window that is not part of the program yet opens nothing.
void apriFinestra(const std::string& nome, QWidget* parent);

// Opens the window `nome` over `parent` without blocking, once control is back
// in the event loop, so that a window that closes itself and hands over to the
// next one is gone before the next one opens. The window deletes itself when
// it closes. A window that is not part of the program yet opens nothing.
void mostraFinestra(const std::string& nome, QWidget* parent);

}  // namespace shell
