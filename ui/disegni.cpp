/*
 * Paints the program's icons and figures at run time with QPainter, without image files. Two entry
 * points choose a drawing by its Disegno value, one for buttons and one for figures, and both
 * answer a value they do not know with a null picture. The helpers fill their pixmap before
 * painting, because a new QPixmap holds undefined pixels.
 */
#include "ui/disegni.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>

namespace ui {

namespace {

// A printer with its sheets.
QPixmap stampante(int lato) {
  QPixmap pixmap(lato, lato);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::white);
  // With lato 48 the sheet starts at 12,6 and measures 24 by 16; the body painted next starts at y
  // 18 and covers its lower 4 pixels.
  p.drawRect(lato / 4, lato / 8, lato / 2, lato / 3);  // paper in
  p.setBrush(QColor(90, 90, 90));
  p.drawRoundedRect(lato / 8, lato * 3 / 8, lato * 3 / 4, lato / 3, 4, 4);
  p.setBrush(Qt::white);
  // Painted last so that it lies over the body: with lato 48 it starts at y 30, and the body ends
  // at 34.
  p.drawRect(lato / 4, lato * 5 / 8, lato / 2, lato / 4);  // paper out
  return pixmap;
}

// A magnifying glass.
QPixmap lente() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(40, 40, 90), 3.5));
  g.setBrush(QColor(210, 230, 255));
  g.drawEllipse(QRectF(4, 4, 17, 17));
  g.setPen(QPen(QColor(90, 60, 20), 5, Qt::SolidLine, Qt::RoundCap));
  g.drawLine(QPointF(20, 20), QPointF(28, 28));
  return p;
}

QPixmap sigilloCu() {
  QPixmap pixmap(72, 72);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(18, 62, 120));
  p.setPen(QPen(QColor(200, 160, 40), 4));
  // The 4-pixel pen is centred on the edge, so the ring spans 2 to 70 and stays inside the 72
  // pixels.
  p.drawEllipse(4, 4, 64, 64);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(26);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(pixmap.rect(), Qt::AlignCenter, "CU");
  return pixmap;
}

QPixmap insegnaCu(QSize dimensione) {
  QPixmap pixmap(dimensione);
  pixmap.fill(QColor(18, 62, 120));
  QPainter p(&pixmap);
  p.setPen(Qt::white);
  QFont f("Tahoma");
  f.setBold(true);
  // The letters take two thirds of the height, 20 pixels for 30; the width is not looked at, so a
  // narrow figure would cut the text.
  f.setPixelSize(dimensione.height() * 2 / 3);
  p.setFont(f);
  p.drawText(pixmap.rect(), Qt::AlignCenter, "CU 2020");
  return pixmap;
}

QPixmap emblemaCu(int lato) {
  QPixmap pixmap(lato, lato);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(18, 62, 120));
  // Whole-number division: lato 72 gives a ring of 3 pixels; below 24 the width becomes 0, which
  // Qt draws one pixel thin.
  p.setPen(QPen(QColor(200, 160, 40), lato / 24));
  p.drawEllipse(lato / 12, lato / 12, lato * 5 / 6, lato * 5 / 6);
  p.setPen(QPen(Qt::white, lato / 40));
  p.drawRect(lato * 3 / 8, lato / 4, lato / 4, lato / 3);  // a sheet
  // Three lines of writing on the sheet: with lato 140 they lie at y 46, 56 and 66, inside a sheet
  // that runs from 35 to 81.
  for (int riga = 0; riga < 3; ++riga)
    p.drawLine(lato * 7 / 16, lato / 3 + riga * lato / 14, lato * 9 / 16, lato / 3 + riga * lato / 14);
  QFont f("Tahoma");
  f.setBold(true);
  f.setPixelSize(lato / 6);
  p.setFont(f);
  p.drawText(QRect(0, lato * 5 / 8, lato, lato / 4), Qt::AlignCenter, "CU");
  return pixmap;
}

// A text in bold Tahoma on white, framed or not.
QPixmap scritta(QSize dimensione, const QString& testo, const QColor& colore, int pixel, bool incorniciata) {
  QPixmap pixmap(dimensione);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  if (incorniciata) {
    p.setPen(QPen(colore, 3));
    p.setBrush(QColor(230, 238, 250));
    // Drawn 2 pixels inside, or the outer half of the 3-pixel pen would fall off the pixmap.
    p.drawRoundedRect(pixmap.rect().adjusted(2, 2, -2, -2), 12, 12);
  }
  QFont f("Tahoma");
  f.setBold(true);
  f.setPixelSize(pixel);
  p.setFont(f);
  p.setPen(colore);
  p.drawText(pixmap.rect(), Qt::AlignCenter, testo);
  return pixmap;
}

}  // namespace

QIcon iconaDisegnata(Disegno disegno) {
  switch (disegno) {
    case Disegno::stampante:
      return QIcon(stampante(48));
    case Disegno::lente:
      return QIcon(lente());
    default:
      // A null icon, which the window code tests for before it sets an icon size.
      return {};
  }
}

QPixmap figuraDisegnata(Disegno disegno, QSize dimensione) {
  switch (disegno) {
    case Disegno::sigilloCu:
      // Has one fixed size of 72 pixels, whatever dimensione asks for.
      return sigilloCu();
    case Disegno::insegnaCu:
      return insegnaCu(dimensione);
    case Disegno::emblemaCu:
      // The emblem is square with the width as its side; the height is not used.
      return emblemaCu(dimensione.width());
    case Disegno::cifre770:
      return scritta(dimensione, "770", QColor(0, 140, 60), dimensione.height() / 2, false);
    case Disegno::modello770:
      return scritta(dimensione, "Modello 770", QColor(0, 0, 128), dimensione.height() / 3, true);
    default:
      return {};
  }
}

}  // namespace ui
