/*
 * Checks the command line and brings the program up to its event loop. controllaOpzioni works on
 * plain strings and streams, so it can answer before an application object exists. run needs that
 * object, and puts translations, desktop side, pick list and window table in place before the main
 * window is built.
 */
#include "app/startup.h"

#include <algorithm>
#include <iterator>
#include <ostream>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/tabella_finestre.h"
#include "platform/paths.h"
#include "platform/qt_platform.h"
#include "shell/finestre/frmmain.h"
#include "ui/scrol.h"

namespace app {
namespace {

constexpr const char* kUso =
    "Uso: cu2020 [--root CARTELLA] [--program-dir CARTELLA]\n"
    "  --root CARTELLA         la cartella che fa da dischi di Windows (C: e' CARTELLA/c);\n"
    "                          altrimenti CU2020_ROOT, altrimenti $XDG_DATA_HOME/cu2020\n"
    "  --program-dir CARTELLA  la cartella del programma, dove vanno le certificazioni PDF;\n"
    "                          altrimenti CU2020_PROGRAM_DIR, altrimenti <root>/c/morvane/mv770/programma\n"
    "  --help                  mostra questo aiuto\n";

}  // namespace

std::optional<int> controllaOpzioni(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // what the options with their folders leave
  std::vector<std::string> resto = args;
  // Works on the copy: the caller's vector keeps its folder options, which main still has to hand
  // to setLocations.
  platform::locationsFromArguments(resto);
  std::string errore;
  for (const std::string& a : resto) {
    if (a == "--help") {
      out << kUso;
      return 0;
    }
    // A folder option still here came without its folder, either bare ("--root" as the last word)
    // or with "=". "--rootx" matches neither form and is reported as unknown.
    const auto* opzione =
        std::find_if(std::begin(platform::kOpzioniCartella), std::end(platform::kOpzioniCartella),
                     [&a](std::string_view o) { return a == o || a.rfind(std::string(o) + "=", 0) == 0; });
    if (opzione != std::end(platform::kOpzioniCartella))
      errore = "manca la cartella dopo " + std::string(*opzione);
    else if (a.size() > 1 && a[0] == '-')
      errore = "opzione sconosciuta: " + a;
    else
      errore = "argomento sconosciuto: " + a;
    // The first leftover decides alone: "--foo --help" reports --foo and gives 2.
    break;
  }
  if (errore.empty()) return std::nullopt;
  err << "cu2020: " << errore << "\n" << kUso;
  return 2;
}

QTranslator* caricaTraduzioni(QCoreApplication& application) {
  // The application owns the translator as its parent, so the caller must not delete the returned
  // pointer.
  auto* traduzioni = new QTranslator(&application);
  if (!traduzioni->load(QLocale(QLocale::Italian, QLocale::Italy), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traduzioni;
    return nullptr;
  }
  QCoreApplication::installTranslator(traduzioni);
  return traduzioni;
}

int run(QApplication& application) {
  caricaTraduzioni(application);
  platform::installQtPlatform();
  ui::installaScrol();
  installaTabellaFinestre();
  shell::FrmMain main;
  main.show();
  return application.exec();
}

}  // namespace app
