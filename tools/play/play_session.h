#pragma once
// One game on the virtual clock with controllable services, driven step by step. The runner
// plays a script through it; the monkey plays random steps through it and looks at the game
// between them.
#include <map>
#include <ostream>
#include <string>

#include "app/game.h"
#include "platform/services/simulated_ads.h"
#include "platform/services/testing/test_services.h"
#include "shell/level_art_notice.h"
#include "tools/play/invariants.h"
#include "tools/play/play_runner.h"

namespace vantor::play {

class Session {
 public:
  // `savedFrom`: stores as an earlier run left them (what it last flushed), for a game that
  // continues where that one was left.
  Session(const SymbolLibrary& library, const RunOptions& options, std::ostream& out,
          const MemoryStoreProvider* savedFrom = nullptr);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs one step; false with `why` set when it failed.
  bool run(const Step& s, std::string& why);

  long long now() const { return t_.now(); }
  int checks() const { return checks_; }
  int screenshots() const { return screenshots_; }

  TestServices& services() { return t_; }
  MainClass& main() { return game_->main(); }
  const InvariantWatch& watch() const { return *watch_; }
  // The clip a script path names ("level/Clip1/m7", "stage/simulatedBanner", "main"), or null.
  ClipPtr resolve(const std::string& path);

 private:
  bool locate(const Place& place, Point& p, std::string& why);
  bool advert(const std::string& kind, const std::string& what);
  bool video(const std::string& what);
  bool screenshot(const std::string& name, std::string& why);
  bool expect(const std::vector<std::string>& w, std::string& why);
  std::optional<double> flag(const std::string& name);
  bool resumes(std::string& why);

  TestServices t_;
  std::unique_ptr<StoreProvider> fileStores_;  // with --data-dir
  SimulatedAdService simulatedAds_;
  SimulatedVideoAdService simulatedVideo_;
  Services services_;  // what the game uses
  std::unique_ptr<Game> game_;
  std::unique_ptr<InvariantWatch> watch_;
  // Shared so that the reader, which outlives this session, tells only a live one.
  std::shared_ptr<LevelArtNotice> levelArtNotice_;
  const SymbolLibrary& library_;
  const RunOptions& options_;
  std::ostream& out_;
  std::map<std::string, std::string> keptStates_;  // "expect state keep NAME"
  int checks_ = 0;
  int screenshots_ = 0;
};

// The game of `old` closed and started again: a fresh session over what its stores last saved.
std::unique_ptr<Session> restarted(Session& old, const SymbolLibrary& library,
                                   const RunOptions& options, std::ostream& out);

// Whether the clip and all its ancestors are shown, on the stage.
bool visibleOnStage(const Clip& c);

}  // namespace vantor::play
