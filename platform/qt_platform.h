#pragma once
// Qt side of the platform layer: real message boxes, program start and viewer,
// and the conversion between the core's Windows-1252 texts and QString.
#include <QString>
#include <string>

#include "platform/ui.h"

namespace platform {

QString toQString(const std::string& cp1252);
std::string fromQString(const QString& text);  // unrepresentable characters become '?'

class QtDialogs : public Dialogs {
 public:
  Answer show(const MessageBox& box) override;
};

class QtLauncher : public Launcher {
 public:
  bool startProgram(const std::filesystem::path& program,
                    const std::filesystem::path& workingDir) override;
  bool openInViewer(const std::filesystem::path& file) override;
};

// Installs the Qt implementations as the process-wide ones.
void installQtPlatform();

}  // namespace platform
