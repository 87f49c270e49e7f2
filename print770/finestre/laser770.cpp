#include "print770/finestre/laser770.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/misure.h"

namespace print770 {

namespace {

using ui::twips;

// The program's own pictures: a text in bold Tahoma on white, framed or not
// (the digits 770, the seal of the print).
QPixmap figura(const QSize& size, const QString& text, const QColor& colour, int pixelSize, bool framed) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  if (framed) {
    p.setPen(QPen(colour, 3));
    p.setBrush(QColor(230, 238, 250));
    p.drawRoundedRect(pixmap.rect().adjusted(2, 2, -2, -2), 12, 12);
  }
  QFont f("Tahoma");
  f.setBold(true);
  f.setPixelSize(pixelSize);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(pixmap.rect(), Qt::AlignCenter, text);
  return pixmap;
}

}  // namespace

Laser770::Laser770(QWidget* parent) : Finestra(parent, "Form1", "laser770") {
  impostaSfondo(ui::Sfondo::bianco);
  QFont tahoma("Tahoma");
  tahoma.setPointSize(12);
  setFont(tahoma);
  resize(twips(0, 0, 7845, 8595).size());

  auto* image2 = new QLabel(this);
  image2->setObjectName("Image2");
  image2->setGeometry(twips(0, 0, 2460, 2430));
  image2->setPixmap(figura(image2->size(), "770", QColor(0, 140, 60), image2->height() / 2, false));
  auto* image1 = new QLabel(this);
  image1->setObjectName("Image1");
  image1->setGeometry(twips(2400, 720, 5280, 1350));
  image1->setPixmap(figura(image1->size(), "Modello 770", QColor(0, 0, 128), image1->height() / 3, true));
  ui::scritta(this, "Label1", "2020", 36, true, QColor(0, 128, 128), twips(240, 2280, 2055, 1215));
  ui::scritta(this, "Label6", "Stampa", 21.75, false, QColor(0, 0, 128), twips(3480, 3120, 2055, 615));

  auto* frame = new QFrame(this);
  frame->setObjectName("Frame1");
  frame->setFrameShape(QFrame::Box);
  frame->setGeometry(twips(1920, 3960, 5055, 3255));
  const struct {
    const char* label;
    const char* text;
    QRect labelPlace, checkPlace;
  } sezioni[] = {
      {"Label2", "Frontespizio", twips(1200, 720, 1755, 405), twips(4080, 600, 285, 675)},
      {"Label3", "Quadri ST/SV", twips(1200, 1560, 1755, 525), twips(4080, 1440, 405, 555)},
      {"Label5", "Quadro SX", twips(1200, 2400, 1755, 525), twips(4080, 2280, 285, 555)},
  };
  for (int i = 1; i <= 3; ++i) {
    const auto& s = sezioni[i - 1];
    auto* label = ui::scritta(frame, s.label, s.text, 14.25, false, QColor(0, 0, 128), s.labelPlace);
    label->setMinimumWidth(label->sizeHint().width());
    auto* box = new QCheckBox(frame);
    box->setObjectName(QString("Check(%1)").arg(i));
    box->setGeometry(s.checkPlace);
    box->setChecked(true);
    check_[static_cast<std::size_t>(i)] = box;
  }

  auto* stampa = pulsanteStampa();
  stampa->setGeometry(twips(3360, 7560, 855, 855));
  auto* esci = pulsanteMenu();
  esci->setGeometry(twips(4800, 7560, 855, 855));
  connect(stampa, &QPushButton::clicked, this, &Laser770::stampa);

  carica770(dati_);
}

void Laser770::stampa() {
  // over a set not read the window stays, as the certificate dialogs do
  if (!stampabile(dati_)) return;
  Sezioni770 sezioni;
  sezioni.frontespizio = Check(1)->isChecked();
  sezioni.ritenute = Check(2)->isChecked();
  sezioni.quadrosx = Check(3)->isChecked();
  stampaEChiudi([&] { stampa770(dati_, sezioni); });
}

}  // namespace print770
