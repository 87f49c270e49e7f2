#include "printcu/finestre/dialogo_certificati.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <initializer_list>
#include <iterator>

#include "archives/frontespizio.h"
#include "ui/misure.h"

namespace printcu {

namespace {

// The program's own pictures: a banner with the form's initials and a seal.
QPixmap insegna(QSize dimensione) {
  QPixmap pixmap(dimensione);
  pixmap.fill(QColor(18, 62, 120));
  QPainter p(&pixmap);
  p.setPen(Qt::white);
  QFont f("Tahoma");
  f.setBold(true);
  f.setPixelSize(dimensione.height() * 2 / 3);
  p.setFont(f);
  p.drawText(pixmap.rect(), Qt::AlignCenter, "CU 2020");
  return pixmap;
}

QPixmap sigillo(int lato) {
  QPixmap pixmap(lato, lato);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(18, 62, 120));
  p.setPen(QPen(QColor(200, 160, 40), lato / 24));
  p.drawEllipse(lato / 12, lato / 12, lato * 5 / 6, lato * 5 / 6);
  p.setPen(QPen(Qt::white, lato / 40));
  p.drawRect(lato * 3 / 8, lato / 4, lato / 4, lato / 3);  // a sheet
  for (int riga = 0; riga < 3; ++riga)
    p.drawLine(lato * 7 / 16, lato / 3 + riga * lato / 14, lato * 9 / 16, lato / 3 + riga * lato / 14);
  QFont f("Tahoma");
  f.setBold(true);
  f.setPixelSize(lato / 6);
  p.setFont(f);
  p.drawText(QRect(0, lato * 5 / 8, lato, lato / 4), Qt::AlignCenter, "CU");
  return pixmap;
}

const QColor kBlu(0, 0, 128);

// Where the system's fonts stand in for Tahoma with larger letters, the
// labels of one group are made smaller together until each fits its room:
// one group, one size.
void adatta(std::initializer_list<QLabel*> etichette) {
  QFont f = (*etichette.begin())->font();
  const auto entrano = [&f, etichette] {
    const QFontMetrics fm(f);
    for (const QLabel* l : etichette)
      if (fm.horizontalAdvance(l->text()) > l->width() || fm.height() > l->height()) return false;
    return true;
  };
  while (f.pointSizeF() > 6 && !entrano()) f.setPointSizeF(f.pointSizeF() - 0.5);
  for (QLabel* l : etichette) l->setFont(f);
}

// The frame's labels stand left of its boxes, with the room up to them.
constexpr int kXEtichette = 240;
constexpr int kXCaselle = 4320;
constexpr int kLarghezzaEtichette = kXCaselle - kXEtichette - 120;

}  // namespace

DialogoCertificati::DialogoCertificati(QWidget* parent, const Aspetto& aspetto, std::map<int, std::string> aiuti)
    : DialogoStampa(parent, aspetto.caption, aspetto.nome, 4, std::move(aiuti)),
      stampa_(aspetto.stampa),
      insieme_(caricaInsieme()) {
  setFixedSize(ui::twips(0, 0, 8415, aspetto.altezza).size());
  impostaSfondo(ui::Sfondo::bianco);

  const struct {
    const char* nome;
    const char* testo;
    QColor colore;
    int x, y, w;
  } testata[] = {{"Label7", "CERTIFICAZIONE", QColor(128, 128, 128), 120, 120, 3855},
                 {"Label8", "UNICA", Qt::black, 120, 600, 1575},
                 {"Label1", "2020", QColor(192, 192, 192), 1800, 600, 1575}};
  QLabel* intestazione[std::size(testata)];
  for (std::size_t i = 0; i < std::size(testata); ++i) {
    const auto& t = testata[i];
    intestazione[i] = ui::scritta(this, t.nome, t.testo, 21.75, true, t.colore, ui::twips(t.x, t.y, t.w, 495));
  }
  adatta({intestazione[0], intestazione[1], intestazione[2]});
  auto* image1 = new QLabel(this);
  image1->setObjectName("Image1");
  image1->setGeometry(ui::twips(120, 1200, 1800, 450));
  image1->setPixmap(insegna(image1->size()));
  auto* image3 = new QLabel(this);
  image3->setObjectName("Image3");
  image3->setGeometry(ui::twips(3960, 0, 3840, 3840));
  image3->setPixmap(sigillo(ui::pixel(3840)));
  QLabel* titolo =
      ui::scritta(this, "Label6", aspetto.titolo, 21.75, false, kBlu, ui::twips(aspetto.xTitolo, 3840, 6855, 615));
  adatta({titolo});

  Tx(0)->setGeometry(ui::twips(840, 4920, 6495, 405));
  auto* frame = new QFrame(this);
  frame->setObjectName("Frame1");
  frame->setFrameShape(QFrame::Box);
  frame->setGeometry(ui::twips(840, 5400, 6495, 3255));
  const char* const nomiEtichette[] = {"Label2", "Label3", "Label5", "Label4"};
  QLabel* etichette[4];
  for (int i = 1; i <= 4; ++i) {
    const int riga = 480 + 720 * (i - 1);
    etichette[i - 1] = ui::scritta(frame, nomiEtichette[i - 1], aspetto.etichette[i - 1], 14.25, false, kBlu,
                                   ui::twips(kXEtichette, riga, kLarghezzaEtichette, 525));
    Tx(i)->setParent(frame);
    Tx(i)->setGeometry(ui::twips(kXCaselle, riga, 1695, 405));
  }
  adatta({etichette[0], etichette[1], etichette[2], etichette[3]});

  QPushButton* command1 = pulsanteStampa();
  command1->setGeometry(ui::twips(7440, 6720, 855, 855));
  QPushButton* esci = pulsanteMenu("esci");
  esci->setGeometry(ui::twips(7440, 7800, 855, 855));
  connect(command1, &QPushButton::clicked, this, [this] { stampa(); });
  barraStato()->setGeometry(ui::twips(0, aspetto.altezza - 375, 8415, 375));
  ordineTab(command1, esci);

  ui::imposta(Tx(0), archives::nomeAllineato(insieme_.dati.sostituto.campi()));
  ui::imposta(Tx(1), "1");
  if (insieme_.trovato) ui::imposta(Tx(3), insieme_.dati.sostituto["dataconsegna"]);
}

void DialogoCertificati::stampa() {
  if (!insieme_.trovato) {
    caricaInsieme();  // says again that the set has no archive
    return;
  }
  // a print closes its window however it ended, as the ordinary print does
  stampaEChiudi([this] { stampa_(insieme_.dati, {ui::testo(Tx(1)), ui::testo(Tx(2)), ui::testo(Tx(4))}); });
}

}  // namespace printcu
