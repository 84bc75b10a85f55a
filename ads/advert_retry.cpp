// A banner, interstitial or video request that fails is asked again at once, as often as it
// fails, but never from inside the service's failure callback: the retry runs on the next tick,
// so a service that fails while it is still being asked cannot nest calls into itself. While
// the application is in the background nothing is asked for; the retry waits for the return.
#include <algorithm>

#include "ads/advert_flow.h"

namespace vantor {

AdvertFlow::RetryState& AdvertFlow::retryState(AdRequest request) {
  if (request == AdRequest::Banner) return bannerRetry_;
  if (request == AdRequest::Interstitial) return interstitialRetry_;
  return videoRetry_;
}

void AdvertFlow::retryLater(AdRequest request) {
  RetryState& state = retryState(request);
  if (flags_.GAME_DEACTIVE) {
    state.held = true;
    return;
  }
  if (state.scheduled) return;  // one retry per failed request is enough
  state.scheduled = true;
  // A failure that comes back while the retry itself is still asking means the service answers
  // at once; waiting for the next frame keeps the game moving instead of spinning in one instant.
  const Millis frame = 1000 / std::max(services_.player.frameRate(), 1);
  const Millis wait = state.asking ? frame : 0;
  services_.scheduler().delay(owner_, wait, [this, request] {
    RetryState& due = retryState(request);
    due.scheduled = false;
    if (flags_.GAME_DEACTIVE) {
      due.held = true;
      return;
    }
    retryNow(request);
  });
}

void AdvertFlow::retryNow(AdRequest request) {
  RetryState& state = retryState(request);
  state.held = false;
  state.asking = true;
  switch (request) {
    case AdRequest::Banner:
      destroyAd();
      LOAD_BANNER();
      showSmartBanner();
      break;
    case AdRequest::Interstitial:
      preloadInterstitialAd();
      break;
    case AdRequest::Video:
      VideoRequestFun();
      break;
  }
  state.asking = false;
}

void AdvertFlow::retryHeldRequests() {
  for (AdRequest request : {AdRequest::Banner, AdRequest::Interstitial, AdRequest::Video})
    if (retryState(request).held) retryNow(request);
}

}  // namespace vantor
