#include "ui/testo.h"

#include <QStringView>

#include "platform/cp1252.h"
#include "platform/qt_platform.h"

namespace ui {
namespace {

// The value imposta put into a box and the text it showed for it; the value
// holds while the box shows that text and nobody typed into it.
constexpr const char* kCaricato = "cu2020_caricato";
constexpr const char* kMostrato = "cu2020_mostrato";
// set once the box forgets the value at its first change
constexpr const char* kSorvegliata = "cu2020_sorvegliata";

bool tenuto(char32_t cp) { return cp == U'?' || platform::unicodeToCp1252(cp) != '?'; }

}  // namespace

QString qt(const std::string& cp1252) { return platform::toQString(cp1252); }

std::string testo(const QLineEdit* box) {
  const QVariant caricato = box->property(kCaricato);
  const bool intatto = caricato.isValid() && !box->isModified() && box->property(kMostrato).toString() == box->text();
  return platform::fromQString(intatto ? caricato.toString() : box->text());
}

std::string testo(const QString& text) { return platform::fromQString(text); }

void imposta(QLineEdit* box, const std::string& cp1252) {
  const QString valore = qt(cp1252);
  qsizetype fine = valore.size();
  while (fine > 0 && valore[fine - 1] == u' ') --fine;
  if (!box->property(kSorvegliata).toBool()) {
    box->setProperty(kSorvegliata, true);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { box->setProperty(kCaricato, QVariant()); });
  }
  // gone before the change notice: whoever it reaches reads the new text
  box->setProperty(kCaricato, QVariant());
  box->setText(valore.left(fine));
  box->setCursorPosition(0);
  // as much of the value as the box's limit would have let it show
  const QString caricato = valore.left(box->maxLength());
  if (caricato != box->text()) {
    box->setProperty(kCaricato, caricato);
    box->setProperty(kMostrato, box->text());
  }
}

QValidator::State SoloCp1252::validate(QString& input, int& pos) const {
  QString tenuti;
  tenuti.reserve(input.size());
  int cursore = pos;
  qsizetype i = 0;
  for (const char32_t cp : input.toUcs4()) {
    // the UTF-16 units of the character as the box holds it; not through
    // QString::fromUcs4, which drops a U+FEFF as a byte-order mark
    const qsizetype unita = QChar::requiresSurrogates(cp) ? 2 : 1;
    if (tenuto(cp))
      tenuti += input.mid(i, unita);
    else if (i < pos)
      cursore -= static_cast<int>(unita);
    i += unita;
  }
  if (tenuti.size() != input.size()) {
    input = tenuti;
    pos = cursore;
  }
  return Acceptable;
}

void accettaSoloCp1252(QLineEdit* box) { box->setValidator(new SoloCp1252(box)); }

}  // namespace ui
