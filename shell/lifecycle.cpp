// The application's lifecycle, the back key and the exit dialog.
#include "shell/main_class.h"

namespace vantor {

// These come with the lifecycle and exit-dialog work; until then they do nothing.
void MainClass::handleActivate() {}
void MainClass::handleDeactivate() {}
void MainClass::onResume() {}
void MainClass::onInvoke() {}
void MainClass::handleKeys(KeyEvent&) {}
void MainClass::ExitAdFun() {}
void MainClass::ETween1() {}
void MainClass::ETween2() {}
void MainClass::ETween3() {}

}  // namespace vantor
