#pragma once
// A notice over whatever screen shows: a clip of the art put on the stage above the game with a
// text filled in, until its OK button ("okBtn") is tapped; its backdrop keeps taps from the game
// meanwhile. Showing it again while it shows puts the newer text in it.
#include <string>

#include "platform/core/owner.h"
#include "platform/display/clip.h"
#include "platform/services/services.h"

namespace vantor {

class StageNotice {
 public:
  // `symbol`: the notice's art; `name`: its name on the stage; `textChild`: the child that
  // takes the text.
  StageNotice(Services& services, std::string symbol, std::string name, std::string textChild);
  ~StageNotice() { close(); }
  StageNotice(const StageNotice&) = delete;
  StageNotice& operator=(const StageNotice&) = delete;

  void show(const std::string& text);
  // Fills another text child of the notice while it shows.
  void setText(const std::string& child, const std::string& text);
  void close();
  bool shown() const { return clip_ != nullptr; }

  static constexpr const char* kOkButton = "okBtn";

 private:
  Services& services_;
  std::string symbol_;
  std::string name_;
  std::string textChild_;
  Owner owner_;
  ClipPtr clip_;
};

}  // namespace vantor
