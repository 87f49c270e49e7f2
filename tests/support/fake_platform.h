#pragma once
// Recording fakes of the platform layer: every box and every start is kept,
// and Yes/No boxes are answered from a script (Yes when the script is empty).
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace testing_support {

class FakeDialogs : public platform::Dialogs {
 public:
  platform::Answer show(const platform::MessageBox& box) override;

  std::vector<platform::MessageBox> shown;
  std::deque<platform::Answer> answers;  // for Yes/No boxes, in order
  // Runs as each box shows (a test looks at the state of the program then).
  std::function<void(const platform::MessageBox&)> alMostrare;

  std::vector<std::string> texts() const;
  void clear() { shown.clear(); }
};

class FakeLauncher : public platform::Launcher {
 public:
  bool startProgram(const std::filesystem::path& program, const std::filesystem::path& workingDir) override;
  bool openInViewer(const std::filesystem::path& file, std::function<void()> notShown) override;

  struct Start {
    std::filesystem::path program, workingDir;
  };
  std::vector<Start> started;
  std::vector<std::filesystem::path> viewed;
  bool startSucceeds = true;
  bool viewerSucceeds = true;  // false: as on a machine with no PDF viewer
};

// Scripted answers of the pick list (a cancel with no line when the script is
// empty); keeps the lines of every showing.
class FakePicker : public platform::Picker {
 public:
  platform::Pick pick(const std::vector<std::string>& lines) override;

  std::deque<platform::Pick> answers;
  std::vector<std::vector<std::string>> shown;
};

// Installs a FakePicker for its own lifetime, then puts back the pick list
// installed before (window tests answer the real one).
struct ScriptedPicks {
  ScriptedPicks();
  ~ScriptedPicks();
  ScriptedPicks(const ScriptedPicks&) = delete;
  ScriptedPicks& operator=(const ScriptedPicks&) = delete;
  std::shared_ptr<FakePicker> picker = std::make_shared<FakePicker>();

 private:
  std::shared_ptr<platform::Picker> previous_;
};

struct FakePlatform {
  std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
  std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
  FakePlatform();  // installs both
};

}  // namespace testing_support
