// Hint videos: the video advert service and the walkthrough links.
#include "shell/main_class.h"

namespace vantor {

// These come with the hint-video work; until then they do nothing.
void MainClass::VideoAdExample() {}
void MainClass::VideoRequestFun() {}
void MainClass::handleInterstitialEvent(const VideoEvent&) {}
void MainClass::VideoShowFun() {}
void MainClass::HINT_CHECK_FUN() {}

}  // namespace vantor
