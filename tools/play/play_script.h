#pragma once
// The scripted-play language: one step a line, '#' starts a comment.
//
//   wait 500            advance the game clock by 500 ms (also "wait 2s")
//   tap PLACE           press and release; PLACE is a clip path or @x,y in stage units
//   press PLACE / release PLACE / move PLACE
//   drag PLACE to PLACE [in MS]   press, move there over MS (default 300) frame by frame, release
//   key back|menu|search
//   background / foreground       send the application away and bring it back
//   network on|off
//   ad banner fill|fail / ad interstitial fill|fail|close
//   video fill|nofill|close|expire      (the scripted advert services only: not with the
//                                        runner's --simulated-ads, whose adverts answer by
//                                        themselves and are closed by tapping their closeBtn)
//   browser works|fails the system browser opens links / cannot open any (as on a desktop
//                       without one: the game is told, and says so)
//   screenshot NAME     writes NAME.png into the output folder
//   expect frame PATH N / expect label PATH L / expect text PATH "T" / expect visible PATH yes|no
//   expect flag NAME VALUE   a flag of the main object, or "level.NAME" / "level.NAME[i]" of the
//                            live level (true/false or a number)
//   expect position PATH X Y x and y in the parent's coordinates
//   expect gone PATH         no such clip on the stage (a simulated advert once closed)
//   expect locked / expect unlocked / expect opened URL / expect exited / expect sound NAME
//   log TEXT
//   restart             the game is closed (or killed) and started again over what its stores
//                       last saved, on a fresh clock and services
//   include FILE        the steps of another script file, as if written here (FILE is a path
//                       from the including file's folder); a road that several scripts share is
//                       written once
//
// A clip path names clips by instance name from the main timeline ("StartGameMc/MainGameMc1"),
// or from the live level's root clip when it starts with "level/" ("level/Clip1/m7"); "level" is
// that root clip and "main" the main timeline. A path that starts with "stage/" names clips
// from the stage's root, which holds the main timeline and, above it, the simulated adverts
// ("stage/simulatedBanner", "stage/simulatedInterstitial/closeBtn",
// "stage/simulatedVideo/closeBtn"); "stage" is that root.
#include <optional>
#include <string>
#include <vector>

namespace vantor::play {

struct Place {
  std::string path;  // empty when a stage point is given
  double x = 0, y = 0;
};

struct Step {
  enum class Kind {
    Wait,
    Tap,
    Press,
    Release,
    Move,
    Drag,
    Key,
    Background,
    Foreground,
    Network,
    Ad,
    Video,
    Browser,
    Screenshot,
    Expect,
    Log,
    Restart
  };
  Kind kind = Kind::Log;
  int line = 0;
  std::string file;    // the file the step is written in, when it came through an include
  std::string source;  // the line as written, for messages
  long long ms = 0;
  Place place, to;
  std::vector<std::string> words;  // the remaining words (key name, ad kind, expectation...)
};

struct ParseResult {
  std::vector<Step> steps;
  std::vector<std::string> errors;  // "file:line: message"
};

// A script given as text: an include there is an error, there being no folder to read from.
ParseResult parseScript(const std::string& text, const std::string& fileName);
// A script file, with its includes read in. A file that cannot be read, or that includes itself
// through any chain, is an error naming the including line.
ParseResult parseScriptFile(const std::string& file);

}  // namespace vantor::play
