#pragma once
// How a window asks for another one: by its name, through the table that the
// program's top level installs. No window includes another window.
#include <array>
#include <string_view>

class QWidget;

namespace ui {

// Every window that a menu or a page opens, by the name it carries: the one
// list the names, their texts and the whole list below come from.
// clang-format off
#define CU2020_FINESTRE(X)                                          \
  X(crearchivio) X(tabella) X(Elicu) X(mendip) X(menlap) X(men770)  \
  X(bascu) X(inter) X(quact)                                        \
  X(anagrafica1) X(anagrafica2) X(anagrafica3) X(anagrafica4)       \
  X(createl)                                                        \
  X(stordn) X(stsint) X(stlau)                                      \
  X(laser770) X(Impe77) X(ImpeCU)
// clang-format on

enum class NomeFinestra {
#define CU2020_NOME(n) n,
  CU2020_FINESTRE(CU2020_NOME)
#undef CU2020_NOME
};

inline constexpr std::array kTutteLeFinestre = {
#define CU2020_NOME(n) NomeFinestra::n,
    CU2020_FINESTRE(CU2020_NOME)
#undef CU2020_NOME
};

// The window's own name (its objectName).
constexpr std::string_view nome(NomeFinestra finestra) {
  switch (finestra) {
#define CU2020_NOME(n)  \
  case NomeFinestra::n: \
    return #n;
    CU2020_FINESTRE(CU2020_NOME)
#undef CU2020_NOME
  }
  return {};
}

class Finestre {
 public:
  virtual ~Finestre() = default;
  // Opens the window modally over `parent` and returns when it closes.
  virtual void apri(NomeFinestra finestra, QWidget* parent) = 0;
  // Opens the window over `parent` without blocking, once control is back in
  // the event loop, so that a window that closes itself and hands over to the
  // next one is gone before the next one opens. The window deletes itself
  // when it closes.
  virtual void mostra(NomeFinestra finestra, QWidget* parent) = 0;
};

// The table the windows use; the top level installs it at start-up and the
// window tests install the same one.
void installaFinestre(Finestre* finestre);

// Through the installed table.
void apriFinestra(NomeFinestra finestra, QWidget* parent);
void mostraFinestra(NomeFinestra finestra, QWidget* parent);

}  // namespace ui
