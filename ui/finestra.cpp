#include "ui/finestra.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/qt_platform.h"
#include "records/basew.h"
#include "records/text.h"
#include "ui/cursore_attesa.h"

namespace ui {

Finestra::Finestra(QWidget* parent, const std::string& caption, const char* name) : QDialog(parent) {
  setObjectName(name);
  setWindowTitle(qt(caption));
  setModal(true);
}

Casella* Finestra::Tx(int i) const {
  const auto it = tx_.find(i);
  return it == tx_.end() ? nullptr : it->second;
}

Casella* Finestra::aggiungiCasella(int i, int maxLength) {
  auto* box = new Casella(i, this);
  if (maxLength > 0) box->setMaxLength(maxLength);
  box->installEventFilter(this);
  connect(box, &Casella::entrata, this, [this, box](int index) {
    if (navigazione_.taglia && index >= 1 && index <= navigazione_.ultimo) {
      imposta(box, records::trimBlanks(testo(box)));
      box->setSelection(0, static_cast<int>(box->text().size()));
    } else if (navigazione_.seleziona) {
      box->selectAll();
    }
    messaggi(index);
  });
  tx_[i] = box;
  return box;
}

void Finestra::aggiungiBarraStato() {
  barra_ = new QStatusBar(this);
  barra_->setObjectName("StatusBar1");
  barra_->setSizeGripEnabled(false);
}

void Finestra::Messaggio(const std::string& text) {
  if (barra_) barra_->showMessage(qt(text));
}

void Finestra::messaggi(int i) {
  auto& bw = records::basew();
  if (const auto it = aiuti_.find(i); it != aiuti_.end()) bw.testostato = it->second;
  Messaggio(bw.testostato);
}

QPushButton* Finestra::pulsante(const char* name, const std::string& caption, const std::string& tooltip,
                                QStyle::StandardPixmap icon) {
  auto* b = new QPushButton(qt(caption), this);
  b->setObjectName(name);
  b->setAutoDefault(false);
  b->setDefault(false);
  if (!tooltip.empty()) b->setToolTip(qt(tooltip));
  if (icon != QStyle::SP_CustomBase) b->setIcon(style()->standardIcon(icon));
  return b;
}

QPushButton* Finestra::pulsanteFigura(const char* name, const std::string& tooltip, QStyle::StandardPixmap icon,
                                      Misura misura) {
  auto* b = pulsante(name, "", tooltip, icon);
  const int lato = static_cast<int>(misura);
  b->setIconSize(QSize(lato, lato));
  return b;
}

QPushButton* Finestra::pulsanteMemorizza(const char* name) {
  return pulsanteFigura(name, "Memorizza il record modificato", QStyle::SP_DialogSaveButton);
}

QPushButton* Finestra::pulsanteMenu(const char* name) {
  auto* b = pulsanteFigura(name, "Torna al Menu' principale", QStyle::SP_DirHomeIcon);
  connect(b, &QPushButton::clicked, this, &QWidget::close);
  return b;
}

namespace {
// The print buttons' picture, drawn by the program: a printer with its sheets.
QPixmap stampante(int lato) {
  QPixmap pixmap(lato, lato);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::white);
  p.drawRect(lato / 4, lato / 8, lato / 2, lato / 3);  // paper in
  p.setBrush(QColor(90, 90, 90));
  p.drawRoundedRect(lato / 8, lato * 3 / 8, lato * 3 / 4, lato / 3, 4, 4);
  p.setBrush(Qt::white);
  p.drawRect(lato / 4, lato * 5 / 8, lato / 2, lato / 4);  // paper out
  return pixmap;
}
}  // namespace

QPushButton* Finestra::pulsanteStampa() {
  QPushButton* b = pulsante("Command1", "");
  b->setIcon(QIcon(stampante(48)));
  b->setIconSize(QSize(40, 40));
  return b;
}

void Finestra::stampaEChiudi(const std::function<void()>& stampa) {
  {
    const CursoreAttesa attesa;
    stampa();
  }
  close();
}

QLabel* Finestra::etichetta(const char* testo) { return new QLabel(QString::fromUtf8(testo), this); }

void Finestra::rigaControlli(QBoxLayout* dentro, std::initializer_list<QWidget*> controlli) {
  auto* riga = new QHBoxLayout;
  for (QWidget* w : controlli) riga->addWidget(w);
  riga->addStretch();
  dentro->addLayout(riga);
}

QHBoxLayout* Finestra::rigaPulsanti(std::initializer_list<QPushButton*> pulsanti, bool aDestra) {
  auto* riga = new QHBoxLayout;
  if (aDestra) riga->addStretch();
  for (QPushButton* b : pulsanti) riga->addWidget(b);
  if (!aDestra) riga->addStretch();
  return riga;
}

void Finestra::bordoFisso() {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
}

void Finestra::centra() {
  if (const QScreen* schermo = screen()) move(schermo->availableGeometry().center() - rect().center());
}

void Finestra::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (sfondo_ == Sfondo::nessuno) return;
  QPainter p(this);
  dipingiSfondo(p, rect(), sfondo_);
}

QPushButton* Finestra::pulsanteIndietro() {
  auto* b = pulsanteFigura("indietro", "Indietro", QStyle::SP_ArrowBack);
  connect(b, &QPushButton::clicked, this, [this] {
    close();
    if (parentWidget()) parentWidget()->activateWindow();
  });
  return b;
}

void Finestra::keyPressEvent(QKeyEvent* event) {
  // Esc and Enter mean nothing to a window unless its boxes handle them
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void Finestra::esc() {
  records::basew().chiuditutti();
  close();
}

bool Finestra::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<Casella*>(watched);
  if (!box || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const int i = box->index();
  const Navigazione& n = navigazione_;
  auto focus = [this](int j) {
    if (Casella* target = Tx(j)) target->setFocus(Qt::OtherFocusReason);
  };
  if (key == Qt::Key_Escape) {
    if (n.esc) esc();
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (n.invio) focus(i >= n.ultimo ? n.primo : i + 1);
    return true;
  }
  if (key == Qt::Key_Up && n.su) {
    focus(i <= n.primo ? n.primo : i - 1);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ui
