// vantor-play: plays the game from scripts on a virtual clock and writes screenshots.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/game.h"
#include "app/level_art_reader.h"
#include "platform/art/art_loader.h"
#include "platform/art/art_parts.h"
#include "tools/play/monkey.h"
#include "tools/play/play_runner.h"
#include "tools/play/screenshot.h"

namespace {

// Reads the options, loads the art once, then either hands over to the monkey or runs the scripts
// one after another and adds up their results. Arguments that are not options are scripts to play,
// or with --monkey the playthroughs its runs may start from. The exit code is 2 when the command
// line, the art or a monkey playthrough cannot be used, 1 when something played has failed or a
// script does not parse, and 0 otherwise.
constexpr const char* kHelp =
    R"(usage: vantor-play [--art DIR] [--out DIR] [--data-dir DIR] [--phone | --simulated-ads]
                   SCRIPT...
       vantor-play --monkey [--runs R] [--events N] [--seed S] [--simulated-ads] [--art DIR]
                   [--out DIR] [PLAYTHROUGH...]

Plays the game from each SCRIPT on a virtual clock, with controllable services (network,
lifecycle, keys, advert services), and writes the screenshots the scripts ask for into --out
(default: the current folder). A failed check stops that script with its line and makes the
run exit non-zero.

  --art DIR   the art folder (default: art)
  --art-per-level
              read the art as the game does: the shell's at start, each level's when it is
              chosen (and let go when another level is chosen); by default all of it at start
  --out DIR   where screenshots go
  --data-dir DIR
              keep the saved games in DIR with the game's own file store, one JSON file a
              store, as the game does in its data folder; they are there for the next run
              (default: in memory, gone when the script ends)
  --phone     the system says it is Android, so the advert flow runs (scripts answer it with
              "ad ..." and "video ..." steps)
  --simulated-ads
              phone mode with the desktop's simulated advert services instead of the scripted
              ones: requests fill by themselves 400 ms later, and the banner, the interstitial
              and the hint video are drawn on the stage as a player sees them. Close them by
              tapping stage/simulatedInterstitial/closeBtn or stage/simulatedVideo/closeBtn
              (it shows once the video's countdown ends); "ad" and "video" steps fail

  --trace-points
              prints the stage point each clip path of a step stands for
  --reduce-motion
              no room slides, fades or in-between frames (as the game's --reduce-motion), so
              that a screenshot right after a step shows where it led; the checks see the same
  --monkey    plays R runs (default 200) of N random events (default 1000) instead of scripts;
              run r plays seed S + r (default S = 1), as a desktop or (one run in three, or all
              with --simulated-ads) as a phone with the simulated adverts, from the loading
              screen or from a point along one of the PLAYTHROUGH scripts. Invariants are
              checked after every event; each failing run prints its seed and writes a
              shortened script into --out that replays it. Exits non-zero on a failure

Script steps, one a line ('#' starts a comment):
  wait 500 | wait 2s                  advance the game clock
  tap PLACE | press PLACE | release PLACE | move PLACE
  drag PLACE to PLACE [in MS]         PLACE: a clip path from the main timeline
                                      ("StartGameMc/MainGameMc1"), from the live level's root
                                      ("level/Clip1/m7"), from the stage's root, which also
                                      holds the simulated adverts ("stage/simulatedBanner"),
                                      or stage units "@400,240"
  key back|menu|search|spots          (spots: the desktop's H key, the spot-reveal aid)
  background | foreground
  network on|off
  ad banner fill|fail | ad interstitial fill|fail|close
  video fill|nofill|close|expire
  browser works|fails                 the system browser opens links / cannot open any
  screenshot NAME                     writes NAME.png
  expect frame PATH N | expect label PATH L | expect text PATH "T" | expect visible PATH yes|no
  expect flag NAME VALUE              main object flags by name; level fields as level.NAME or
                                      level.NAME[i]
  expect position PATH X Y            x and y in its parent (the exit dialog: 0 0 shown, 0 -800 not)
  expect gone PATH                    no such clip on the stage (a closed simulated advert)
  expect locked | expect unlocked | expect opened URL | expect exited | expect sound NAME
  expect state DIGEST                 the digest of the live level's saved fields and the main
                                      object's flags (a recorded play ends with it)
  expect state keep NAME | expect state same NAME
                                      note the digest now; find it unchanged since (but
                                      for the level's clock and score, which run on)
  expect glow PATH yes|no             the clip is outlined by the glow (or not)
  expect invariants                   no invariant of the monkey's has failed so far
  expect resumes                      the level's store, as last saved, continued in a fresh
                                      game gives back the game it holds
  log TEXT
  include FILE                        the steps of another script (a path from this file's folder)
)";

// Completes the monkey's options from the run options and the playthroughs, then plays. The
// options come by value, so the additions stay in this copy. Only the output folder and the
// simulated-adverts choice are carried over from the run options.
int runMonkey(const vantor::SymbolLibrary& library, const vantor::play::RunOptions& run,
              vantor::play::MonkeyOptions options, const std::vector<std::string>& playthroughs) {
  options.outDir = run.outDir;
  // With --simulated-ads every run is a phone; --phone alone does not change the monkey's mix.
  options.phoneOnly = run.simulatedAds;
  for (const auto& file : playthroughs) {
    auto parsed = vantor::play::parseScriptFile(file);
    for (const auto& e : parsed.errors) std::cerr << e << "\n";
    // One playthrough that does not parse ends the whole run before any event is played, unlike a
    // broken script in main, which is counted as failed and passed over.
    if (!parsed.errors.empty()) return 2;
    // The start is labelled with the file name without its folder, so a/x.txt and b/x.txt both
    // appear as x.txt.
    options.starts.push_back({std::filesystem::path(file).filename().string(), parsed.steps});
  }
  const auto started = std::chrono::steady_clock::now();
  const int failures = vantor::play::runMonkey(library, options, std::cout);
  const auto wall = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started)
                        .count();
  // The time differs from run to run, so it goes to stderr, apart from the monkey's report on
  // stdout.
  std::cerr << "vantor-play: the monkey took " << wall << " ms\n";
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path art = "art";
  vantor::play::RunOptions options;
  // Holds the plain arguments until the whole line is read, because --monkey may come after them
  // and changes what they are used for.
  std::vector<std::string> scripts;
  bool monkey = false;
  bool perLevel = false;
  vantor::play::MonkeyOptions monkeyOptions;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kHelp;
      return 0;
    } else if (a == "--art" && i + 1 < argc) {
      // The next argument is taken as the value whatever it looks like: in "--art --phone" the
      // folder is "--phone" and phone mode stays off.
      art = argv[++i];
    } else if (a == "--out" && i + 1 < argc) {
      options.outDir = argv[++i];
    } else if (a == "--data-dir" && i + 1 < argc) {
      options.dataDir = argv[++i];
    } else if (a == "--phone") {
      options.phone = true;
    } else if (a == "--simulated-ads") {
      // The simulated adverts need the phone's advert flow, so this option switches that on as
      // well.
      options.phone = true;
      options.simulatedAds = true;
    } else if (a == "--art-per-level") {
      perLevel = true;
    } else if (a == "--trace-points") {
      options.tracePoints = true;
    } else if (a == "--reduce-motion") {
      options.reduceMotion = true;
    } else if (a == "--monkey") {
      monkey = true;
    } else if ((a == "--runs" || a == "--events" || a == "--seed") && i + 1 < argc) {
      // atoll yields 0 for text that does not begin with a number, so "--runs abc" is refused by
      // the check below just as "--runs 0" is.
      const long long v = std::atoll(argv[++i]);
      // Zero runs or zero events would play nothing, but 0 is a seed like any other; negative
      // values are refused for all three.
      if (v < 0 || (v == 0 && a != "--seed")) {
        std::cerr << "vantor-play: " << a << " needs a positive number\n";
        return 2;
      }
      // The value was read through argv, so a still holds the option's name and exactly one of
      // these three lines applies.
      if (a == "--runs") monkeyOptions.runs = static_cast<int>(v);
      if (a == "--events") monkeyOptions.events = static_cast<int>(v);
      if (a == "--seed") monkeyOptions.seed = static_cast<std::uint64_t>(v);
    } else if (!a.empty() && a[0] == '-') {
      // A known option that lacks its value at the end of the line also falls through to here, as
      // does a lone "-".
      std::cerr << "vantor-play: unknown option " << a << " (see --help)\n";
      return 2;
    } else {
      scripts.push_back(a);
    }
  }
  // The monkey needs no files, since its runs can start from the loading screen.
  if (scripts.empty() && !monkey) {
    std::cerr << "vantor-play: no script given (see --help)\n";
    return 2;
  }
  vantor::art::LoadResult loaded;
  // The level reader is built on the parts, so parts is declared first and destroyed after it.
  // Both live to the end of main because the run options hold a bare pointer to the reader.
  std::unique_ptr<vantor::art::ArtParts> parts;
  std::unique_ptr<vantor::LevelArtReader> levelArt;
  if (perLevel) {
    parts =
        std::make_unique<vantor::art::ArtParts>(std::make_unique<vantor::art::DiskArtFiles>(art),
                                                vantor::artFoldersOf(vantor::gameLevels()));
    // If the shell's art cannot be read, loaded.library stays empty and no level reader is set;
    // the errors copied below tell why.
    if (parts->loadShell()) {
      loaded.library.emplace();  // stands for "read"; the library is the parts' own
      levelArt = std::make_unique<vantor::LevelArtReader>(*parts);
      options.levelArt = levelArt.get();
    }
    // Copied into loaded so that the reporting and the refusal below serve both ways of reading
    // the art.
    loaded.errors = parts->errors();
    loaded.warnings = parts->warnings();
  } else {
    loaded = vantor::art::loadArt(art);
  }
  // Warnings are printed but do not stop the run; only a load that is not ok does.
  for (const auto& w : loaded.warnings) std::cerr << "vantor-play: warning: " << w << "\n";
  if (!loaded.ok()) {
    for (const auto& e : loaded.errors) std::cerr << "vantor-play: " << e << "\n";
    std::cerr << "vantor-play: the art in " << art.string() << " could not be loaded\n";
    return 2;
  }
  // With --art-per-level the library inside loaded is an empty placeholder, so the parts' own
  // library must be the one played.
  const vantor::SymbolLibrary& library = parts ? parts->library() : *loaded.library;
  std::error_code ec;
  // A folder that already exists is no error, and this overload reports a failure through ec
  // instead of throwing.
  std::filesystem::create_directories(options.outDir, ec);
  // Set before the scripts run, since runScript gets the writer through the options; it is made
  // from the same art folder as the library.
  options.screenshot = vantor::play::pngScreenshotWriter(art);

  if (monkey) return runMonkey(library, options, monkeyOptions, scripts);

  int failed = 0, steps = 0, checks = 0, shots = 0;
  const auto started = std::chrono::steady_clock::now();
  for (const auto& file : scripts) {
    auto parsed = vantor::play::parseScriptFile(file);
    if (!parsed.errors.empty()) {
      for (const auto& e : parsed.errors) std::cerr << e << "\n";
      // A script that does not parse counts as one failure and adds no steps, checks or
      // screenshots; the loop goes on, so one broken file does not hide the results of the others.
      ++failed;
      continue;
    }
    std::cout << "vantor-play: " << file << "\n";
    auto summary = vantor::play::runScript(library, parsed.steps, file, options, std::cout);
    // The totals are added before the outcome is looked at, so a script that stopped at a failed
    // check still contributes what its summary counted.
    steps += summary.steps;
    checks += summary.checks;
    shots += summary.screenshots;
    if (!summary.ok) ++failed;
  }
  const auto wall = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started)
                        .count();
  // Each script adds at most one to failed, so the subtraction cannot go below zero: of three
  // scripts, one that does not parse and one with a failed check give "1 passed, 2 failed".
  std::cout << "vantor-play: " << scripts.size() - failed << " passed, " << failed << " failed ("
            << steps << " steps, " << checks << " checks, " << shots << " screenshots, " << wall
            << " ms)\n";
  return failed == 0 ? 0 : 1;
}
