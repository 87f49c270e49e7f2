/*
 * Pushes and pops Qt's stack of override cursors, so an inner guard's end uncovers the outer one.
 */
#include "ui/cursore_attesa.h"

#include <QApplication>
#include <QCursor>

namespace ui {

CursoreAttesa::CursoreAttesa() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
CursoreAttesa::~CursoreAttesa() { QApplication::restoreOverrideCursor(); }

}  // namespace ui
