// cu2020_confronto DIR: everything the program writes for the demo set, step
// by step, into DIR/passi, so that two builds of the program can be compared
// (scripts/confronta). It works the windows as a user would, offscreen: it
// opens each one by name, types into its boxes and presses its buttons; every
// box the program shows is answered Yes and noted.
//
// First DIR/passi/00-finestre/copie holds every window as it opens over the
// demo set, a picture and the list of its controls (kind, name, place, text,
// font, limits, and the order Tab visits them in), to compare two builds'
// windows; they are not kept as expected outputs, since they follow the fonts.
//
// For each step DIR/passi/NN-name holds: messaggi.txt (the boxes shown),
// avvii.txt (programs started and files opened in the viewer), the files the
// step wrote (the reports as they are, each PDF as the text of its pages
// with the places of its words, pdftotext -bbox), impronte.txt (the SHA-256
// of every other file it wrote and of every archive of the data folder and
// dcu.dat after the step) and copie/ (those files themselves, to look into a
// difference).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "app/tabella_finestre.h"
#include "demo/installation.h"
#include "platform/cp1252.h"
#include "platform/paths.h"
#include "records/basew.h"
#include "shell/finestre/frmmain.h"
#include "tests/support/fake_platform.h"
#include "tests/support/pdf_tools.h"
#include "ui/finestre.h"

namespace {

namespace fs = std::filesystem;
using ui::NomeFinestra;

struct Confronto {
  fs::path radice, passi;
  testing_support::FakePlatform fake;
  testing_support::ScriptedPicks scelte;
  int numero = 0;

  fs::path host(const std::string& relativo) const { return radice / relativo; }
};

Confronto* corrente = nullptr;

void scrivi(const fs::path& file, const std::string& testo) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << testo;
}

void attendi() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The window of that name, opened as its menu opens it but without blocking.
QWidget* apri(NomeFinestra finestra) {
  ui::mostraFinestra(finestra, nullptr);
  attendi();
  const QString nome = QString::fromLatin1(ui::nome(finestra).data(), static_cast<int>(ui::nome(finestra).size()));
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nome && w->isVisible()) return w;
  std::cerr << "confronto: the window " << nome.toStdString() << " did not open\n";
  std::exit(1);
}

// A window that closed itself (a print, "Indietro") is gone already.
void chiudi(const QPointer<QWidget>& w) {
  if (w) w->close();
  attendi();
}

QLineEdit* box(QWidget* w, int i) {
  auto* b = w->findChild<QLineEdit*>(QString("Tx(%1)").arg(i));
  if (!b) {
    std::cerr << "confronto: no box Tx(" << i << ") on " << w->objectName().toStdString() << '\n';
    std::exit(1);
  }
  return b;
}

void digita(QWidget* w, int i, const std::string& testo) { box(w, i)->setText(QString::fromStdString(testo)); }

void premi(QWidget* w, const char* nome) {
  auto* b = w->findChild<QPushButton*>(nome);
  if (!b) {
    std::cerr << "confronto: no button " << nome << " on " << w->objectName().toStdString() << '\n';
    std::exit(1);
  }
  b->click();
  attendi();
}

void scegli(QWidget* w, int voce) {
  auto* c = w->findChild<QComboBox*>("Combo1");
  emit c->activated(voce);
}

