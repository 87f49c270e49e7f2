/*
 * Keeps what the program asks of the platform layer and answers from queues that tests fill, with
 * a fixed default once a queue is empty.
 */
#include "tests/support/fake_platform.h"

namespace testing_support {

platform::Answer FakeDialogs::show(const platform::MessageBox& box) {
  shown.push_back(box);
  // Runs after the box is recorded and before an answer is taken, so the hook can still queue one.
  if (alMostrare) alMostrare(box);
  // Boxes with only Ok use up no scripted answer.
  if (box.buttons == platform::Buttons::Ok) return platform::Answer::Ok;
  if (answers.empty()) return platform::Answer::Yes;
  const platform::Answer a = answers.front();
  answers.pop_front();
  return a;
}

std::vector<std::string> FakeDialogs::texts() const {
  std::vector<std::string> out;
  for (const auto& b : shown) out.push_back(b.text);
  return out;
}

bool FakeLauncher::startProgram(const std::filesystem::path& program, const std::filesystem::path& workingDir) {
  started.push_back({program, workingDir});
  return startSucceeds;
}

bool FakeLauncher::openInViewer(const std::filesystem::path& file, std::function<void()>) {
  viewed.push_back(file);
  return viewerSucceeds;
}

platform::Pick FakePicker::pick(const std::vector<std::string>& lines) {
  shown.push_back(lines);
  if (answers.empty()) return {};
  const platform::Pick p = answers.front();
  answers.pop_front();
  return p;
}

// `picker` is declared before previous_, so it already exists when it is installed here.
ScriptedPicks::ScriptedPicks() : previous_(platform::setPicker(picker)) {}
ScriptedPicks::~ScriptedPicks() { platform::setPicker(previous_); }

FakePlatform::FakePlatform() {
  platform::setDialogs(dialogs);
  platform::setLauncher(launcher);
}

}  // namespace testing_support
