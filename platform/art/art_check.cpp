/*
 * Runs the art checks as commands would: findings go to a stream and the result is an exit status,
 * 0 for a pass. The two checks that need the art load it afresh with loadArt and give up with 1
 * when no library comes back, after printing the load errors. The third reads its stretches from
 * the requirements alone and touches no files.
 */
#include "platform/art/art_check.h"

#include "platform/art/art_loader.h"
#include "platform/art/picture_bounds.h"
#include "platform/art/tap_targets.h"

namespace vantor::art {

namespace {

// Faults of the art that loads: pictures far beyond the stage, fonts that do not draw.
std::vector<std::string> artFaults(const SymbolLibrary& library, const FontCheck& fontCheck) {
  std::vector<std::string> faults = pictureBoundsFaults(library);
  // An empty FontCheck, the default argument, tests false here, so the fonts go unchecked instead
  // of the call throwing.
  if (fontCheck)
    for (const std::string& font : {library.fontFile, library.boldFontFile})
      if (!font.empty())
        if (auto fault = fontCheck(font)) faults.push_back("font " + font + ": " + *fault);
  return faults;
}

}  // namespace

int runArtCheck(const std::filesystem::path& artDir, const Requirements& requirements,
                std::ostream& out, const FontCheck& fontCheck) {
  const LoadResult loaded = loadArt(artDir);
  for (const auto& w : loaded.warnings) out << "warning: " << w << '\n';
  for (const auto& e : loaded.errors) out << "error: " << e << '\n';
  if (!loaded.library) {
    out << artDir.generic_string() << ": the art is refused (" << loaded.errors.size()
        << (loaded.errors.size() == 1 ? " fault" : " faults") << ")\n";
    return 1;
  }
  // Faults of the art and unmet requirements are both gathered before the verdict, so one run
  // lists them together.
  const auto broken = artFaults(*loaded.library, fontCheck);
  for (const auto& f : broken) out << "error: " << f << '\n';
  const auto faults = requirements.check(*loaded.library);
  for (const auto& f : faults) out << "error: " << f << '\n';
  out << artDir.generic_string() << ": " << loaded.library->symbols.size() << " symbols, "
      << loaded.library->pictures.size() << " pictures, " << requirements.count()
      << " requirements";
  // This part counts requirements alone. With none unmet but two broken pictures, the line ends ",
  // all met; 2 faults" and the result is still 1.
  if (!faults.empty())
    out << ", " << faults.size() << " unmet";
  else
    out << ", all met";
  if (!broken.empty()) out << "; " << broken.size() << (broken.size() == 1 ? " fault" : " faults");
  out << '\n';
  return faults.empty() && broken.empty() ? 0 : 1;
}

int runTapTargetCheck(const std::filesystem::path& artDir, const Requirements& requirements,
                      std::ostream& out) {
  const LoadResult loaded = loadArt(artDir);
  for (const auto& e : loaded.errors) out << "error: " << e << '\n';
  if (!loaded.library) {
    out << artDir.generic_string() << ": the art is refused, no tap target measured\n";
    return 1;
  }
  return printTapTargetReport(checkTapTargets(*loaded.library, requirements), out);
}

int printLockedStretches(const Requirements& requirements, std::ostream& out) {
  int over = 0;
  for (const Requirements::LockedStretch& s : requirements.lockedStretches()) {
    // Exactly 200 ms passes. Rewards skip the bar but stay in the "checked" total, which is the
    // size of the whole list.
    if (s.reward || s.ms <= kLongestAnswerMs) continue;
    ++over;
    out << "locked over 200 ms: " << s.what << ": " << s.ms << " ms\n";
  }
  out << "locked stretches: " << requirements.lockedStretches().size() << " checked, " << over
      << " over 200 ms\n";
  return over == 0 ? 0 : 1;
}

}  // namespace vantor::art
