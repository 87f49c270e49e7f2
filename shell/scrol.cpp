/*
 * Shows a modal pick list built from elenco in the shared basew() and writes the outcome back
 * there. Selecting a line stores its text in scelta at once; conferma then adds indscelta, while
 * annulla blanks scelta. The caller learns the result through esito, 0 for confirmed and 1 for
 * cancelled, as mostraScrol returns nothing.
 */
#include "shell/scrol.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/ui.h"
#include "records/basew.h"
#include "shell/forms.h"

namespace shell {
using records::basew;

Scrol::Scrol(QWidget* parent) : QDialog(parent) {
  setObjectName("scrol");
  setWindowTitle("Selezione ");
  setModal(true);
  auto& bw = basew();
  // Cleared on opening, so that a choice left from an earlier list cannot pass the emptiness test
  // in conferma.
  bw.scelta.clear();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Seleziona un elemento della lista", this));
  lista_ = new QListWidget(this);
  lista_->setObjectName("List1");
  lista_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // elenco counts from 1 and the list rows from 0, so row 0 shows elenco[1].
  for (int i = 1; i <= bw.nelenco; ++i) lista_->addItem(qt(bw.elenco[i]));
  lista_->setMinimumWidth(lista_->fontMetrics().horizontalAdvance(QString(60, 'M')));
  layout->addWidget(lista_);
  layout->addWidget(new QLabel("Elemento selezionato", this));
  scelto_ = new QLineEdit(this);
  scelto_->setObjectName("Text1");
  scelto_->setFont(lista_->font());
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
    basew().scelta = testo(items.front()->text());
    scelto_->setText(items.front()->text());
  });
  connect(ok, &QPushButton::clicked, this, &Scrol::conferma);
  connect(cancel, &QPushButton::clicked, this, &Scrol::annulla);
}

// With nothing chosen the dialog stays open after the message and indscelta is left untouched.
void Scrol::conferma() {
  auto& bw = basew();
  bw.esito = 0;
  if (bw.scelta.empty()) {
    platform::msgboxCritical("Scegli un elemento oppure clicca Annulla", "Selezione");
    return;
  }
  // Back to the numbering of elenco: row 4 gives 5.
  bw.indscelta = riga_ + 1;
  chiuso_ = true;
  accept();
}

void Scrol::annulla() {
  auto& bw = basew();
  bw.esito = 1;
  // The length is kept: a chosen text of 12 characters becomes 12 blanks, not an empty string.
  // indscelta keeps its earlier value, so esito has to be read first.
  bw.scelta = std::string(bw.scelta.size(), ' ');
  lista_->clear();
  chiuso_ = true;
  reject();
}

// Closing by the window's own box counts as a cancel; chiuso_ keeps a close after conferma from
// overwriting the confirmed choice.
void Scrol::closeEvent(QCloseEvent* event) {
  if (!chiuso_) annulla();
  event->accept();
}

void Scrol::keyPressEvent(QKeyEvent* event) {
  // the list has no keys of its own: only its buttons and close box end it
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    return;
  QDialog::keyPressEvent(event);
}

void mostraScrol(QWidget* parent) {
  Scrol scrol(parent);
  scrol.exec();
}

}  // namespace shell
