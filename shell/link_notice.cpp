/*
 * Hands the address of each link the browser fails to open to a stage notice, and lists the art
 * that notice needs.
 */
#include "shell/link_notice.h"

namespace vantor {
namespace {

constexpr const char* kAddress = "address";

}  // namespace

LinkNotice::LinkNotice(Services& services)
    : services_(services), notice_(services, kSymbol, kName, kAddress) {
  services_.browser.onFailure([this](const std::string& url) { show(url); });
}

LinkNotice::~LinkNotice() {
  // The handler holds a raw `this`, so it must not outlive this object.
  services_.browser.onFailure(nullptr);
}

art::Requirements linkNoticeArtRequirements() {
  art::Requirements r;
  r.child(LinkNotice::kSymbol, kAddress).child(LinkNotice::kSymbol, StageNotice::kOkButton);
  return r;
}

}  // namespace vantor
