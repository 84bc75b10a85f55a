#include "tools/play/monkey.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "tools/play/play_session.h"

namespace vantor::play {
namespace {

constexpr int kShrinkReplays = 150;

// splitmix64: the same numbers from a seed on every machine and compiler, which the standard
// distributions do not promise.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // 0 to n - 1 (n > 0).
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// What a run that dies in the game prints: the seed it played (set before each run).
std::atomic<std::uint64_t> crashSeed{0};

void onCrash(int signal) {
  char line[96];
  const int n = std::snprintf(line, sizeof line,
                              "\nmonkey: run with seed %lld died (signal %d); replay it with "
                              "--monkey --seed %lld --runs 1\n",
                              static_cast<long long>(crashSeed.load()), signal,
                              static_cast<long long>(crashSeed.load()));
  if (n > 0) {
    const auto written = ::write(2, line, static_cast<std::size_t>(n));
    (void)written;
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

struct Target {
  Point at;
  std::string path;  // from the stage's root, for the reader of a script
};

std::string pathOf(const Clip& c) {
  std::string path;
  for (const Clip* p = &c; p && p->parent(); p = p->parent())
    path = "/" + (p->name().empty() ? std::string("?") : p->name()) + path;
  return "stage" + path;
}

bool answersInput(const Clip& c) {
  return c.hasAnyListener(MouseEventType::Tap) || c.hasAnyListener(MouseEventType::Press) ||
         c.hasAnyListener(MouseEventType::Release);
}

// The clips that would take a tap now: shown, with a handler, and reached by a tap at a point
// of theirs (the centre, else one more point inside), not covered by something else.
void collectTargets(Clip& c, Stage& stage, Random& random, std::vector<Target>& out) {
  if (!c.visible()) return;
  if (answersInput(c)) {
    const Rect r = c.stageBounds();
    if (!r.empty()) {
      auto reaches = [&](Point p) {
        for (Clip* t = stage.inputTarget(p); t; t = t->parent())
          if (t == &c) return true;
        return false;
      };
      auto clamp = [&](Point p) {
        return Point{std::clamp(p.x, 0.0, stage.width() - 1),
                     std::clamp(p.y, 0.0, stage.height() - 1)};
      };
      Point p = clamp({r.x + r.w / 2, r.y + r.h / 2});
      bool found = reaches(p);
      if (!found) {
        p = clamp({r.x + r.w * (random.below(100) + 0.5) / 100,
                   r.y + r.h * (random.below(100) + 0.5) / 100});
        found = reaches(p);
      }
      if (found) out.push_back({{std::round(p.x), std::round(p.y)}, pathOf(c)});
    }
  }
  for (int i = 0; i < c.numChildren(); ++i) collectTargets(*c.childAt(i), stage, random, out);
}

std::string at(Point p) {
  std::ostringstream s;
  s << '@' << p.x << ',' << p.y;
  return s.str();
}

// The events of one run, chosen from what the game shows after each.
class EventSource {
 public:
  explicit EventSource(Random& random) : random_(random) {}

  // A fresh game: in the foreground, connected.
  void restarted() {
    background_ = false;
    online_ = true;
  }

  std::string next(Session& session) {
    if (random_.below(100) == 0) return "restart";  // the game killed and started again
    if (background_ && random_.below(10) < 7) {
      background_ = false;
      return "foreground";
    }
    Stage& stage = session.services().stage();
    std::vector<Target> targets;
    collectTargets(stage.root(), stage, random_, targets);
    const int roll = random_.below(100);
    if (roll < 45 && !targets.empty()) {
      const Target& t = targets[static_cast<std::size_t>(random_.below(int(targets.size())))];
      return "tap " + at(t.at) + "  # " + t.path;
    }
    if (roll < 55) return "tap " + at(randomPoint(stage));
    if (roll < 67) {
      std::vector<const Target*> items;
      for (const Target& t : targets)
        if (t.path.find("/CONT_MC/md") != std::string::npos) items.push_back(&t);
      if (!items.empty()) {
        const Target& from = *items[static_cast<std::size_t>(random_.below(int(items.size())))];
        const Point to =
            random_.below(2) == 0 && !targets.empty()
                ? targets[static_cast<std::size_t>(random_.below(int(targets.size())))].at
                : randomPoint(stage);
        return "drag " + at(from.at) + " to " + at(to) + " in " +
               std::to_string(100 + random_.below(701)) + "  # " + from.path;
      }
      return "wait " + std::to_string(random_.below(2001));
    }
    if (roll < 87) return "wait " + std::to_string(random_.below(2001));
    if (roll < 91) return "key back";
    if (roll < 92) {
      static constexpr const char* kOtherKeys[] = {"key menu", "key search", "key spots"};
      return kOtherKeys[random_.below(3)];
    }
    if (roll < 95) {
      if (background_) return "foreground";
      background_ = true;
      return "background";
    }
    online_ = !online_;
    return online_ ? "network on" : "network off";
  }

  bool inBackground() const { return background_; }
  void setBackground(bool b) { background_ = b; }

 private:
  Point randomPoint(const Stage& stage) {
    return {double(random_.below(int(stage.width()))), double(random_.below(int(stage.height())))};
  }

  Random& random_;
  bool background_ = false;
  bool online_ = true;
};

struct RunResult {
  bool phone = false;
  std::string start;               // where it started
  std::vector<std::string> lines;  // the steps played, as script lines
  std::optional<std::string> fault;
};

std::optional<Step> parseLine(const std::string& line) {
  auto parsed = parseScript(line, "monkey");
  if (!parsed.errors.empty() || parsed.steps.size() != 1) return std::nullopt;
  return parsed.steps.front();
}

// The fault after a step: a failed "expect" of the monkey's own, or the watch's.
std::optional<std::string> faultAfter(Session& session, const Step& step, bool ran,
                                      const std::string& why) {
  if (!ran && step.kind == Step::Kind::Expect) return why;
  return session.watch().fault();
}

RunResult playRun(const SymbolLibrary& library, const MonkeyOptions& options, std::uint64_t seed) {
  Random random(seed);
  RunResult result;
  result.phone =
      options.phoneOnly || (options.phoneEvery > 0 && random.below(options.phoneEvery) == 0);
  RunOptions run;
  run.phone = run.simulatedAds = result.phone;
  std::ostringstream quiet;
  auto game = std::make_unique<Session>(library, run, quiet);
  EventSource events(random);

  auto play = [&](const std::string& line) {
    auto step = parseLine(line);
    if (!step) {
      result.fault = "the monkey wrote a step the runner refuses: " + line;
      return false;
    }
    if (step->kind == Step::Kind::Restart) {
      game = restarted(*game, library, run, quiet);
      events.restarted();
      result.lines.push_back(line);
      return true;
    }
    std::string why;
    const bool ran = game->run(*step, why);
    if (ran || step->kind == Step::Kind::Expect) result.lines.push_back(line);
    result.fault = faultAfter(*game, *step, ran, why);
    if (result.fault) return false;
    // A game that has exited (its "No network" popup's button, the exit dialog) is started
    // again, as the player would.
    if (game->services().system.exitRequested()) {
      game = restarted(*game, library, run, quiet);
      events.restarted();
      result.lines.push_back("restart");
    }
    return true;
  };

  // The starting point: the loading screen, or part of a playthrough (its checks left out, and
  // cut short where a step cannot be played, such as an advert in the way).
  const int start = random.below(int(options.starts.size()) + 1);
  result.start = "the loading screen";
  if (start > 0) {
    const MonkeyStart& from = options.starts[static_cast<std::size_t>(start - 1)];
    const int upTo = random.below(int(from.steps.size()) + 1);
    result.start = from.name + " up to step " + std::to_string(upTo);
    for (int i = 0; i < upTo; ++i) {
      const Step& s = from.steps[static_cast<std::size_t>(i)];
      if (s.kind == Step::Kind::Expect || s.kind == Step::Kind::Screenshot ||
          s.kind == Step::Kind::Log)
        continue;
      std::string why;
      if (!game->run(s, why)) break;
      result.lines.push_back(s.source);
      if ((result.fault = game->watch().fault())) return result;
    }
  }

  const int leaveAt = random.below(std::max(1, options.events));
  for (int e = 0; e < options.events; ++e) {
    if (e == leaveAt) {
      // Leave the level now, continue it in a fresh game, come back.
      const bool wasAway = events.inBackground();
      if (!wasAway && !play("background")) return result;
      if (!play("expect resumes")) return result;
      if (!wasAway && !play("foreground")) return result;
      continue;
    }
    if (!play(events.next(*game))) return result;
  }
  return result;
}

// The fault's kind: its text less the game time and the numbers, so that a shorter play that
// meets the same fault a little earlier still counts.
std::string kindOf(const std::string& fault) {
  std::string s = fault.substr(fault.find(": ") == std::string::npos ? 0 : fault.find(": ") + 2);
  if (fault.rfind("at ", 0) != 0) s = fault;
  std::string kind;
  for (char c : s.substr(0, 40))
    if (!std::isdigit(static_cast<unsigned char>(c))) kind += c;
  return kind;
}

bool reproduces(const SymbolLibrary& library, bool phone, const std::vector<std::string>& lines,
                const std::string& kind) {
  RunOptions run;
  run.phone = run.simulatedAds = phone;
  std::ostringstream quiet;
  auto session = std::make_unique<Session>(library, run, quiet);
  for (const std::string& line : lines) {
    auto step = parseLine(line);
    if (!step) return false;
    if (step->kind == Step::Kind::Restart) {
      session = restarted(*session, library, run, quiet);
      continue;
    }
    std::string why;
    const bool ran = session->run(*step, why);
    auto fault = faultAfter(*session, *step, ran, why);
    if (fault) return kindOf(*fault) == kind;
    if (!ran) return false;  // the shorter script would stop here in the runner
  }
  return false;
}

// Leaves out what the fault does not need: chunks of lines, halving their size, as long as
// the shorter play still meets a fault of the same kind. Bounded in replays.
std::vector<std::string> shrink(const SymbolLibrary& library, bool phone,
                                std::vector<std::string> lines, const std::string& kind) {
  int replays = 0;
  for (std::size_t chunk = std::max<std::size_t>(1, lines.size() / 2); chunk >= 1;) {
    bool removed = false;
    for (std::size_t from = 0; from < lines.size() && replays < kShrinkReplays;) {
      if (from + 1 >= lines.size()) break;  // the last line meets the fault: keep it
      std::vector<std::string> shorter(lines.begin(), lines.begin() + static_cast<long>(from));
      const std::size_t to = std::min(lines.size() - 1, from + chunk);
      shorter.insert(shorter.end(), lines.begin() + static_cast<long>(to), lines.end());
      ++replays;
      if (reproduces(library, phone, shorter, kind)) {
        lines = std::move(shorter);
        removed = true;
      } else {
        from += chunk;
      }
    }
    if (replays >= kShrinkReplays) break;
    if (chunk == 1 && !removed) break;
    if (!removed) chunk /= 2;
    if (chunk == 0) chunk = 1;
  }
  return lines;
}

std::filesystem::path writeScript(const MonkeyOptions& options, std::uint64_t seed,
                                  const RunResult& run, const std::vector<std::string>& lines) {
  const auto file = options.outDir /
                    ("monkey_seed" + std::to_string(seed) + (run.phone ? "_simads" : "") + ".play");
  std::ofstream out(file);
  out << "# A play of the monkey (seed " << seed << ", " << (run.phone ? "phone" : "desktop")
      << ", from " << run.start << "), shortened to what meets its fault:\n# " << *run.fault
      << "\n";
  if (run.phone) out << "# Run it with vantor-play --simulated-ads.\n";
  for (const std::string& line : lines) out << line << "\n";
  out << "expect invariants\n";
  return file;
}

}  // namespace

int runMonkey(const SymbolLibrary& library, const MonkeyOptions& options, std::ostream& out) {
  std::signal(SIGSEGV, onCrash);
  std::signal(SIGABRT, onCrash);
  std::signal(SIGFPE, onCrash);
  int failures = 0;
  for (int r = 0; r < options.runs; ++r) {
    const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(r);
    crashSeed = seed;
    RunResult run;
    try {
      run = playRun(library, options, seed);
    } catch (const std::exception& e) {
      run.fault = std::string("an exception escaped the game: ") + e.what();
    }
    if (!run.fault) continue;
    ++failures;
    const auto lines = shrink(library, run.phone, run.lines, kindOf(*run.fault));
    const auto file = writeScript(options, seed, run, lines);
    out << "monkey: seed " << seed << " (" << (run.phone ? "phone" : "desktop") << ", from "
        << run.start << ") failed after " << run.lines.size() << " steps: " << *run.fault
        << "\n  shortened to " << lines.size() << " steps: vantor-play "
        << (run.phone ? "--simulated-ads " : "") << file.string() << "\n";
  }

  out << "monkey: " << options.runs << " runs x " << options.events << " events, " << failures
      << " failures\n";
  return failures;
}

}  // namespace vantor::play