// A PDF as the text of its pages: the page size, then each word with its box
// in points from the top-left corner.
std::string testoPdf(const fs::path& file) {
  const auto r = testing_support::run("pdftotext -bbox " + testing_support::quoted(file) + " -");
  std::ostringstream out;
  const std::regex pagina(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  const std::regex parola(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::istringstream righe(r.output);
  std::string riga;
  int n = 0;
  char numeri[128];
  while (std::getline(righe, riga)) {
    std::smatch m;
    if (std::regex_search(riga, m, pagina)) {
      out << "pagina " << ++n << ' ' << m[1] << ' ' << m[2] << '\n';
    } else if (std::regex_search(riga, m, parola)) {
      std::snprintf(numeri, sizeof numeri, "%8.2f %8.2f %8.2f %8.2f ", std::stod(m[1]), std::stod(m[2]),
                    std::stod(m[3]), std::stod(m[4]));
      out << numeri << m[5] << '\n';
    }
  }
  if (n == 0) out << "(no pages: " << r.output << ")\n";
  return out.str();
}

const char* icona(platform::Icon i) {
  switch (i) {
    case platform::Icon::None:
      return "-";
    case platform::Icon::Critical:
      return "critical";
    case platform::Icon::Question:
      return "question";
  }
  return "?";
}

std::string relativo(const fs::path& p) { return fs::relative(p, corrente->radice).generic_string(); }

// One step: `azione`, then what it showed and wrote. `uscite` are the files
// (under the root) the step writes besides the archives.
void passo(const std::string& nome, const std::function<void()>& azione, const std::vector<std::string>& uscite = {}) {
  Confronto& c = *corrente;
  c.fake.dialogs->shown.clear();
  c.fake.launcher->viewed.clear();
  c.fake.launcher->started.clear();
  for (const std::string& u : uscite) fs::remove(c.host(u));
  azione();
  attendi();

  char numero[16];  // room for any int
  std::snprintf(numero, sizeof numero, "%02d-", ++c.numero);
  const fs::path dir = c.passi / (numero + nome);
  fs::create_directories(dir / "copie");
  std::string messaggi;
  for (const platform::MessageBox& b : c.fake.dialogs->shown)
    messaggi += platform::cp1252ToUtf8(b.title) + " | " + icona(b.icon) + " | " +
                (b.buttons == platform::Buttons::YesNo ? "si/no" : "ok") + " | " + platform::cp1252ToUtf8(b.text) +
                "\n";
  scrivi(dir / "messaggi.txt", messaggi);
  std::string avvii;
  for (const auto& s : c.fake.launcher->started)
    avvii += "avvio " + relativo(s.program) + " in " + relativo(s.workingDir) + "\n";
  for (const fs::path& v : c.fake.launcher->viewed) avvii += "visualizza " + relativo(v) + "\n";
  scrivi(dir / "avvii.txt", avvii);
  std::vector<fs::path> copiati;
  const auto copia = [&](const fs::path& file) {
    fs::copy_file(file, dir / "copie" / file.filename(), fs::copy_options::overwrite_existing);
    copiati.push_back(dir / "copie" / file.filename());
  };
  for (const std::string& u : uscite) {
    const fs::path file = c.host(u);
    const std::string nomefile = file.filename().string();
    if (!fs::exists(file)) {
      scrivi(dir / (nomefile + ".mancante"), "");
    } else if (file.extension() == ".pdf") {
      scrivi(dir / (nomefile + ".txt"), testoPdf(file));
    } else {
      copia(file);
      if (file.extension() == ".txt") fs::copy_file(file, dir / nomefile);
    }
  }
  std::vector<fs::path> archivi;
  for (const auto& e : fs::directory_iterator(c.host("c/morvane/mv770/2019/DATI")))
    if (e.is_regular_file() && e.path().extension() == ".019") archivi.push_back(e.path());
  std::sort(archivi.begin(), archivi.end());
  archivi.push_back(c.host("c/morvane/dcu.dat"));
  for (const fs::path& a : archivi) copia(a);
  // every file byte for byte, by its SHA-256
  std::string impronte;
  for (const fs::path& f : copiati) {
    const auto r = testing_support::run("sha256sum " + testing_support::quoted(f));
    impronte += r.output.substr(0, 64) + "  " + f.filename().string() + "\n";
  }
  scrivi(dir / "impronte.txt", impronte);
}

// A window's controls as text: what a user sees of each, and where.
std::string struttura(QWidget* w) {
  std::ostringstream out;
  out << "window " << w->objectName().toStdString() << " \"" << w->windowTitle().toStdString() << "\" " << w->width()
      << "x" << w->height() << "\n";
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (!c->isVisibleTo(w)) continue;
    const QRect g(c->mapTo(w, QPoint(0, 0)), c->size());
    out << c->metaObject()->className() << " " << c->objectName().toStdString() << " " << g.x() << "," << g.y() << " "
        << g.width() << "x" << g.height() << " font " << c->font().family().toStdString() << " "
        << c->font().pointSizeF() << (c->font().bold() ? " bold" : "") << (c->isEnabled() ? "" : " disabled");
    if (auto* l = qobject_cast<QLabel*>(c)) out << " text \"" << l->text().toStdString() << "\"";
    if (auto* b = qobject_cast<QAbstractButton*>(c)) out << " text \"" << b->text().toStdString() << "\"";
    if (auto* e = qobject_cast<QLineEdit*>(c))
      out << " text \"" << e->text().toStdString() << "\" max " << e->maxLength()
          << (e->isReadOnly() ? " readonly" : "");
    if (auto* g2 = qobject_cast<QGroupBox*>(c)) out << " title \"" << g2->title().toStdString() << "\"";
    if (!c->toolTip().isEmpty()) out << " tip \"" << c->toolTip().toStdString() << "\"";
    out << "\n";
  }
  out << "tab:";
  QWidget* primo = w->focusWidget();
  if (!primo) primo = w->nextInFocusChain();
  QWidget* c = primo;
  for (int i = 0; c && i < 200; ++i) {
    if (c->focusPolicy() & Qt::TabFocus && c->isVisibleTo(w) && c->isEnabled() && !c->objectName().isEmpty() &&
        c != w && w->isAncestorOf(c))
      out << " " << c->objectName().toStdString();
    c = c->nextInFocusChain();
    if (c == primo) break;
  }
  out << "\n";
  return out.str();
}

void finestre() {
  const fs::path dir = corrente->passi / "00-finestre" / "copie";
  fs::create_directories(dir);
  std::string elenco;
  for (const NomeFinestra f : ui::kTutteLeFinestre) {
    QPointer<QWidget> w = apri(f);
    if (f == NomeFinestra::ImpeCU) {  // it shows no set until one is picked
      corrente->scelte.picker->answers.push_back({true, 0});
      premi(w, "Command10");
    }
    w->show();
    attendi();
    const std::string nome(ui::nome(f));
    w->grab().save(QString::fromStdString((dir / (nome + ".png")).string()));
    scrivi(dir / (nome + ".txt"), struttura(w));
    elenco += nome + " \"" + w->windowTitle().toStdString() + "\"\n";
    chiudi(w);
  }
  scrivi(corrente->passi / "00-finestre" / "titoli.txt", elenco);
  corrente->fake.dialogs->shown.clear();
}

constexpr const char* kDati = "c/morvane/mv770/2019/DATI/";
constexpr const char* kProgramma = "c/morvane/mv770/programma/";
constexpr const char* kAnno = "c/morvane/mv770/2019/";

std::string dati(const std::string& nome) { return kDati + nome; }
std::string programma(const std::string& nome) { return kProgramma + nome; }
std::string anno(const std::string& nome) { return kAnno + nome; }

void telematico(const std::string& nome, int voce, const std::string& file,
                const std::vector<std::pair<int, std::string>>& caselle) {
  passo(nome,
        [&] {
          QPointer<QWidget> w = apri(NomeFinestra::createl);
          if (voce > 0) scegli(w, voce);
          for (const auto& [i, testo] : caselle) digita(w, i, testo);
          digita(w, 6, file);
          premi(w, "Command2");
          chiudi(w);
        },
        {dati(file), dati("rept1.txt")});
}

void stampa(const std::string& nome, NomeFinestra finestra, const std::vector<std::pair<int, std::string>>& caselle,
            const std::string& uscita) {
  passo(nome,
        [&] {
          QPointer<QWidget> w = apri(finestra);
          for (const auto& [i, testo] : caselle) digita(w, i, testo);
          premi(w, "Command1");
          chiudi(w);
        },
        {uscita});
}

// Opens the window, types into its boxes, presses its store button, closes it.
void memorizza(const std::string& nome, NomeFinestra finestra, const std::vector<std::pair<int, std::string>>& caselle,
               const char* pulsante = "conferma") {
  passo(nome, [&] {
    QPointer<QWidget> w = apri(finestra);
    for (const auto& [i, testo] : caselle) digita(w, i, testo);
    premi(w, pulsante);
    chiudi(w);
  });
}

void tutto() {
  finestre();
  // the telematic file of every supply, with its report
  telematico("createl-N", 0, "TCU1", {});
  telematico("createl-T", 3, "TCU1T", {{4, "2"}});
  telematico("createl-A", 1, "TCU1A", {{2, "12345678901234567"}, {3, "123456"}, {4, "1"}});
  telematico("createl-S", 2, "TCU1S", {{2, "00000000000000042"}, {3, "000007"}, {4, "3"}});

  // every print
  stampa("stordn", NomeFinestra::stordn, {}, programma("cuo2020-1.pdf"));
  stampa("stordn-2-3", NomeFinestra::stordn, {{1, "2"}, {2, "3"}}, programma("cuo2020-1.pdf"));
  stampa("stsint-S", NomeFinestra::stsint, {{4, "S"}}, programma("cus2020-1.pdf"));
  stampa("stsint-N", NomeFinestra::stsint, {{4, "N"}}, programma("cus2020-1.pdf"));
  stampa("stlau-1", NomeFinestra::stlau, {{4, "1"}}, programma("cuo2020-1.pdf"));
  stampa("stlau-0", NomeFinestra::stlau, {}, programma("cuo2020-1.pdf"));
  stampa("laser770", NomeFinestra::laser770, {}, anno("770out.pdf"));
  stampa("laser770-bis", NomeFinestra::laser770, {}, anno("770out.pdf"));
  stampa("Impe77", NomeFinestra::Impe77, {}, anno("impt.pdf"));
  passo("ImpeCU",
        [] {
          QPointer<QWidget> w = apri(NomeFinestra::ImpeCU);
          corrente->scelte.picker->answers.push_back({true, 0});
          premi(w, "Command10");
          premi(w, "Command1");
          chiudi(w);
        },
        {anno("impt.pdf")});

  // a store through every window that stores
  memorizza("bascu", NomeFinestra::bascu, {{7, "035 4123457"}, {31, "VIA DEI MILLE 14"}});
  memorizza("bascu-ricalcolo", NomeFinestra::bascu, {}, "indietro");
  memorizza("inter", NomeFinestra::inter, {{39, "3331234567"}, {23, "X"}});
  memorizza("quact", NomeFinestra::quact, {{34, "3339876543"}, {33, "A"}});
  memorizza("tabella", NomeFinestra::tabella, {{3, "60"}});
  passo("anagrafica1", [] {
    QPointer<QWidget> w = apri(NomeFinestra::anagrafica1);
    digita(w, 2, "ROSSINI");
    premi(w, "conferma");
    premi(w, "recos");
    digita(w, 10, "BRESCIA");
    digita(w, 11, "BS");
    premi(w, "conferma");
    chiudi(w);
  });
  memorizza("anagrafica2", NomeFinestra::anagrafica2, {{19, "VIA ROMA 1"}, {20, "X"}});
  passo("anagrafica1-cancella", [] {
    QPointer<QWidget> w = apri(NomeFinestra::anagrafica1);
    for (int i = 0; i < 3; ++i) premi(w, "recos");
    premi(w, "Command1");
    chiudi(w);
  });
  memorizza("anagrafica3", NomeFinestra::anagrafica3, {{3, "PAOLO ANDREA"}});
  memorizza("anagrafica4", NomeFinestra::anagrafica4, {{19, "RUE DE LA PAIX 3"}, {21, "029"}});
  passo("crearchivio", [] {
    QPointer<QWidget> w = apri(NomeFinestra::crearchivio);
    premi(w, "Command2");
    premi(w, "command3");
    chiudi(w);
  });
  passo("Elicu", [] {
    QPointer<QWidget> w = apri(NomeFinestra::Elicu);
    corrente->scelte.picker->answers.push_back({true, 1});
    premi(w, "Command3");
    premi(w, "Command1");
    chiudi(w);
  });
  passo("mendip", [] {
    QPointer<QWidget> w = apri(NomeFinestra::mendip);
    corrente->scelte.picker->answers.push_back({true, 0});
    premi(w, "Command10");
    premi(w, "Command12");
    premi(w, "Command2");
    chiudi(w);
  });

  // what the stores changed, printed and sent again
  telematico("createl-N-dopo", 0, "TCU1", {});
  stampa("stordn-dopo", NomeFinestra::stordn, {}, programma("cuo2020-1.pdf"));
  stampa("stlau-dopo", NomeFinestra::stlau, {{4, "1"}}, programma("cuo2020-1.pdf"));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: cu2020_confronto DIR\n";
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  app::installaTabellaFinestre();

  Confronto c;
  corrente = &c;
  const fs::path dir = fs::absolute(argv[1]);
  c.radice = dir / "radice";
  c.passi = dir / "passi";
  fs::remove_all(c.radice);
  fs::remove_all(c.passi);
  fs::create_directories(c.passi);
  if (const std::string e = demo::writeInstallation({c.radice, CU2020_DATA_DIR}); !e.empty()) {
    std::cerr << "confronto: " << e << '\n';
    return 1;
  }
  platform::setLocations({c.radice, c.radice / "c" / "morvane" / "mv770" / "programma"});
  records::basew().reset();
  shell::FrmMain principale;  // its load step sets the year, as at every start
  tutto();
  records::basew().reset();
  std::cout << c.numero << " steps written under " << c.passi.string() << '\n';
  return 0;
}
