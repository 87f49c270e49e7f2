#pragma once
// The four registry pages.
#include "registry/finestre/pagina_anagrafica.h"

namespace registry {

// "Anagrafica dipendente", pages 1 and 2, over the DCU archive.
class Anagrafica1 : public PaginaAnagrafica {
  Q_OBJECT
 public:
  explicit Anagrafica1(QWidget* parent);
};
class Anagrafica2 : public PaginaAnagrafica {
  Q_OBJECT
 public:
  explicit Anagrafica2(QWidget* parent);
};

// "Anagrafica lavoro autonomo", pages 1 and 2, over the ACU archive. Page 1
// checks box 1 as a codice fiscale or a partita IVA by the kind in box 20.
class Anagrafica3 : public PaginaAnagrafica {
  Q_OBJECT
 public:
  explicit Anagrafica3(QWidget* parent);

 protected:
  void lasciaCodice() override;
};
class Anagrafica4 : public PaginaAnagrafica {
  Q_OBJECT
 public:
  explicit Anagrafica4(QWidget* parent);
};

}  // namespace registry
