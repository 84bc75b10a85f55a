/*
 * Plays a parsed script step by step in one session at a time, adding up the counts across
 * restarts and stopping at the first step that fails.
 */
#include "tools/play/play_runner.h"

#include "tools/play/play_session.h"

namespace vantor::play {

RunSummary runScript(const SymbolLibrary& library, const std::vector<Step>& steps,
                     const std::string& fileName, const RunOptions& options, std::ostream& out) {
  RunSummary summary;
  auto session = std::make_unique<Session>(library, options, out);
  // Counts of the sessions a restart closed.
  int checks = 0, screenshots = 0;
  long long gameTime = 0;
  auto finish = [&](bool ok) {
    summary.checks = checks + session->checks();
    summary.screenshots = screenshots + session->screenshots();
    summary.gameTimeMs = gameTime + session->now();
    summary.ok = ok;
    return summary;
  };
  for (const Step& s : steps) {
    if (s.kind == Step::Kind::Restart) {
      // Taken before the new session replaces the old one, whose counts and clock would otherwise
      // be lost from the summary.
      checks += session->checks();
      screenshots += session->screenshots();
      gameTime += session->now();
      session = restarted(*session, library, options, out);
      ++summary.steps;
      continue;
    }
    std::string why;
    if (!session->run(s, why)) {
      // A step without a file of its own is named by the caller's fileName; included steps carry
      // theirs.
      out << (s.file.empty() ? fileName : s.file) << ":" << s.line << ": " << why << "\n    "
          << s.source << "\n";
      return finish(false);
    }
    ++summary.steps;
  }
  return finish(true);
}

}  // namespace vantor::play
