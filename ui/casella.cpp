/*
 * Turns a box's focus events into the signals entrata and uscita and protects the selection made
 * on entry. The window answers entrata by selecting the text; when a click gave the focus, a flag
 * then lasts until the release, and press and move leave that selection alone.
 */
#include "ui/casella.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace ui {

Casella::Casella(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
  setObjectName(QString("Tx(%1)").arg(index));
}

void Casella::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  emit entrata(index_);
  // Read after the signal, since its handler makes the selection that is looked for here; an empty
  // box sets no flag.
  tieniSelezione_ = event->reason() == Qt::MouseFocusReason && hasSelectedText();
}

void Casella::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  tieniSelezione_ = false;
  emit uscita(index_);
}

void Casella::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  // the press that gave the focus would put the cursor where it landed
  if (tieniSelezione_) selectAll();
}

void Casella::mouseMoveEvent(QMouseEvent* event) {
  if (tieniSelezione_) return;
  QLineEdit::mouseMoveEvent(event);
}

void Casella::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  tieniSelezione_ = false;
}

}  // namespace ui
