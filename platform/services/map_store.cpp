/*
 * Answers lookups from a map in memory and hands out shared empty values where a key is absent or
 * a value has another type, so that readers can be given plain references.
 */
#include "platform/services/map_store.h"

namespace vantor {

namespace {
const StoreValue& absentValue() {
  static const StoreValue empty;
  return empty;
}
}  // namespace

const std::string& StoreValue::text() const {
  static const std::string empty;
  return isText() ? std::get<std::string>(v) : empty;
}

const StoreList& StoreValue::list() const {
  static const StoreList empty;
  return isList() ? std::get<StoreList>(v) : empty;
}

MapStore::MapStore(std::string name, StoreMap values, std::unique_ptr<StorePersistence> persistence)
    : name_(std::move(name)), values_(std::move(values)), persistence_(std::move(persistence)) {}

const StoreValue& MapStore::get(const std::string& key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? absentValue() : it->second;
}

void MapStore::set(const std::string& key, StoreValue value) {
  values_.insert_or_assign(key, std::move(value));
}

// Asks the persistence to erase at once, whereas a value that is set waits for a flush.
void MapStore::clear() {
  values_.clear();
  persistence_->erase();
}

}  // namespace vantor
