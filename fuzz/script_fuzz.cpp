// A runner script, whatever its bytes: parsed into steps or refused line by line with the line
// named, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/play/play_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto parsed = vantor::play::parseScript(text, "fuzz.play");
  for (const auto& error : parsed.errors)
    if (error.rfind("fuzz.play:", 0) != 0) __builtin_trap();
  for (const auto& step : parsed.steps)
    if (step.line < 1 || step.ms < 0) __builtin_trap();
  return 0;
}
