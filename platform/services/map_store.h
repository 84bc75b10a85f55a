#pragma once
// The one store implementation: a map of values in memory, written out and erased through a
// persistence that says where (a file, or a copy in memory).
#include <memory>
#include <string>

#include "platform/services/store.h"

namespace vantor {

class StorePersistence {
 public:
  virtual ~StorePersistence() = default;
  virtual bool write(const StoreMap& values) = 0;
  virtual void erase() = 0;
};

class MapStore final : public Store {
 public:
  MapStore(std::string name, StoreMap values, std::unique_ptr<StorePersistence> persistence);

  const std::string& name() const override { return name_; }
  std::size_t size() const override { return values_.size(); }
  bool has(const std::string& key) const override { return values_.count(key) != 0; }
  const StoreValue& get(const std::string& key) const override;
  void set(const std::string& key, StoreValue value) override;
  bool flush() override { return persistence_->write(values_); }
  void clear() override;

 private:
  std::string name_;
  StoreMap values_;
  std::unique_ptr<StorePersistence> persistence_;
};

}  // namespace vantor
