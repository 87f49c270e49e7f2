/*
 * Builds the fixed-size main window with its menus, version box and status line, and prepares the
 * shared record the other windows work on. Each menu entry opens a window through
 * ui::apriFinestra, except the one that closes this window. The constructor sets the year, calls
 * impostaEstensione and leggidisco, and centres the window last. The painting fills the area
 * between the menu bar and the status bar.
 */
#include "shell/finestre/frmmain.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>

#include "archives/current_set.h"
#include "records/basew.h"
#include "ui/finestre.h"
#include "ui/sfondo.h"

namespace shell {

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  setWindowTitle("Certificazione Unica e Modello 770 Versione 2020");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(720, 480);

  auto* cu = menuBar()->addMenu("Certificazione Unica");
  cu->setObjectName("menuCU");
  struct Voce {
    const char* name;
    const char* caption;
    ui::NomeFinestra window;
  };
  // The menu shows the entries in this order; a further window needs only a row here.
  const Voce voci[] = {
      {"archivi", "Creazione archivi", ui::NomeFinestra::crearchivio},
      {"tabarchivi", "Tabella archivi", ui::NomeFinestra::tabella},
      {"frontespizio", "Frontespizio", ui::NomeFinestra::bascu},
      {"dipendente", "Lavoro dipendente", ui::NomeFinestra::mendip},
      {"autonomo", "Lavoro autonomo", ui::NomeFinestra::menlap},
      {"impt", "Impegno Trasmissione ", ui::NomeFinestra::ImpeCU},
      {"eli", "Elimina Certificazione", ui::NomeFinestra::Elicu},
  };
  for (const Voce& v : voci) {
    QAction* a = cu->addAction(v.caption);
    a->setObjectName(v.name);
    // The table ends with the constructor but the handler runs later, so it keeps its own copy of
    // the value.
    const ui::NomeFinestra window = v.window;
    connect(a, &QAction::triggered, this, [this, window] { ui::apriFinestra(window, this); });
  }
  QAction* esci = cu->addAction("Esci");
  esci->setObjectName("esci");
  connect(esci, &QAction::triggered, this, &QWidget::close);

  auto* m770 = menuBar()->addMenu("Modello 770");
  m770->setObjectName("menu770Menu");
  QAction* gestione = m770->addAction("Gestione Dichiarazione");
  gestione->setObjectName("menu770");
  connect(gestione, &QAction::triggered, this, [this] { ui::apriFinestra(ui::NomeFinestra::men770, this); });

  versione_ = new QLineEdit(this);
  versione_->setObjectName("Text1");
  versione_->setReadOnly(true);
  // Read-only alone would still let a click or the Tab key put the focus here.
  versione_->setFocusPolicy(Qt::NoFocus);
  versione_->setAlignment(Qt::AlignCenter);
  // Relies on the fixed size set above: 720 - 170 puts the left edge at 550, and a width of 150
  // ends it 20 pixels before the right border. The menu bar is not laid out yet, hence its size
  // hint rather than its height, asked for once the menus are in.
  versione_->setGeometry(width() - 170, menuBar()->sizeHint().height() + 12, 150, 26);
  statusBar()->setSizeGripEnabled(false);
  // a permanent label: the temporary messages of the menu items pass over
  // the status bar without taking the line away
  auto* stato = new QLabel("Certificazione Unica 2020 e Modello 770/2020 - redditi 2019", this);
  stato->setObjectName("stato");
  statusBar()->addPermanentWidget(stato, 1);

  // load step
  auto& bw = records::basew();
  bw.anno = "2019";
  bw.impostaEstensione();
  versione_->setText("Versione 20.70");
  archives::leggidisco();

  // With no screen known, the placing is left to the window system.
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    // For a free area of 1920 x 1040 at the origin, (959, 519) less (359, 239) puts the corner at
    // (600, 280).
    move(area.center() - rect().center());
  }
}

void FrmMain::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  // the background picture: a plain drawing of the program's own
  QPainter p(this);
  // Picture and texts are placed from this rectangle, so they move with the height of the bars.
  const QRect r = rect().adjusted(0, menuBar()->height(), 0, -statusBar()->height());
  ui::dipingiSfondo(p, r, ui::Sfondo::menu);
  p.setPen(QColor(255, 255, 255, 230));
  QFont title = font();
  title.setPointSize(30);
  title.setBold(true);
  p.setFont(title);
  p.drawText(r.adjusted(40, 80, -40, 0), Qt::AlignLeft | Qt::AlignTop, "Certificazione Unica 2020");
  // Only the size changes: the second line stays bold, while the third starts again from the
  // window's own font.
  title.setPointSize(20);
  p.setFont(title);
  p.drawText(r.adjusted(40, 150, -40, 0), Qt::AlignLeft | Qt::AlignTop, "Modello 770/2020");
  QFont small = font();
  small.setPointSize(11);
  p.setFont(small);
  p.drawText(r.adjusted(40, 200, -40, 0), Qt::AlignLeft | Qt::AlignTop,
             QString::fromUtf8("Redditi 2019 \u2013 sostituti d'imposta"));
}

}  // namespace shell
