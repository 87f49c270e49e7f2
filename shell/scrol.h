#pragma once
// The pick list: shows elenco(1..nelenco) and leaves the outcome in esito,
// scelta and indscelta.
#include <QDialog>

class QListWidget;
class QLineEdit;

namespace shell {

class Scrol : public QDialog {
  Q_OBJECT
 public:
  explicit Scrol(QWidget* parent);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void conferma();
  void annulla();

  QListWidget* lista_;
  QLineEdit* scelto_;
  int riga_ = -1;  // the chosen line, from 0
  bool chiuso_ = false;
};

// Shows the pick list modally over `parent` and returns when it is closed.
void mostraScrol(QWidget* parent);

}  // namespace shell
