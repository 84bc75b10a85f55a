/*
 * Turns script text into a list of steps and a list of errors, without playing anything. Each line
 * is cut into words, the first word picks the kind of step, and the rest is checked for that kind.
 * A bad line adds an error and reading goes on, so one pass reports the faults of the whole text.
 * Included files are read recursively, and their steps land where the include line stood. Callers
 * must look at the errors first, since the good lines of a faulty script are still returned.
 */
#include "tools/play/play_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace vantor::play {
namespace {

// Splits a line into words; a double-quoted word may hold spaces.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // A # ends the line only where a word would begin: in "tap @5,6 # door" the rest is dropped,
    // while a # inside a word or inside quotes stays part of it.
    if (i >= line.size() || line[i] == '#') break;
    std::string w;
    if (line[i] == '"') {
      ++i;
      while (i < line.size() && line[i] != '"') w += line[i++];
      ++i;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') w += line[i++];
    }
    out.push_back(w);
  }
  return out;
}

// A day of game time: a script's longest wait, and far below what would overflow in
// milliseconds (a wait is played frame by frame, so a longer one would only hang the runner).
constexpr long long kLongestWaitMs = 24LL * 60 * 60 * 1000;

// Reads a whole number with an optional ms or s: 500 and 500ms give 500, 2s gives 2000. Negative
// numbers, fractions, other units and times over a day give nothing.
std::optional<long long> duration(const std::string& w) {
  long long v = 0;
  const char* end = w.data() + w.size();
  auto [p, ec] = std::from_chars(w.data(), end, v);
  if (ec != std::errc{} || v < 0) return std::nullopt;
  const std::string unit(p, end);
  long long ms = 0;
  // Seconds are compared before they are multiplied, so the product cannot overflow: 86400s passes
  // as 86400000 ms, 86401s is refused.
  if (unit.empty() || unit == "ms")
    ms = v;
  else if (unit == "s" && v <= kLongestWaitMs / 1000)
    ms = v * 1000;
  else
    return std::nullopt;
  if (ms > kLongestWaitMs) return std::nullopt;
  return ms;
}

// A word without a leading @ is taken as a clip path and not looked up here, so a misspelt path
// still parses. @350,422 is cut at the comma into x 350 and y 422.
std::optional<Place> place(const std::string& w) {
  if (w.empty()) return std::nullopt;
  if (w[0] != '@') return Place{w, 0, 0};
  const auto comma = w.find(',');
  if (comma == std::string::npos) return std::nullopt;
  try {
    const double x = std::stod(w.substr(1, comma - 1)), y = std::stod(w.substr(comma + 1));
    // std::stod also accepts "nan" and "inf", which are no points. On text it cannot read or a
    // number out of range it throws, and the catch turns that into nothing as well.
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return Place{{}, x, y};
  } catch (...) {
    return std::nullopt;
  }
}

// What an include line turns into: the included file's steps, added to `result` (its errors too).
using IncludeReader = std::function<void(const std::string& file, ParseResult& result)>;

ParseResult parseLines(const std::string& text, const std::string& fileName,
                       const IncludeReader& include);

// `open` holds the files being read, outermost first: a file among them includes itself.
void parseFileInto(const std::filesystem::path& file, std::vector<std::filesystem::path>& open,
                   ParseResult& result) {
  // With an error code, weakly_canonical does not throw on failure. The resolved form makes two
  // spellings of one file, such as a.play and sub/../a.play, compare equal in the search below.
  std::error_code ec;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ec);
  if (std::find(open.begin(), open.end(), canonical) != open.end()) {
    result.errors.push_back(file.string() + " includes itself");
    return;
  }
  std::ifstream in(file);
  if (!in) {
    result.errors.push_back("cannot read " + file.string());
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Listed only while its own lines are read: a file may be included twice in a row, but not from
  // within itself, directly or through others, which would recurse without end.
  open.push_back(canonical);
  const std::string name = file.string();
  // A relative path in an include line starts from the directory of the file that holds the line,
  // not from the working directory.
  ParseResult own = parseLines(text.str(), name, [&](const std::string& included, ParseResult& r) {
    parseFileInto(file.parent_path() / included, open, r);
  });
  open.pop_back();
  for (Step& s : own.steps) {
    // Steps from deeper includes already carry their file's name and keep it; only this file's own
    // steps are still unnamed.
    if (s.file.empty()) s.file = name;
    result.steps.push_back(std::move(s));
  }
  for (std::string& e : own.errors) result.errors.push_back(std::move(e));
}

}  // namespace

ParseResult parseScript(const std::string& text, const std::string& fileName) {
  return parseLines(text, fileName, {});
}

ParseResult parseScriptFile(const std::string& file) {
  ParseResult result;
  std::vector<std::filesystem::path> open;
  parseFileInto(file, open, result);
  // The steps of the file itself are named by the caller's file name, as without includes.
  for (Step& s : result.steps)
    if (s.file == file) s.file.clear();
  return result;
}

