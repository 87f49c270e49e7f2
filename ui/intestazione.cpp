/*
 * Builds a row of three labels owned by `parent`; the returned layout has no parent until the
 * caller places it.
 */
#include "ui/intestazione.h"

#include <QHBoxLayout>
#include <QLabel>

namespace ui {

QHBoxLayout* intestazioneCu(QWidget* parent) {
  auto* riga = new QHBoxLayout;
  for (const char* parola : {"CERTIFICAZIONE", "UNICA", "2020"}) {
    auto* l = new QLabel(parola, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() * 2);
    l->setFont(f);
    riga->addWidget(l);
  }
  // Takes the spare width, which keeps the words at the left.
  riga->addStretch();
  return riga;
}

}  // namespace ui
