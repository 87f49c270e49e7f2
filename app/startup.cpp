/*
 * Puts the translations, desktop side, pick list and window table in place before the main window
 * is built, because that window and those it opens may call on them, then hands control to Qt's
 * event loop.
 */
#include "app/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/tabella_finestre.h"
#include "platform/qt_platform.h"
#include "shell/finestre/frmmain.h"
#include "ui/scrol.h"

namespace app {

QTranslator* caricaTraduzioni(QCoreApplication& application) {
  // The application is the translator's parent and deletes it at the end; one that fails to load
  // is deleted here at once.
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
