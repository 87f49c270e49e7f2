/*
 * Routes the core's boxes, program starts and pick lists to whichever implementation is installed
 * when the call is made. Each one sits in a function-local static shared_ptr: its setter replaces
 * it, and its accessor dereferences it or throws std::logic_error while it is empty. The box
 * helpers all end in showBox, so setDialogs must have run before them.
 */
#include "platform/ui.h"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

std::shared_ptr<Dialogs>& dialogsSlot() {
  static std::shared_ptr<Dialogs> d;
  return d;
}

std::shared_ptr<Launcher>& launcherSlot() {
  static std::shared_ptr<Launcher> l;
  return l;
}

std::shared_ptr<Picker>& pickerSlot() {
  static std::shared_ptr<Picker> p;
  return p;
}

Answer showBox(const std::string& text, const std::string& title, Icon icon, Buttons buttons) {
  MessageBox box{text, title.empty() ? std::string(kProgramTitle) : title, icon, buttons};
  return dialogs().show(box);
}

}  // namespace

Dialogs& dialogs() {
  if (!dialogsSlot()) throw std::logic_error("no message boxes installed");
  return *dialogsSlot();
}

Launcher& launcher() {
  if (!launcherSlot()) throw std::logic_error("no program launcher installed");
  return *launcherSlot();
}

Picker& picker() {
  if (!pickerSlot()) throw std::logic_error("no pick list installed");
  return *pickerSlot();
}

void setDialogs(std::shared_ptr<Dialogs> d) { dialogsSlot() = std::move(d); }
// Hands back the replaced picker, so that a caller can install one for a while and then restore
// it; null when none was set.
std::shared_ptr<Picker> setPicker(std::shared_ptr<Picker> p) { return std::exchange(pickerSlot(), std::move(p)); }
void setLauncher(std::shared_ptr<Launcher> l) { launcherSlot() = std::move(l); }

void msgBox(const std::string& text, const std::string& title) { showBox(text, title, Icon::None, Buttons::Ok); }

void msgBoxCritical(const std::string& text, const std::string& title) {
  showBox(text, title, Icon::Critical, Buttons::Ok);
}

bool askYesNo(const std::string& text, const std::string& title, bool questionIcon) {
  // Any answer other than Yes counts as a refusal.
  return showBox(text, title, questionIcon ? Icon::Question : Icon::None, Buttons::YesNo) == Answer::Yes;
}

bool confcanc() { return askYesNo("Conferma ", "Cancella dati"); }

bool confmod() { return askYesNo("Conferma ", "Modifica dei dati"); }

}  // namespace platform
