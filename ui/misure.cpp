#include "ui/misure.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace ui {

void larghezza(QLineEdit* box, int caratteri) {
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(caratteri, 'X')) + 12);
}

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
