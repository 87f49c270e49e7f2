#pragma once
// The background pictures of the program's windows: drawn by the program
// itself, one look per kind of window.
#include <QRect>

class QPainter;

namespace ui {

enum class Sfondo {
  nessuno,  // the style's own background
  pagina,   // data pages: a light blue wash
  menu,     // the main window and the work menus: deep blue to sky blue
  bianco,   // the print dialogs: plain white
};

// Paints `sfondo` over `area`.
void dipingiSfondo(QPainter& painter, const QRect& area, Sfondo sfondo);

}  // namespace ui
