#pragma once
// How a window asks for another one: by its name, through the table that the
// program's top level installs. No window includes another window.
#include <array>
#include <string_view>

class QWidget;

namespace ui {

// Every window that a menu or a page opens. A window not built yet keeps its
// name here; the top level's table says which ones it builds.
enum class NomeFinestra {
  crearchivio, tabella, Elicu, mendip, menlap, men770,
  bascu, inter, quact,
  anagrafica1, anagrafica2, anagrafica3, anagrafica4,
  createl,
  stordn, stsint, stlau,
  laser770, Impe77, ImpeCU,
};
inline constexpr std::array kTutteLeFinestre = {
    NomeFinestra::crearchivio, NomeFinestra::tabella,     NomeFinestra::Elicu,       NomeFinestra::mendip,
    NomeFinestra::menlap,      NomeFinestra::men770,      NomeFinestra::bascu,       NomeFinestra::inter,
    NomeFinestra::quact,       NomeFinestra::anagrafica1, NomeFinestra::anagrafica2, NomeFinestra::anagrafica3,
    NomeFinestra::anagrafica4, NomeFinestra::createl,     NomeFinestra::stordn,      NomeFinestra::stsint,
    NomeFinestra::stlau,       NomeFinestra::laser770,    NomeFinestra::Impe77,      NomeFinestra::ImpeCU,
};
// The window's own name (its objectName).
std::string_view nome(NomeFinestra finestra);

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

// Through the installed table. A window that is not built yet opens nothing.
void apriFinestra(NomeFinestra finestra, QWidget* parent);
void mostraFinestra(NomeFinestra finestra, QWidget* parent);

}  // namespace ui
