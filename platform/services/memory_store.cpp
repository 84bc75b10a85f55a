/*
 * Keeps stores in memory by name, with ways to make flushes fail and to imitate a restart. An open
 * store works on its own copy of the values, and a flush copies them to the shelf. The provider
 * and its stores share ownership of the shelf, so a store can still flush after the provider is
 * gone.
 */
#include "platform/services/memory_store.h"

#include "platform/core/log.h"
#include "platform/services/file_store.h"
#include "platform/services/map_store.h"
#include "platform/services/printable.h"

namespace vantor {

struct MemoryStoreProvider::Shelf {
  std::map<std::string, StoreMap> saved;
  std::map<std::string, int> flushes;
  // Weak, so an entry does not keep a store alive after its last user lets go.
  std::map<std::string, std::weak_ptr<Store>> open;
  bool flushFails = false;
};

namespace {

class ShelfPersistence final : public StorePersistence {
 public:
  ShelfPersistence(std::shared_ptr<MemoryStoreProvider::Shelf> shelf, std::string name)
      : shelf_(std::move(shelf)), name_(std::move(name)) {}

  bool write(const StoreMap& values) override {
    // A refused flush leaves the saved values and the count as they were.
    if (shelf_->flushFails) return false;
    shelf_->saved[name_] = values;
    ++shelf_->flushes[name_];
    return true;
  }
  void erase() override { shelf_->saved.erase(name_); }

 private:
  std::shared_ptr<MemoryStoreProvider::Shelf> shelf_;
  std::string name_;
};

}  // namespace

MemoryStoreProvider::MemoryStoreProvider() : shelf_(std::make_shared<Shelf>()) {}
MemoryStoreProvider::~MemoryStoreProvider() = default;

std::shared_ptr<Store> MemoryStoreProvider::open(const std::string& name) {
  if (!isValidStoreName(name)) {
    log::warn("refused to open a store named \"" + printable(name) + "\": not a plain word");
    return nullptr;
  }
  if (auto live = shelf_->open[name].lock()) return live;
  const auto saved = shelf_->saved.find(name);
  auto store =
      std::make_shared<MapStore>(name, saved == shelf_->saved.end() ? StoreMap{} : saved->second,
                                 std::make_unique<ShelfPersistence>(shelf_, name));
  shelf_->open[name] = store;
  return store;
}

std::optional<StoreMap> MemoryStoreProvider::saved(const std::string& name) const {
  const auto it = shelf_->saved.find(name);
  if (it == shelf_->saved.end()) return std::nullopt;
  return it->second;
}

int MemoryStoreProvider::flushCount(const std::string& name) const {
  const auto it = shelf_->flushes.find(name);
  return it == shelf_->flushes.end() ? 0 : it->second;
}

// A store already open keeps its values, and its next successful flush overwrites these.
void MemoryStoreProvider::preload(const std::string& name, StoreMap values) {
  shelf_->saved[name] = std::move(values);
}

void MemoryStoreProvider::setFlushFails(bool fails) {
  shelf_->flushFails = fails;
}

// Makes the next open start from the shelf: with 5 flushed and 7 set later, it finds 5.
void MemoryStoreProvider::restart() {
  shelf_->open.clear();
}

}  // namespace vantor
