/*
 * Delegates both directions of text conversion to the platform helpers.
 */
#include "ui/testo.h"

#include "platform/qt_platform.h"

namespace ui {

QString qt(const std::string& cp1252) { return platform::toQString(cp1252); }
std::string testo(const QLineEdit* box) { return platform::fromQString(box->text()); }
std::string testo(const QString& text) { return platform::fromQString(text); }
void imposta(QLineEdit* box, const std::string& cp1252) {
  box->setText(qt(cp1252));
  // setText leaves the cursor at the end, scrolling a long text's start away.
  box->setCursorPosition(0);
}

}  // namespace ui
