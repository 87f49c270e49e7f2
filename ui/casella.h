#pragma once
// One box of a window's box array Tx.
#include <QLineEdit>

namespace ui {

// One box of a window's Tx array; its objectName is "Tx(i)". `entrata` tells
// the window that the box took the focus, however it came (Tab, Enter, Up, a
// click, the program); what the window makes of that (trimming and selecting
// the text) lasts: the click that brought the focus does not undo it.
class Casella : public QLineEdit {
  Q_OBJECT
 public:
  Casella(int index, QWidget* parent);
  int index() const { return index_; }
 signals:
  void entrata(int index);
  void uscita(int index);  // the box lost the focus

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int index_;
  bool tieniSelezione_ = false;  // a click gave the focus: keep the entry's selection until released
};

}  // namespace ui
