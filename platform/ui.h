#pragma once
// What the core asks of the desktop: message boxes, starting a companion
// program, opening a file in the viewer. The Qt implementation lives in the
// gui library; tests install recording fakes.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kProgramTitle = "Certificazione Unica 2020";

enum class Icon { None, Critical, Question };
enum class Buttons { Ok, YesNo };
// The answers of a box, numbered as the suite's boxes answer.
enum class Answer : int { Ok = 1, Yes = 6, No = 7 };

struct MessageBox {
  std::string text;   // Windows-1252
  std::string title;  // Windows-1252; never empty once shown
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual Answer show(const MessageBox& box) = 0;
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts the program detached, in workingDir, without arguments.
  virtual bool startProgram(const std::filesystem::path& program, const std::filesystem::path& workingDir) = 0;
  // Opens a written file in the system's default viewer, without waiting:
  // false when it can tell at once that no viewer will show it; otherwise
  // true, and `notShown` is called later, from the event loop, if the opener
  // fails within its first moments, before a viewer could show the file;
  // never once the program quits. The viewer outlives the program.
  virtual bool openInViewer(const std::filesystem::path& file, std::function<void()> notShown) = 0;
};

// The pick list: shows the lines and says which one the user confirmed, or,
// when the list was cancelled, which one was chosen last (-1: none).
struct Pick {
  bool confirmed = false;
  int line = -1;  // from 0
};

class Picker {
 public:
  virtual ~Picker() = default;
  virtual Pick pick(const std::vector<std::string>& lines) = 0;
};

// The installed implementations; each must be set before it is used.
Dialogs& dialogs();
Launcher& launcher();
Picker& picker();
void setDialogs(std::shared_ptr<Dialogs> d);
void setLauncher(std::shared_ptr<Launcher> l);
// Returns the one installed before.
std::shared_ptr<Picker> setPicker(std::shared_ptr<Picker> p);

// The box styles of the program. An empty title means the program's title.
void msgBox(const std::string& text, const std::string& title = {});
void msgBoxCritical(const std::string& text, const std::string& title = {});
// Yes/No; returns true for Yes.
bool askYesNo(const std::string& text, const std::string& title = {}, bool questionIcon = true);
// The confirmations before a record is deleted or changed: true for Yes.
bool confcanc();
bool confmod();

}  // namespace platform
