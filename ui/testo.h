#pragma once
// Core texts (Windows-1252) in and out of a widget: the one place where they
// cross to Qt's Unicode.
#include <string>

#include <QLineEdit>
#include <QString>
#include <QValidator>

namespace ui {

QString qt(const std::string& cp1252);
// A box's text. A box the program filled and nobody changed since gives the
// value as it was put there, trailing blanks included.
std::string testo(const QLineEdit* box);
std::string testo(const QString& text);
// A box filled by the program shows its text from the first character, however
// narrow the box, and without its trailing blanks: a value padded to the
// field's width would fill the box to its limit and refuse every key.
void imposta(QLineEdit* box, const std::string& cp1252);

// Drops what the record files cannot hold (outside Windows-1252) from what is
// typed or pasted into a box: the character is refused, not turned into "?".
class SoloCp1252 : public QValidator {
 public:
  explicit SoloCp1252(QObject* parent) : QValidator(parent) {}
  State validate(QString& input, int& pos) const override;
};

// The box takes only characters of Windows-1252.
void accettaSoloCp1252(QLineEdit* box);

}  // namespace ui
