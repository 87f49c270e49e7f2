/*
 * Shows the core's message boxes, starts programs and opens files through Qt. Texts cross over one
 * character at a time through the code page conversion, so n bytes give n QChars.
 * installQtPlatform fills the dialog and launcher slots and must run before the core first asks
 * for either; the boxes also need a living QApplication.
 */
#include "platform/qt_platform.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include "platform/cp1252.h"

namespace platform {

QString toQString(const std::string& cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  // char may be signed: without the cast, bytes from 0x80 up would convert as negative numbers.
  for (char c : cp1252) out += QChar(static_cast<char16_t>(cp1252ToUnicode(static_cast<unsigned char>(c))));
  return out;
}

std::string fromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  // toUcs4 joins surrogate pairs, so a character beyond the 16-bit range gives one byte, not two.
  for (char32_t cp : text.toUcs4()) out += static_cast<char>(unicodeToCp1252(cp));
  return out;
}

// Qt stacks override cursors: the arrow goes on top, and the destructor pops just that one,
// uncovering the wait cursor again.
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
    // Closing the box without choosing counts as No.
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

bool QtLauncher::openInViewer(const std::filesystem::path& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

void installQtPlatform() {
  setDialogs(std::make_shared<QtDialogs>());
  setLauncher(std::make_shared<QtLauncher>());
}

}  // namespace platform
