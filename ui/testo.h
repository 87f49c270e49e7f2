#pragma once
// Core texts (Windows-1252) in and out of a widget: the one place where they
// cross to Qt's Unicode.
#include <QLineEdit>
#include <QString>
#include <string>

namespace ui {

QString qt(const std::string& cp1252);
std::string testo(const QLineEdit* box);
std::string testo(const QString& text);
// A box filled by the program shows its text from the first character, however
// narrow the box.
void imposta(QLineEdit* box, const std::string& cp1252);

}  // namespace ui
