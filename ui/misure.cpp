#include "ui/misure.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

namespace ui {

QLabel* scritta(QWidget* parent, const QString& testo, double punti, bool grassetto, const QColor& colore) {
  auto* l = new QLabel(testo, parent);
  QFont f("Tahoma");
  f.setPointSizeF(punti);
  f.setBold(grassetto);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, colore);
  l->setPalette(p);
  return l;
}

QLabel* scritta(QWidget* parent, const char* nome, const QString& testo, double punti, bool grassetto,
                const QColor& colore, const QRect& posto) {
  QLabel* l = scritta(parent, testo, punti, grassetto, colore);
  l->setObjectName(nome);
  l->setGeometry(posto);
  return l;
}

}  // namespace ui
