// The button sound and the shell's input lock.
#include "shell/main_class.h"

namespace vantor {

void MainClass::playSound(const std::string& name) {
  services_.sound.play(name);
}

// The lock does not nest: one release ends any number of locks.
void MainClass::Main_DisabledFunc() {
  inputLocked_ = true;
  applyInputLock();
}

void MainClass::Main_EnabledFunc() {
  inputLocked_ = false;
  applyInputLock();
}

void MainClass::applyInputLock() {
  // Off for the timeline itself and everything on it: taps fall through to the stage. The exit
  // dialog takes taps while it is open whatever the lock (its backdrop keeps them from the
  // game); the lock is kept meanwhile and applies again when the dialog closes.
  const bool off = inputLocked_ && !exitDialogOpen_;
  setMouseEnabled(!off);
  setMouseChildren(!off);
}

// The connection test calls this hook; nothing needs to happen.
void MainClass::soundFun_new() {}

}  // namespace vantor