namespace {

ParseResult parseLines(const std::string& text, const std::string& fileName,
                       const IncludeReader& include) {
  static const std::map<std::string, Step::Kind> kinds = {{"wait", Step::Kind::Wait},
                                                          {"tap", Step::Kind::Tap},
                                                          {"press", Step::Kind::Press},
                                                          {"release", Step::Kind::Release},
                                                          {"move", Step::Kind::Move},
                                                          {"drag", Step::Kind::Drag},
                                                          {"key", Step::Kind::Key},
                                                          {"background", Step::Kind::Background},
                                                          {"foreground", Step::Kind::Foreground},
                                                          {"network", Step::Kind::Network},
                                                          {"ad", Step::Kind::Ad},
                                                          {"video", Step::Kind::Video},
                                                          {"browser", Step::Kind::Browser},
                                                          {"screenshot", Step::Kind::Screenshot},
                                                          {"expect", Step::Kind::Expect},
                                                          {"log", Step::Kind::Log},
                                                          {"restart", Step::Kind::Restart}};
  ParseResult result;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    auto w = words(line);
    if (w.empty()) continue;
    // Only records the error; the code after each call must still reach a continue, which keeps
    // the bad line out of the steps.
    auto fail = [&](const std::string& why) {
      result.errors.push_back(fileName + ":" + std::to_string(number) + ": " + why + ": " + line);
    };
    if (w[0] == "include") {
      if (w.size() != 2) {
        fail("include needs one file");
      } else if (!include) {
        fail("include works only in a script file");
      } else {
        // Errors from this index on came from the include; with nested includes each level adds
        // its own line, innermost first.
        const std::size_t errorsBefore = result.errors.size();
        include(w[1], result);
        // A fault inside the included file is told with the line that included it.
        for (std::size_t e = errorsBefore; e < result.errors.size(); ++e)
          result.errors[e] += "\n    included from " + fileName + ":" + std::to_string(number);
      }
      continue;
    }
    auto k = kinds.find(w[0]);
    if (k == kinds.end()) {
      fail("unknown step \"" + w[0] + "\"");
      continue;
    }
    Step s;
    s.kind = k->second;
    s.line = number;
    s.source = line;
    w.erase(w.begin());
    // Within this switch, break accepts the line, while continue goes on to the next line of the
    // script and leaves the step out.
    switch (s.kind) {
      case Step::Kind::Wait: {
        auto ms = w.size() == 1 ? duration(w[0]) : std::nullopt;
        if (!ms) {
          fail("wait needs a time such as 500 or 2s, at most a day");
          continue;
        }
        s.ms = *ms;
        break;
      }
      case Step::Kind::Tap:
      case Step::Kind::Press:
      case Step::Kind::Release:
      case Step::Kind::Move: {
        auto p = w.size() == 1 ? place(w[0]) : std::nullopt;
        if (!p) {
          fail("needs one clip path or @x,y");
          continue;
        }
        s.place = *p;
        break;
      }
      case Step::Kind::Drag: {
        std::optional<Place> a, b;
        // A drag without "in" takes 300 ms; "drag A to B in 2s" has five words after the name and
        // gives 2000. A time that cannot be read empties ms, and the line is refused.
        std::optional<long long> ms = 300;
        if (w.size() >= 3 && w[1] == "to") {
          a = place(w[0]);
          b = place(w[2]);
        }
        if (w.size() == 5 && w[3] == "in") ms = duration(w[4]);
        if (!a || !b || !ms || (w.size() != 3 && w.size() != 5)) {
          fail("drag needs: drag PLACE to PLACE [in MS]");
          continue;
        }
        s.place = *a;
        s.to = *b;
        s.ms = *ms;
        break;
      }
      case Step::Kind::Key:
        if (w.size() != 1 ||
            (w[0] != "back" && w[0] != "menu" && w[0] != "search" && w[0] != "spots")) {
          fail("key needs back, menu, search or spots");
          continue;
        }
        break;
      case Step::Kind::Network:
        if (w.size() != 1 || (w[0] != "on" && w[0] != "off")) {
          fail("network needs on or off");
          continue;
        }
        break;
      case Step::Kind::Ad:
        if (w.size() != 2 || (w[0] != "banner" && w[0] != "interstitial") ||
            (w[1] != "fill" && w[1] != "fail" && w[1] != "close")) {
          fail("ad needs banner|interstitial and fill|fail|close");
          continue;
        }
        break;
      case Step::Kind::Video:
        if (w.size() != 1 ||
            (w[0] != "fill" && w[0] != "nofill" && w[0] != "close" && w[0] != "expire")) {
          fail("video needs fill, nofill, close or expire");
          continue;
        }
        break;
      case Step::Kind::Browser:
        if (w.size() != 1 || (w[0] != "works" && w[0] != "fails")) {
          fail("browser needs works or fails");
          continue;
        }
        break;
      case Step::Kind::Screenshot:
        // A slash or a leading ".." is refused, so end_screen passes and ../end_screen does not.
        if (w.size() != 1 || w[0].find('/') != std::string::npos || w[0].find("..") == 0) {
          fail("screenshot needs a plain name");
          continue;
        }
        break;
      case Step::Kind::Expect:
        // Only the presence of a word is checked here; the words go into the step unread, so an
        // unknown check is not an error at this point.
        if (w.empty()) {
          fail("expect needs what to check");
          continue;
        }
        break;
      // Background, foreground, log and restart steps take whatever words follow, unchecked.
      default:
        break;
    }
    s.words = std::move(w);
    result.steps.push_back(std::move(s));
  }
  return result;
}

}  // namespace

}  // namespace vantor::play
