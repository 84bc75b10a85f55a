#include "platform/art/art_check.h"

#include "platform/art/art_loader.h"
#include "platform/art/tap_targets.h"

namespace vantor::art {

int runArtCheck(const std::filesystem::path& artDir, const Requirements& requirements,
                std::ostream& out) {
  const LoadResult loaded = loadArt(artDir);
  for (const auto& w : loaded.warnings) out << "warning: " << w << '\n';
  for (const auto& e : loaded.errors) out << "error: " << e << '\n';
  if (!loaded.library) {
    out << artDir.generic_string() << ": the art is refused (" << loaded.errors.size()
        << (loaded.errors.size() == 1 ? " fault" : " faults") << ")\n";
    return 1;
  }
  const auto faults = requirements.check(*loaded.library);
  for (const auto& f : faults) out << "error: " << f << '\n';
  out << artDir.generic_string() << ": " << loaded.library->symbols.size() << " symbols, "
      << loaded.library->pictures.size() << " pictures, " << requirements.count()
      << " requirements";
  if (!faults.empty()) {
    out << ", " << faults.size() << " unmet" << '\n';
    return 1;
  }
  out << ", all met\n";
  return 0;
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

}  // namespace vantor::art
