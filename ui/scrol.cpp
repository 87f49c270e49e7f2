#include "ui/scrol.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "platform/qt_platform.h"
#include "platform/ui.h"
#include "ui/finestra.h"

namespace ui {
namespace {

// A line that is current without being chosen shows no focus frame: the
// only line that looks current is the chosen one, the one Enter confirms.
class SoloScelta : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->state & QStyle::State_Selected)) option->state &= ~QStyle::State_HasFocus;
  }
};

bool spostamento(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

}  // namespace

Scrol::Scrol(QWidget* parent, const std::vector<std::string>& righe) : QDialog(parent) {
  setObjectName("scrol");
  setWindowTitle("Selezione ");
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Seleziona un elemento della lista", this));
  lista_ = new QListWidget(this);
  lista_->setObjectName("List1");
  lista_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  lista_->setItemDelegate(new SoloScelta(lista_));
  for (const std::string& riga : righe) lista_->addItem(qt(riga));
  // room for 60 letters, or for the longest line beside the scroll bar, as
  // far as the screen allows; a line wider than that scrolls into view
  lista_->setTextElideMode(Qt::ElideNone);
  lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  const QFontMetrics lettere(lista_->font());
  int riga = 0;
  for (int i = 0; i < lista_->count(); ++i) riga = std::max(riga, lettere.horizontalAdvance(lista_->item(i)->text()));
  const int margini = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista_) + 1);
  const int righeIntere = std::max(riga + margini, lista_->sizeHintForColumn(0)) + 2 * lista_->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista_->verticalScrollBar());
  const int schermo = screen()->availableGeometry().width() - 4 * layout->contentsMargins().left();
  lista_->setMinimumWidth(
      std::min(std::max(lettere.horizontalAdvance(QString(60, 'M')), righeIntere), std::max(schermo, 200)));
  layout->addWidget(lista_);
  layout->addWidget(new QLabel("Elemento selezionato", this));
  scelto_ = new QLineEdit(this);
  scelto_->setObjectName("Text1");
  scelto_->setFont(lista_->font());
  accettaSoloCp1252(scelto_);
  layout->addWidget(scelto_);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(this);
  ok->setObjectName("Command3");
  ok->setToolTip(QString::fromUtf8("Conferma e torna al men\u00F9"));
  ok->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  auto* cancel = new QPushButton(this);
  cancel->setObjectName("Command1");
  cancel->setToolTip("Annulla");
  cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  for (auto* b : {ok, cancel}) {
    b->setAutoDefault(false);
    b->setIconSize(QSize(32, 32));
    buttons->addWidget(b);
  }
  buttons->addStretch();
  layout->addLayout(buttons);

  // a line counts as chosen once it is selected; the list taking the focus
  // makes a line current without choosing it
  connect(lista_, &QListWidget::itemSelectionChanged, this, [this] {
    const auto items = lista_->selectedItems();
    if (items.isEmpty()) return;
    riga_ = lista_->row(items.front());
    scelto_->setText(items.front()->text());
    scelto_->setCursorPosition(0);
  });
  connect(ok, &QPushButton::clicked, this, &Scrol::conferma);
  connect(cancel, &QPushButton::clicked, this, &Scrol::annulla);
  connect(lista_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    lista_->setCurrentItem(item);  // selects it: the line is chosen
    conferma();
  });
  // the list would take Enter for itself
  lista_->installEventFilter(this);
}

void Scrol::conferma() {
  if (riga_ < 0) {
    platform::msgBoxCritical("Scegli un elemento oppure clicca Annulla", "Selezione");
    return;
  }
  confermato_ = true;
  chiuso_ = true;
  accept();
}

// riga_ keeps its row after a cancel, so a caller must look at the confirmed flag of the result
// before using the row.
void Scrol::annulla() {
  lista_->clear();
  chiuso_ = true;
  reject();
}

void Scrol::closeEvent(QCloseEvent* event) {
  // Closing from the title bar counts as a cancel; the flag keeps annulla() from running twice.
  if (!chiuso_) annulla();
  event->accept();
}

bool Scrol::tasto(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      conferma();
      return true;
    case Qt::Key_Escape:
      annulla();
      return true;
    default:
      return false;
  }
}

void Scrol::keyPressEvent(QKeyEvent* event) {
  // QDialog would answer Esc with a bare reject(), so tasto() gets the key first.
  if (!tasto(event)) QDialog::keyPressEvent(event);
}

bool Scrol::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lista_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (tasto(key)) return true;
    // with no line chosen, a key that moves counts from the first line, not
    // from the one the focus made current unseen: Down, Up, Home and Page Up
    // choose the first line, End and Page Down go on from it
    if (spostamento(key->key()) && lista_->selectedItems().isEmpty() && lista_->count() > 0) {
      lista_->setCurrentRow(0);
      if (key->key() != Qt::Key_End && key->key() != Qt::Key_PageDown) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

platform::Pick ScrolPicker::pick(const std::vector<std::string>& righe) {
  QWidget* sopra = QApplication::activeModalWidget();
  // An open dialog comes first, so the list stands over the window that asked for it.
  if (!sopra) sopra = QApplication::activeWindow();
  const platform::CursoreNormale normale;
  Scrol scrol(sopra, righe);
  scrol.exec();
  return scrol.esito();
}

void installaScrol() { platform::setPicker(std::make_shared<ScrolPicker>()); }

}  // namespace ui
