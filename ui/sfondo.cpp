/*
 * Fills a rectangle with white or a diagonal gradient, or leaves it untouched.
 */
#include "ui/sfondo.h"

#include <QLinearGradient>
#include <QPainter>

namespace ui {

void dipingiSfondo(QPainter& painter, const QRect& area, Sfondo sfondo) {
  if (sfondo == Sfondo::nessuno) return;
  if (sfondo == Sfondo::bianco) {
    painter.fillRect(area, Qt::white);
    return;
  }
  QLinearGradient g(area.topLeft(), area.bottomRight());
  if (sfondo == Sfondo::pagina) {
    g.setColorAt(0, QColor(226, 236, 248));
    g.setColorAt(1, QColor(176, 200, 230));
  } else {
    // Menu has no test of its own: a new enumerator would also get these blues.
    g.setColorAt(0, QColor(18, 62, 120));
    g.setColorAt(1, QColor(120, 170, 220));
  }
  painter.fillRect(area, g);
}

}  // namespace ui
