#include "shell/link_notice.h"

#include "platform/core/log.h"
#include "platform/display/motion.h"
#include "platform/display/pointer_handlers.h"

namespace vantor {
namespace {

constexpr const char* kAddress = "address";
constexpr const char* kOkButton = "okBtn";

}  // namespace

LinkNotice::LinkNotice(Services& services) : services_(services) {
  services_.browser.onFailure([this](const std::string& url) { show(url); });
}

LinkNotice::~LinkNotice() {
  services_.browser.onFailure(nullptr);
  close();
}

void LinkNotice::show(const std::string& url) {
  if (!clip_) {
    const SymbolLibrary& library = services_.stage().library();
    if (!library.find(kSymbol)) {
      log::warn(std::string("the art has no ") + kSymbol + "; the player is not told that \"" +
                url + "\" did not open");
      return;
    }
    clip_ = Clip::create(library, kSymbol, kName);
    services_.stage().root().addChild(clip_);
    services_.stage().motion().easeIn(*clip_);
    if (const ClipPtr ok = clip_->child(kOkButton)) {
      onTap(*ok, owner_, "close", [this](Clip&, Point) {
        services_.sound.play("Button");
        close();
      });
    }
  }
  if (const ClipPtr address = clip_->child(kAddress)) address->setText(url);
}

void LinkNotice::close() {
  if (!clip_) return;
  if (clip_->onStage()) services_.stage().motion().captureOutgoing(*clip_);
  if (Clip* parent = clip_->parent()) parent->removeChild(*clip_);
  services_.stage().motion().easeOut();
  clip_.reset();
}

art::Requirements linkNoticeArtRequirements() {
  art::Requirements r;
  r.child(LinkNotice::kSymbol, kAddress).child(LinkNotice::kSymbol, kOkButton);
  return r;
}

}  // namespace vantor
