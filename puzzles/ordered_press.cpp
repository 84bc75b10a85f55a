#include "puzzles/ordered_press.h"

#include <memory>
#include <string>

#include "platform/display/pointer_handlers.h"
#include "puzzles/delayed_step.h"

namespace vantor {
namespace {

// The counters of one instance while its keys are shown; they start again at every set-up.
class OrderedPress : public std::enable_shared_from_this<OrderedPress> {
 public:
  OrderedPress(PuzzleHost& host, const ClipPtr& inner, const OrderedPressInstance& data)
      : host_(host), inner_(inner), data_(data) {}

  void setUpKeys(Clip& inner);
  void onSuccessLabel();

 private:
  void onPress(Clip& key);
  bool respond(const ClipPtr& key);
  void endAnswer() {
    if (!opening_) host_.unlock();
  }
  void count(const Clip& key);
  void showTyped(const Clip& key) const;
  void open(Clip& inner);
  ClipPtr key(const Clip& inner, int k) const {
    return puzzlePiece(inner, "c", k, data_.names.keyPress);
  }

  PuzzleHost& host_;
  std::weak_ptr<Clip> inner_;
  OrderedPressInstance data_;
  int presses_ = 0;       // presses since the keys were set up (..._CLICK_COUNT)
  int rightPresses_ = 0;  // presses on the asked key while the gate was set (..._ORDER_COUNT)
  ClipPtr lastKey_;       // the key the delayed response acts on (..._ORDER_CLIP)
  bool opening_ = false;  // the last press opened the puzzle: its lock runs on into the opening
  Rect solvedAt_;         // where the keys stood when the order came right
};

void OrderedPress::setUpKeys(Clip& inner) {
  presses_ = 0;
  rightPresses_ = 0;
  opening_ = false;
  for (int i = 1; const ClipPtr slot = typedSlot(inner, i); ++i) slot->gotoAndStop(1);
  for (int k = data_.firstKey; k <= data_.lastKey; ++k) {
    const ClipPtr c = key(inner, k);
    if (!c) continue;
    c->stop();
    c->num = k;
    c->gotoAndStop(1);
    onTap(*c, host_.owner(), data_.names.keyPress, [weak = weak_from_this()](Clip& pressed, Point) {
      if (auto self = weak.lock()) self->onPress(pressed);
    });
  }
}

void OrderedPress::onPress(Clip& pressed) {
  if (!respond(pressed.shared_from_this())) return;
  count(pressed);
  showTyped(pressed);
  if (rightPresses_ != data_.presses() || presses_ != data_.presses()) return;
  if (const ClipPtr inner = inner_.lock()) open(*inner);
}

// The key's visible answer, under the input lock until the delayed step. The answer is shorter
// than the wait before the opening, so the press that opens the puzzle keeps the lock on past
// its answer: no tap falls between the last press and the opening. False when the press is
// ignored altogether.
bool OrderedPress::respond(const ClipPtr& pressed) {
  auto self = shared_from_this();
  switch (data_.response) {
    case PressResponse::FrameWhenReleased:
      if (pressed->currentFrame() != 1) return false;
      pressed->gotoAndStop(2);
      host_.lock();
      afterDelay(host_, inner_, data_.responseMs,
                 [self, weakKey = std::weak_ptr<Clip>(pressed)](Clip&) {
                   if (const ClipPtr k = weakKey.lock()) k->gotoAndStop(1);
                   self->endAnswer();
                 });
      return true;
    case PressResponse::Frame:
      lastKey_ = pressed;
      host_.lock();
      pressed->gotoAndStop(2);
      afterDelay(host_, inner_, data_.responseMs, [self](Clip&) {
        self->endAnswer();
        if (self->lastKey_) self->lastKey_->gotoAndStop(1);
      });
      return true;
    case PressResponse::LastingGlow:
      lastKey_ = pressed;
      host_.lock();
      pressed->setGlow(host_.glow());
      afterDelay(host_, inner_, data_.responseMs, [self](Clip&) { self->endAnswer(); });
      return true;
    case PressResponse::Glow:
      lastKey_ = pressed;
      host_.lock();
      pressed->setGlow(host_.glow());
      afterDelay(host_, inner_, data_.responseMs, [self](Clip&) {
        self->endAnswer();
        if (self->lastKey_) self->lastKey_->setGlow(std::nullopt);
      });
      return true;
  }
  return true;
}

void OrderedPress::count(const Clip& pressed) {
  ++presses_;
  // Past the end of the sequence there is no entry, and nothing counts.
  if (presses_ > data_.presses()) return;
  if (data_.sequence[static_cast<std::size_t>(presses_)] == pressed.num &&
      host_.flag(data_.gateFlag) == 1)
    ++rightPresses_;
}

void OrderedPress::showTyped(const Clip& pressed) const {
  const ClipPtr inner = inner_.lock();
  if (!inner) return;
  if (const ClipPtr slot = typedSlot(*inner, presses_))
    slot->gotoAndStop(pressed.num - data_.firstKey + 2);
}

void OrderedPress::open(Clip& inner) {
  for (int k = data_.firstKey; k <= data_.lastKey; ++k)
    if (const ClipPtr c = key(inner, k)) offTap(*c, host_.owner(), data_.names.keyPress);
  opening_ = true;
  solvedAt_ = piecesBounds(inner, "c", data_.firstKey, data_.lastKey);
  host_.lock();
  if (data_.useUpAt == UseUpAt::Success) host_.useUpItem(data_.usedUpItem);
  afterDelay(host_, inner_, kPressSuccessMs,
             [label = data_.successLabel](Clip& clip) { clip.gotoAndPlay(label); });
}

void OrderedPress::onSuccessLabel() {
  host_.lock();
  if (host_.flag(data_.solvedFlag) != 1) host_.announceSolved(solvedAt_);
  host_.setFlag(data_.solvedFlag, 1);
  if (data_.keysOn == KeysStandOn::PuzzleFace) host_.clearDownClip();
  if (data_.useUpAt == UseUpAt::SuccessLabel) host_.useUpItem(data_.usedUpItem);
}

}  // namespace

ClipPtr typedSlot(const Clip& face, int press) {
  return face.child("typed" + std::to_string(press));
}

void attachOrderedPress(PuzzleHost& host, const ClipPtr& inner,
                        const OrderedPressInstance& instance, InnerClipScripts levelScripts) {
  if (!inner) return;
  auto puzzle = std::make_shared<OrderedPress>(host, inner, instance);
  InnerClipScripts scripts;
  if (instance.keysOn == KeysStandOn::PuzzleFace) {
    addClosedFace(scripts, host, inner,
                  {.solvedFlag = instance.solvedFlag,
                   .clickHandler = instance.names.closedFaceClick,
                   .solvedGoesTo = instance.solvedGoesTo,
                   .unlocksFirst = instance.closedFaceUnlocksFirst,
                   .opensOnPuzzleFace = instance.opensOnPuzzleFace});
    addPuzzleFace(scripts, host, inner, instance.solvedFlag,
                  [puzzle](Clip& face) { puzzle->setUpKeys(face); });
  } else {
    // The keys answer on the closed face: no `clickmc`, no sub-view.
    scripts["a1"] = [&host, puzzle, weakInner = std::weak_ptr<Clip>(inner), instance] {
      const ClipPtr clip = weakInner.lock();
      if (!clip) return;
      if (host.flag(instance.solvedFlag) == 1) {
        clip->gotoAndStop(instance.solvedGoesTo);
        return;
      }
      clip->gotoAndStop("a1");
      puzzle->setUpKeys(*clip);
    };
  }
  // The success step plays the clip on from here; the script leaves it playing.
  scripts[std::string(instance.successLabel)] = [puzzle] { puzzle->onSuccessLabel(); };
  if (instance.openState == OpenState::LaysOutItems)
    addOpenState(scripts, host, inner, std::string(instance.openLabel), instance.reveals);
  attachInnerClipScripts(*inner, host.owner(),
                         mergeLevelScripts(std::move(scripts), std::move(levelScripts)));
}

}  // namespace vantor
