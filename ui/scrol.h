#pragma once
// The pick list window "Selezione ": the desktop's answer to platform::Picker.
#include <string>
#include <vector>

#include <QDialog>

#include "platform/ui.h"

class QListWidget;
class QLineEdit;

namespace ui {

class Scrol : public QDialog {
  Q_OBJECT
 public:
  Scrol(QWidget* parent, const std::vector<std::string>& righe);

  // What the user did, once the window has closed.
  platform::Pick esito() const { return {confermato_, riga_}; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void conferma();
  void annulla();
  // Enter confirms and Esc cancels, wherever the focus is; true when handled.
  bool tasto(const QKeyEvent* event);

  QListWidget* lista_;
  QLineEdit* scelto_;
  int riga_ = -1;  // the chosen line, from 0
  bool confermato_ = false;
  bool chiuso_ = false;
};

// Shows the pick list modally over the active window.
class ScrolPicker : public platform::Picker {
 public:
  platform::Pick pick(const std::vector<std::string>& righe) override;
};

// Installs the window as the program's pick list.
void installaScrol();

}  // namespace ui
