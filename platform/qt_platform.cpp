#include "platform/qt_platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMessageBox>
#include <QProcess>

#include <utility>

#include "platform/cp1252.h"

namespace platform {

QString toQString(const std::string& cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  for (char c : cp1252) out += QChar(static_cast<char16_t>(cp1252ToUnicode(static_cast<unsigned char>(c))));
  return out;
}

std::string fromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (char32_t cp : text.toUcs4()) out += static_cast<char>(unicodeToCp1252(cp));
  return out;
}

CursoreNormale::CursoreNormale() : impostato_(QApplication::overrideCursor() != nullptr) {
  if (impostato_) QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

CursoreNormale::~CursoreNormale() {
  if (impostato_) QApplication::restoreOverrideCursor();
}

Answer QtDialogs::show(const MessageBox& box) {
  const CursoreNormale normale;
  QMessageBox mb(QApplication::activeWindow());
  mb.setWindowTitle(toQString(box.title));
  mb.setText(toQString(box.text));
  mb.setIcon(box.icon == Icon::Critical   ? QMessageBox::Critical
             : box.icon == Icon::Question ? QMessageBox::Question
                                          : QMessageBox::NoIcon);
  if (box.buttons == Buttons::YesNo) {
    mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    mb.setDefaultButton(QMessageBox::Yes);
    return mb.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
  }
  mb.setStandardButtons(QMessageBox::Ok);
  mb.exec();
  return Answer::Ok;
}

bool QtLauncher::startProgram(const std::filesystem::path& program, const std::filesystem::path& workingDir) {
  return QProcess::startDetached(QString::fromStdString(program.string()), {},
                                 QString::fromStdString(workingDir.string()));
}

namespace {

// For the query of the registered viewer and for the opener to start: long
// enough for a loaded machine, short enough not to hold the window for long.
constexpr int kOpenerWait = 4000;

}  // namespace

QtLauncher::QtLauncher(QString opener, QString mimeQuery)
    : opener_(std::move(opener)), mimeQuery_(std::move(mimeQuery)) {}

bool QtLauncher::viewerRegistered(const std::filesystem::path& file) const {
  if (QString::fromStdString(file.extension().string()).compare(".pdf", Qt::CaseInsensitive) != 0) return true;
  QProcess query;
  query.setStandardErrorFile(QProcess::nullDevice());
  query.start(mimeQuery_, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
  // a query that cannot tell leaves the answer to the opener
  if (!query.waitForFinished(kOpenerWait) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
    return true;
  return !query.readAllStandardOutput().trimmed().isEmpty();
}

bool QtLauncher::openInViewer(const std::filesystem::path& file, std::function<void()> notShown) {
  // xdg-open through QDesktopServices tells only that the opener started;
  // its own exit status tells whether a viewer took the file
  if (!viewerRegistered(file)) return false;
  auto* opener = new QProcess(QCoreApplication::instance());
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, notShown = std::move(notShown)](int code, QProcess::ExitStatus status) {
                     opener->deleteLater();
                     if (status != QProcess::NormalExit || code != 0) notShown();
                   });
  // the path is the one argument: no shell sees it
  opener->start(opener_, {QString::fromStdString(file.string())});
  if (opener->waitForStarted(kOpenerWait)) return true;
  opener->disconnect();
  opener->deleteLater();
  return false;
}

void installQtPlatform() {
  setDialogs(std::make_shared<QtDialogs>());
  setLauncher(std::make_shared<QtLauncher>());
}

}  // namespace platform
