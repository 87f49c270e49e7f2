/*
 * Measures in the box's current font, so set the font before calling.
 */
#include "ui/misure.h"

#include <QLineEdit>

namespace ui {

void larghezza(QLineEdit* box, int caratteri) {
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(caratteri, 'X')) + 12);
}

}  // namespace ui
