/*
 * Turns a store's map into JSON text and back, inside an envelope of format name, version and
 * values. Encoding adjusts what JSON cannot hold instead of failing. Decoding is strict: it checks
 * from the envelope inwards, and the first thing wrong returns an error with its reason instead of
 * a partly filled map.
 */
#include "platform/services/store_codec.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace vantor {

namespace {

using nlohmann::json;

// Written into every document and compared on reading, so changing the name or the version makes
// decodeStore() refuse stores saved before.
constexpr const char* kFormat = "vantor-store";
constexpr int kVersion = 1;
// Deeper than any table of the game; a hostile file cannot exhaust the stack while it is read.
constexpr int kMaxDepth = 32;

json toJson(const StoreValue& value) {
  return std::visit(
      [](const auto& v) -> json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, double>) {
          // JSON has no NaN or infinity; nothing in the game stores them.
          return std::isfinite(v) ? json(v) : json(0.0);
        } else if constexpr (std::is_same_v<T, StoreList>) {
          // Made an array explicitly: a default json value is null, so an empty list would be
          // written as null, which fromJson() refuses.
          json list = json::array();
          for (const auto& item : v) list.push_back(toJson(item));
          return list;
        } else {
          return json(v);
        }
      },
      value.v);
}

// Returns nothing and fills `fault` on failure. A key's own value is at depth 1 and each list adds
// one, so a number inside 31 lists is read and one inside 32 is refused.
std::optional<StoreValue> fromJson(const json& j, int depth, std::string& fault) {
  if (depth > kMaxDepth) {
    fault = "lists nested deeper than " + std::to_string(kMaxDepth);
    return std::nullopt;
  }
  if (j.is_boolean()) return StoreValue(j.get<bool>());
  // Whole numbers become doubles too, the one number type a store has.
  if (j.is_number()) return StoreValue(j.get<double>());
  if (j.is_string()) return StoreValue(j.get<std::string>());
  if (j.is_array()) {
    StoreList list;
    list.reserve(j.size());
    for (const auto& item : j) {
      auto value = fromJson(item, depth + 1, fault);
      // One bad item fails the whole list; the inner call has already set the fault.
      if (!value) return std::nullopt;
      list.push_back(std::move(*value));
    }
    return StoreValue(std::move(list));
  }
  // Null and objects end up here.
  fault = std::string("a value of type ") + j.type_name() + ", which a store never holds";
  return std::nullopt;
}

}  // namespace

std::string encodeStore(const StoreMap& values) {
  // Starts as an object so that an empty store is written as {}, which decodeStore() requires.
  json object = json::object();
  for (const auto& [key, value] : values) object[key] = toJson(value);
  const json document = {{"format", kFormat}, {"version", kVersion}, {"values", object}};
  // A text that is not valid UTF-8 is written with replacement characters rather than failing
  // the whole save.
  return document.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::variant<StoreMap, StoreDecodeError> decodeStore(const std::string& text) {
  // With exceptions off, bad text gives a discarded value, tested next.
  json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) return StoreDecodeError{"not valid JSON (damaged or cut short)"};
  if (!document.is_object()) return StoreDecodeError{"not a JSON object"};
  const auto format = document.find("format");
  if (format == document.end() || *format != kFormat)
    return StoreDecodeError{"not a Vantor store (no \"format\": \"vantor-store\")"};
  const auto version = document.find("version");
  // Only an integer counts: 1.0 is refused here, while 2 passes and is refused below with both
  // versions named.
  if (version == document.end() || !version->is_number_integer())
    return StoreDecodeError{"no format version"};
  if (*version != kVersion)
    return StoreDecodeError{"format version " + version->dump() + ", this game reads version " +
                            std::to_string(kVersion)};
  const auto values = document.find("values");
  if (values == document.end() || !values->is_object())
    return StoreDecodeError{"no \"values\" object"};

  StoreMap map;
  for (const auto& [key, item] : values->items()) {
    std::string fault;
    auto value = fromJson(item, 1, fault);
    // A single unreadable value refuses the whole store, and the message names its key.
    if (!value) return StoreDecodeError{"key \"" + key + "\" holds " + fault};
    map.emplace(key, std::move(*value));
  }
  return map;
}

}  // namespace vantor
