#pragma once
// The one place that knows which window each menu item and button opens.
#include <string>

class QWidget;

namespace shell {

// Opens the window `nome` modally over `parent` and returns when it closes.
// A window that is not part of the program yet opens nothing.
void apriFinestra(const std::string& nome, QWidget* parent);

}  // namespace shell
