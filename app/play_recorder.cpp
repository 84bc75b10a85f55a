/*
 * Writes a play down as a script while it runs. Observers on the stage, the system and the network
 * turn inputs into lines, and all of them pass through step, which puts the time gone by on the
 * player's clock before the line. finish adds the closing check, after which step writes nothing
 * more. The player, stage and network are held by reference and must outlive the recorder.
 */
#include "app/play_recorder.h"

#include <sstream>

#include "app/game_state.h"

namespace vantor {
namespace {

// Ten digits keep the fraction of a position: the stream's usual six would turn 123.45678 into
// 123.457.
std::string at(Point p) {
  std::ostringstream s;
  s.precision(10);
  s << '@' << p.x << ',' << p.y;
  return s.str();
}

const char* keyName(Key key) {
  switch (key) {
    case Key::Back:
      return "back";
    case Key::Menu:
      return "menu";
    case Key::Search:
      return "search";
    case Key::Spots:
      return "spots";
    case Key::Other:
      break;
  }
  return nullptr;
}

}  // namespace

bool networkConnected(const Network& network) {
  if (!network.supported()) return false;
  for (const NetworkInterfaceInfo& info : network.interfaces())
    if (info.active) return true;
  return false;
}

PlayRecorder::PlayRecorder(const std::filesystem::path& file, Player& player, System& system,
                           Network& network, bool phone)
    : out_(file), player_(player), stage_(player.stage()), network_(network) {
  // Without a file no observer is set, so the game runs as if there were no recorder.
  if (!out_) return;
  last_ = player_.now();
  out_ << "# A play of the game's window, recorded by vantor --record: every input with the time\n"
          "# on the game's clock before it. Replay it with vantor-play"
       << (phone ? " --simulated-ads" : "") << " " << file.filename().string() << ".\n";
  // Read before listening for changes, so that a play begun offline says so before its first
  // input.
  online_ = networkConnected(network_);
  if (!online_) step("network off");
  stage_.setPointerObserver([this](Stage::PointerAction a, Point p) { pointer(a, p); });
  system.onKey(owner_, [this](KeyEvent& e) {
    if (const char* name = keyName(e.key)) step(std::string("key ") + name);
  });
  system.onDeactivate(owner_, [this] { step("background"); });
  system.onActivate(owner_, [this] { step("foreground"); });
  network_.onChange(owner_, [this] {
    const bool online = networkConnected(network_);
    // A change can leave the answer as it was, as when a second interface comes up beside an
    // active one; that writes no line.
    if (online == online_) return;
    online_ = online;
    step(online ? "network on" : "network off");
  });
}

PlayRecorder::~PlayRecorder() {
  stage_.setPointerObserver(nullptr);
  network_.removeOnChange(owner_);
}

void PlayRecorder::step(const std::string& line) {
  if (!out_ || finished_) return;
  const Millis now = player_.now();
  // With the last line at 1200 and the clock at 1250 this writes "wait 50"; two inputs at the same
  // moment get no wait between them.
  if (now > last_) out_ << "wait " << now - last_ << "\n";
  last_ = now;
  out_ << line << "\n";
  out_.flush();
}

void PlayRecorder::pointer(Stage::PointerAction action, Point p) {
  switch (action) {
    case Stage::PointerAction::Down:
      step("press " + at(p));
      break;
    case Stage::PointerAction::Move:
      // A pointer that only hovers changes nothing in the game.
      if (stage_.pointerIsDown()) step("move " + at(p));
      break;
    case Stage::PointerAction::Up:
      step("release " + at(p));
      break;
  }
}

void PlayRecorder::finish(MainClass& main) {
  if (!out_ || finished_) return;
  step("expect state " + stateDigest(main));
  // Set only after the last line, because step refuses to write once it is true.
  finished_ = true;
}

}  // namespace vantor
