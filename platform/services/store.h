#pragma once
// Named persistent stores: a map of named values (numbers, booleans, texts, nested lists) per
// store, one file per store in the per-user data folder. A flush is atomic (temporary file,
// sync, rename), so a crash leaves the old or the new store, never a torn one. A file that
// cannot be read back is moved aside under a name that says so, and the store opens empty.
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vantor {

struct StoreValue;
using StoreList = std::vector<StoreValue>;
struct StoreValue {
  std::variant<double, bool, std::string, StoreList> v;

  StoreValue() : v(std::string{}) {}
  StoreValue(double d) : v(d) {}
  StoreValue(int i) : v(static_cast<double>(i)) {}
  StoreValue(bool b) : v(b) {}
  StoreValue(std::string s) : v(std::move(s)) {}
  StoreValue(const char* s) : v(std::string(s)) {}
  StoreValue(StoreList l) : v(std::move(l)) {}

  bool isNumber() const { return std::holds_alternative<double>(v); }
  bool isBool() const { return std::holds_alternative<bool>(v); }
  bool isText() const { return std::holds_alternative<std::string>(v); }
  bool isList() const { return std::holds_alternative<StoreList>(v); }
  double number() const { return isNumber() ? std::get<double>(v) : 0; }
  bool boolean() const { return isBool() && std::get<bool>(v); }
  const std::string& text() const;
  const StoreList& list() const;
  bool operator==(const StoreValue& o) const { return v == o.v; }
};

// A store's values by key.
using StoreMap = std::map<std::string, StoreValue>;

class Store {
 public:
  virtual ~Store() = default;
  virtual const std::string& name() const = 0;
  // 0 when the store holds nothing.
  virtual std::size_t size() const = 0;
  virtual bool has(const std::string& key) const = 0;
  // The value of a key; an empty text when the key is absent.
  virtual const StoreValue& get(const std::string& key) const = 0;
  virtual void set(const std::string& key, StoreValue value) = 0;
  // Writes the map out; false when it could not (the caller may ignore it).
  virtual bool flush() = 0;
  // Removes every value and the stored copy.
  virtual void clear() = 0;
};

class StoreProvider {
 public:
  virtual ~StoreProvider() = default;
  // Opens (or creates) the store of that name. A name that is not a plain word (letters, digits,
  // '_' and '-') is refused: null is returned and a warning names it.
  virtual std::shared_ptr<Store> open(const std::string& name) = 0;
};

}  // namespace vantor
