#pragma once
#include <QMainWindow>

class QLineEdit;

namespace shell {

// The main window: its two menus lead to every other window.
class FrmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit FrmMain(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLineEdit* versione_;
};

}  // namespace shell
