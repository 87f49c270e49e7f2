#pragma once
// The conventions that every data window follows: the box array Tx, moving
// between boxes (navigacampi), status-bar help (Messaggio, messaggi), and
// windows that never react to Esc or Enter unless they say so.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "ui/casella.h"
#include "ui/misure.h"
#include "ui/sfondo.h"
#include "ui/testo.h"

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QStatusBar;

namespace ui {

// Which keys a window handles in its boxes.
struct Navigazione {
  int primo = 1;         // first box reached by Enter and Up
  int ultimo = 0;        // last box (n)
  bool taglia = false;   // trim and select a box that takes the focus
  bool invio = false;    // Enter to the next box, from the last to the first
  bool su = false;       // Up to the previous box, not before the first
  bool esc = false;      // Esc closes every file, then the window
  bool seleziona = false;  // select (untrimmed) the text of a box that takes the focus
};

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
  Casella* aggiungiCasella(int i, int maxLength = 0);
  void aggiungiBarraStato();
  void impostaAiuti(std::map<int, std::string> aiuti) { aiuti_ = std::move(aiuti); }
  void impostaNavigazione(const Navigazione& n) { navigazione_ = n; }
  // A button that never becomes the default one.
  QPushButton* pulsante(const char* name, const std::string& caption, const std::string& tooltip = {},
                        QStyle::StandardPixmap icon = QStyle::SP_CustomBase);
  // A picture button with a tooltip and no caption: the large ones (32
  // pixels) of a window's row of buttons, the small ones (16) beside a box.
  enum class Misura { grande = 32, piccola = 16 };
  QPushButton* pulsanteFigura(const char* name, const std::string& tooltip, QStyle::StandardPixmap icon,
                              Misura misura = Misura::grande);
  // The buttons every data window carries: "Memorizza il record modificato"
  // and "Torna al Menu' principale" (which closes the window).
  QPushButton* pulsanteMemorizza(const char* name = "conferma");
  QPushButton* pulsanteMenu(const char* name = "esci");
  // The print button "Command1", with the program's printer picture.
  QPushButton* pulsanteStampa();
  // A print run: under the wait cursor, then the window closes.
  void stampaEChiudi(const std::function<void()>& stampa);
  // A label of the window.
  QLabel* etichetta(const char* testo);
  // A row of controls, left-aligned, added to `dentro`.
  static void rigaControlli(QBoxLayout* dentro, std::initializer_list<QWidget*> controlli);
  // A row of buttons, left-aligned or pushed to the right edge.
  static QHBoxLayout* rigaPulsanti(std::initializer_list<QPushButton*> pulsanti, bool aDestra = false);
  // "Indietro": closes the window and brings the window behind it forward.
  QPushButton* pulsanteIndietro();
  // A fixed border without minimise or maximise button.
  void bordoFisso();
  // The window in the middle of its screen.
  void centra();
  // The window's background picture (none by default).
  void impostaSfondo(Sfondo sfondo) { sfondo_ = sfondo; }
  void paintEvent(QPaintEvent* event) override;
  QStatusBar* barraStato() const { return barra_; }

  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // What Esc does in a box of a window that handles it.
  virtual void esc();

 private:
  std::map<int, Casella*> tx_;
  std::map<int, std::string> aiuti_;
  Navigazione navigazione_;
  QStatusBar* barra_ = nullptr;
  Sfondo sfondo_ = Sfondo::nessuno;
};

}  // namespace ui
