#pragma once
// Stores kept in memory, for tests and the scripted-play runner. A flush copies the store into
// the provider's saved copies, as a file store would write its file; restart() forgets the open
// stores so the next open starts from what was saved, as after the game was killed.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/store.h"

namespace vantor {

class MemoryStoreProvider final : public StoreProvider {
 public:
  MemoryStoreProvider();
  ~MemoryStoreProvider() override;
  MemoryStoreProvider(const MemoryStoreProvider&) = delete;
  MemoryStoreProvider& operator=(const MemoryStoreProvider&) = delete;

  // While a store of that name is open, every open of the name returns that same store.
  std::shared_ptr<Store> open(const std::string& name) override;

  // What the last flush of that store wrote; nothing when it was never flushed or was cleared.
  std::optional<StoreMap> saved(const std::string& name) const;
  int flushCount(const std::string& name) const;
  // Puts a saved copy in place, as if an earlier run had flushed it.
  void preload(const std::string& name, StoreMap values);
  // Makes every later flush fail (returning false), as a full disk would.
  void setFlushFails(bool fails);
  // Open stores are forgotten: the next open of a name reads its saved copy.
  void restart();

  struct Shelf;  // shared with the open stores, which may outlive the provider

 private:
  std::shared_ptr<Shelf> shelf_;
};

}  // namespace vantor
