#pragma once
// The conventions that every data window follows: built from its
// description (ui/maschera.h), the box array Tx, moving between boxes
// (navigacampi), status-bar help (Messaggio, messaggi), and windows that never
// react to Esc or Enter unless they say so.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "ui/casella.h"
#include "ui/maschera.h"
#include "ui/misure.h"
#include "ui/sfondo.h"
#include "ui/testo.h"

class QStatusBar;

namespace ui {

class Finestra : public QDialog {
  Q_OBJECT
 public:
  Finestra(QWidget* parent, const std::string& caption, const char* name);

  Casella* Tx(int i) const;
  // The status bar shows `text`.
  void Messaggio(const std::string& text);
  // testostato := the help text of box i, shown; a box without one leaves
  // the previous text showing.
  virtual void messaggi(int i);

 protected:
  // Builds the window from its description.
  void costruisci(const Maschera& maschera);
  // The control of the description named `nome`; a name it does not hold is
  // a fault of the program.
  template <typename W = QWidget>
  W* controllo(std::string_view nome) const {
    auto* w = findChild<W*>(QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size())));
    if (!w) throw std::logic_error("no control " + std::string(nome) + " on " + objectName().toStdString());
    return w;
  }
  // What the button `nome` does when pressed.
  void collega(std::string_view nome, std::function<void()> azione);
  // A print run: under the wait cursor, then the window closes.
  void stampaEChiudi(const std::function<void()>& stampa);

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // What Esc does in a box of a window that handles it.
  virtual void esc();

 private:
  QWidget* crea(const Controllo& c, QWidget* dentro, const Maschera& maschera);
  Casella* aggiungiCasella(const Controllo& c, QWidget* dentro);
  void etichettaAccanto(const Controllo& c, const Maschera& maschera);
  void bordoFisso();
  void centra();  // in the middle of its screen

  std::map<int, Casella*> tx_;
  std::map<int, std::string> aiuti_;
  Navigazione navigazione_;
  QStatusBar* barra_ = nullptr;
  Sfondo sfondo_ = Sfondo::nessuno;
  QRect pannello_;  // the rounded panel of the bottom buttons, if any
};

}  // namespace ui
