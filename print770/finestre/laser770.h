#pragma once
// "Stampa" of the Modello 770: three check boxes choose the sections, the
// printer button writes 770out.pdf and the window closes.
#include <QCheckBox>

#include "print770/stampa770.h"
#include "ui/finestra.h"

namespace print770 {

class Laser770 : public ui::Finestra {
  Q_OBJECT
 public:
  explicit Laser770(QWidget* parent);

  QCheckBox* Check(int i) const { return check_[static_cast<std::size_t>(i)]; }
  const Dati770& dati() const { return dati_; }

  // Command1: the print, then the window closes; over a set that could not
  // be read, its box again and the window stays.
  void stampa();

 private:
  std::array<QCheckBox*, 4> check_{};
  Dati770 dati_;
};

}  // namespace print770
