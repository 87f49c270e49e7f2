#pragma once
// The pictures the program draws itself: never taken from another product.
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "ui/maschera.h"

namespace ui {

// The picture of a button.
QIcon iconaDisegnata(Disegno disegno);
// A picture drawn to `dimensione`.
QPixmap figuraDisegnata(Disegno disegno, QSize dimensione);

}  // namespace ui
