#pragma once
// Qt side of the platform layer: real message boxes, program start and viewer,
// and the conversion between the core's Windows-1252 texts and QString.
#include <string>

#include <QObject>
#include <QString>

#include "platform/ui.h"

namespace platform {

QString toQString(const std::string& cp1252);
std::string fromQString(const QString& text);  // unrepresentable characters become '?'

// While it lives, a wait cursor that a long run set (ui::CursoreAttesa)
// gives way to the normal pointer: a box or a list that asks the user
// something must not look busy. Nothing changes when no cursor was set.
class CursoreNormale {
 public:
  CursoreNormale();
  ~CursoreNormale();
  CursoreNormale(const CursoreNormale&) = delete;
  CursoreNormale& operator=(const CursoreNormale&) = delete;

 private:
  bool impostato_ = false;
};

class QtDialogs : public Dialogs {
 public:
  Answer show(const MessageBox& box) override;
};

class QtLauncher : public Launcher {
 public:
  // How long an opener is watched: a failure within its first moments means
  // that no viewer showed the file; a later end is the viewer's own.
  static constexpr int kWatch = 5000;  // ms

  // Files are opened by xdg-open, and a PDF only when xdg-mime names a
  // program for it. Other programs in their place, and shorter watches, are
  // for tests.
  explicit QtLauncher(QString opener = QStringLiteral("xdg-open"), QString mimeQuery = QStringLiteral("xdg-mime"),
                      int watchMs = kWatch);
  ~QtLauncher() override;
  QtLauncher(const QtLauncher&) = delete;
  QtLauncher& operator=(const QtLauncher&) = delete;

  bool startProgram(const std::filesystem::path& program, const std::filesystem::path& workingDir) override;
  // Not shown when no program is registered for PDF or the opener cannot be
  // started (false), or when it fails within its first moments (notShown).
  // The window is not held meanwhile: an opener may run the viewer itself
  // until the viewer is closed. The opener is nobody's child here: the
  // program's end neither waits for it nor stops it.
  bool openInViewer(const std::filesystem::path& file, std::function<void()> notShown) override;

  // The openers still watched.
  int watched() const;
  // Stops every watch; the openers go on, and none is told of any more. The
  // program's quitting calls it.
  void endWatches();

 private:
  bool viewerRegistered(const std::filesystem::path& file) const;

  QString opener_, mimeQuery_;
  int watchMs_;
  QObject watches_;  // the notifier of each watched opener
};

// Installs the Qt implementations as the process-wide ones.
void installQtPlatform();

}  // namespace platform
