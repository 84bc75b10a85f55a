/*
 * Puts one notice clip on the stage root and takes it off again. The first show creates the clip,
 * binds its OK button and fills in the text; a later show while clip_ is set only refills the
 * text. close resets clip_, so the next show builds a fresh clip, and calling close with nothing
 * shown does nothing.
 */
#include "shell/stage_notice.h"

#include "platform/core/log.h"
#include "platform/display/motion.h"
#include "platform/display/pointer_handlers.h"

namespace vantor {

StageNotice::StageNotice(Services& services, std::string symbol, std::string name,
                         std::string textChild)
    : services_(services),
      symbol_(std::move(symbol)),
      name_(std::move(name)),
      textChild_(std::move(textChild)) {}

void StageNotice::show(const std::string& text) {
  if (!clip_) {
    const SymbolLibrary& library = services_.stage().library();
    if (!library.find(symbol_)) {
      log::warn("the art has no " + symbol_ + "; the player is not told: " + text);
      return;
    }
    clip_ = Clip::create(library, symbol_, name_);
    services_.stage().root().addChild(clip_);
    services_.stage().motion().easeIn(*clip_);
    if (const ClipPtr ok = clip_->child(kOkButton)) {
      onTap(*ok, owner_, "close", [this](Clip&, Point) {
        services_.sound.play("Button");
        close();
      });
    }
  }
  setText(textChild_, text);
}

void StageNotice::setText(const std::string& child, const std::string& text) {
  if (!clip_) return;
  if (const ClipPtr shownText = clip_->child(child)) shownText->setText(text);
}

void StageNotice::close() {
  if (!clip_) return;
  // easeOut is given no clip, so the capture has to come while the notice is still on the stage,
  // before removeChild.
  if (clip_->onStage()) services_.stage().motion().captureOutgoing(*clip_);
  if (Clip* parent = clip_->parent()) parent->removeChild(*clip_);
  services_.stage().motion().easeOut();
  clip_.reset();
}

}  // namespace vantor
