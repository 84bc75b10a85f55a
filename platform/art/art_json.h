#pragma once
// Reading the art's JSON: parsing with comments allowed and duplicate keys refused (a JSON
// parser would silently keep the last of two symbols with one id), and reading an object's
// fields with their types checked, every fault named by where it lies.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::art {

using Json = nlohmann::json;

// The parsed document, or nothing after adding the faults (bad JSON with its line and column,
// duplicate keys) to `errors`, each starting with `file`.
std::optional<Json> parseArtJson(const std::string& text, const std::string& file,
                                 std::vector<std::string>& errors);

// What a JSON value is, in words for messages ("a number", "a string").
std::string jsonKind(const Json& value);

// The fields of one JSON object. Each getter returns nothing when the field is absent, and also
// when it has the wrong type, after reporting that.
class Fields {
 public:
  Fields(const Json& object, std::string where, std::vector<std::string>& errors);

  const std::string& where() const { return where_; }
  void fault(std::string_view detail) const;

  // Reports every field not in the list (a misspelt field would otherwise be ignored).
  void allowOnly(std::initializer_list<std::string_view> names) const;

  bool has(std::string_view key) const;
  const Json* raw(std::string_view key) const;
  std::optional<double> number(std::string_view key) const;
  std::optional<int> wholeNumber(std::string_view key, int atLeast) const;
  std::optional<bool> boolean(std::string_view key) const;
  std::optional<std::string> string(std::string_view key) const;
  const Json* array(std::string_view key) const;
  const Json* object(std::string_view key) const;
  // An array of exactly `count` numbers.
  std::optional<std::vector<double>> numbers(std::string_view key, std::size_t count) const;

 private:
  void wrongType(std::string_view key, std::string_view wanted, const Json& value) const;
  const Json& object_;
  std::string where_;
  std::vector<std::string>& errors_;
};

}  // namespace vantor::art
