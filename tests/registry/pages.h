#pragma once
// Driving a registry page as a user does: the page shown and active, boxes
// entered, typed into and left, buttons clicked, keys pressed.
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "registry/finestre/pagina_anagrafica.h"
#include "tests/support/modal.h"
#include "ui/finestra.h"

namespace testing_support {

inline std::string text(const registry::PaginaAnagrafica& page, int box) { return ui::testo(page.Tx(box)); }

// Box `box` takes the focus (trimmed and selected) and gets `value` typed
// over its text; Windows-1252 texts go in as they stand.
inline void type(registry::PaginaAnagrafica& page, int box, const std::string& value) {
  page.Tx(box)->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  page.Tx(box)->selectAll();
  page.Tx(box)->insert(ui::qt(value));
}

// The focus moves from wherever it is to box `box`, and what that move
// queued has run.
inline void enter(registry::PaginaAnagrafica& page, int box) {
  page.Tx(box)->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

inline int focusedBox(const registry::PaginaAnagrafica&) {
  const auto* box = qobject_cast<const ui::Casella*>(QApplication::focusWidget());
  return box ? box->index() : 0;
}

inline void key(registry::PaginaAnagrafica& page, int box, Qt::Key k) {
  QTest::keyClick(page.Tx(box), k);
  QCoreApplication::processEvents();
}

inline void click(QWidget* w, const char* name) {
  auto* b = w->findChild<QPushButton*>(name);
  ASSERT_NE(b, nullptr) << name;
  b->click();
}

inline std::string lineText(QWidget* w, const char* name) { return ui::testo(w->findChild<QLineEdit*>(name)); }

inline QString statusText(QWidget* w) { return w->findChild<QStatusBar*>("StatusBar1")->currentMessage(); }

}  // namespace testing_support
