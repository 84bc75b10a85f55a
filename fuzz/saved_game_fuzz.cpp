// A saved store read from the device, whatever its bytes: decoded, and if it decodes, read as
// the saved game of each level. Neither may crash, hang or touch memory it should not; a store
// that is read must hold only what the level's data allows.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "engine/saved_game.h"
#include "levels/level1/level1_data.h"
#include "levels/level2/level2_data.h"
#include "levels/level3/level3_data.h"
#include "platform/services/map_store.h"
#include "platform/services/store_codec.h"

namespace {

// Reading never writes.
class NoWrites final : public vantor::StorePersistence {
 public:
  bool write(const vantor::StoreMap&) override { __builtin_trap(); }
  void erase() override { __builtin_trap(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vantor::LevelData levels[] = {
      vantor::level1::level1Data(), vantor::level2::level2Data(), vantor::level3::level3Data()};
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto decoded = vantor::decodeStore(text);
  auto* values = std::get_if<vantor::StoreMap>(&decoded);
  if (!values) return 0;
  // What decodes encodes again to a text that decodes to the same values.
  auto again = vantor::decodeStore(vantor::encodeStore(*values));
  auto* same = std::get_if<vantor::StoreMap>(&again);
  if (!same || !(*same == *values)) __builtin_trap();
  const vantor::MapStore store("Vantor01", *values, std::make_unique<NoWrites>());
  for (const vantor::LevelData& level : levels) {
    auto read = vantor::readSavedGame(store, level);
    if (auto* game = std::get_if<vantor::SavedGame>(&read)) {
      if (game->OBJECTTAKE_ARR.count() != level.itemCount) __builtin_trap();
      for (int item : game->GME_ARRAY)
        if (!game->OBJECTTAKE_ARR.has(item)) __builtin_trap();
    }
  }
  return 0;
}
