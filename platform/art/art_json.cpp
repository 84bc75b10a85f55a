/*
 * Parses art JSON strictly and reads typed fields out of it, collecting faults as text instead of
 * throwing at the first. parseArtJson runs the parser with a DuplicateKeyFinder listening and
 * yields a document when the syntax is good and no object repeats a key. Fields then wraps one
 * object: its readers return nothing for a missing field without complaint, and for a wrong one
 * they also add a fault, prefixed with where the object stands. Whether a field is required is
 * left to the caller.
 */
#include "platform/art/art_json.h"

#include <cmath>
#include <set>

namespace vantor::art {

namespace {

// Keeps the keys met in each open object while the parser runs, to find duplicates.
class DuplicateKeyFinder {
 public:
  // Called by the parser at each event. open_ mirrors the nesting, one entry per open object or
  // list, so its last entry is the object a key belongs to. Returning true keeps the value in the
  // document.
  bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        open_.push_back({true, {}, {}});
        break;
      case Json::parse_event_t::array_start:
        open_.push_back({false, {}, {}});
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!open_.empty()) open_.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!open_.empty() && parsed.is_string()) {
          Open& top = open_.back();
          top.current = parsed.get<std::string>();
          // `current` keeps its key while the value is parsed, which is how describe() can name
          // the path to a nested object.
          if (!top.keys.insert(top.current).second) duplicates_.push_back(describe(top.current));
        }
        break;
      case Json::parse_event_t::value:
        break;
    }
    return true;
  }
  std::vector<std::string> take() { return std::move(duplicates_); }

 private:
  // Lists get an entry too, so that each end event pops its own start; their `keys` and `current`
  // stay empty.
  struct Open {
    bool isObject;
    std::set<std::string> keys;
    std::string current;
  };
  // Words the fault by depth. In {"symbols": {"m1": {"labels": {"a1": 1, "a1": 2}}}} the second
  // "a1" finds four entries whose current keys are symbols, m1, labels and a1, which gives: symbol
  // "m1": duplicate label "a1".
  std::string describe(const std::string& key) const {
    // open_[0] is the document, open_[1] the "symbols" object when the key names a symbol.
    const bool inSymbols = open_.size() >= 2 && open_[0].isObject && open_[0].current == "symbols";
    if (inSymbols && open_.size() == 2) return "duplicate symbol id \"" + key + "\"";
    if (inSymbols && open_.size() == 4 && open_[2].isObject && open_[2].current == "labels")
      return "symbol \"" + open_[1].current + "\": duplicate label \"" + key + "\"";
    std::string where;
    // Stops before the last entry, whose current key is the duplicate itself. Lists are passed
    // over, so the path has no positions in it, as in "frames > size".
    for (std::size_t i = 0; i + 1 < open_.size(); ++i)
      if (open_[i].isObject) where += (where.empty() ? "" : " > ") + open_[i].current;
    return "duplicate key \"" + key + "\"" + (where.empty() ? "" : " in " + where);
  }
  std::vector<Open> open_;
  std::vector<std::string> duplicates_;
};

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest names the line.
std::string withoutExceptionTag(std::string message) {
  if (message.starts_with('[')) {
    const auto close = message.find("] ");
    if (close != std::string::npos) message.erase(0, close + 2);
  }
  return message;
}

}  // namespace

std::optional<Json> parseArtJson(const std::string& text, const std::string& file,
                                 std::vector<std::string>& errors) {
  DuplicateKeyFinder finder;
  Json doc;
  try {
    // The parser takes its callback by value, so the lambda refers to the finder; passing the
    // finder itself would fill a copy and lose the duplicates. The two flags turn on exceptions
    // and let comments in the JSON be skipped.
    doc = Json::parse(
        text, [&finder](int d, Json::parse_event_t e, Json& p) { return finder(d, e, p); }, true,
        true);
  } catch (const Json::exception& e) {
    errors.push_back(file + ": bad JSON: " + withoutExceptionTag(e.what()));
    return std::nullopt;
  }
  const auto duplicates = finder.take();
  for (const auto& d : duplicates) errors.push_back(file + ": " + d);
  // A parsed object holds one value per key, so a repeated key has already lost data. The document
  // is refused, but after all its duplicates are reported.
  if (!duplicates.empty()) return std::nullopt;
  return doc;
}

std::string jsonKind(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "an object";
    default:
      return "an unknown value";
  }
}

Fields::Fields(const Json& object, std::string where, std::vector<std::string>& errors)
    : object_(object), where_(std::move(where)), errors_(errors) {}

void Fields::fault(std::string_view detail) const {
  errors_.push_back(where_ + ": " + std::string(detail));
}

void Fields::allowOnly(std::initializer_list<std::string_view> names) const {
  for (const auto& [key, value] : object_.items()) {
    bool known = false;
    for (auto n : names) known = known || key == n;
    if (!known) fault("unknown field \"" + key + "\"");
  }
}

bool Fields::has(std::string_view key) const {
  return raw(key) != nullptr;
}

// A field set to null is still present: the pointer is not null, has() says true, and the typed
// readers report the wrong type. The pointer leads into the wrapped JSON and is good only while
// that lives unchanged.
const Json* Fields::raw(std::string_view key) const {
  auto it = object_.find(key);
  return it == object_.end() ? nullptr : &*it;
}

void Fields::wrongType(std::string_view key, std::string_view wanted, const Json& value) const {
  fault("field \"" + std::string(key) + "\" must be " + std::string(wanted) + ", not " +
        jsonKind(value));
}

std::optional<double> Fields::number(std::string_view key) const {
  const Json* v = raw(key);
  if (!v) return std::nullopt;
  if (!v->is_number()) {
    wrongType(key, "a number", *v);
    return std::nullopt;
  }
  const double d = v->get<double>();
  // Infinity and NaN are refused here, so callers can calculate with the result without testing
  // it.
  if (!std::isfinite(d)) {
    wrongType(key, "a finite number", *v);
    return std::nullopt;
  }
  return d;
}

std::optional<int> Fields::wholeNumber(std::string_view key, int atLeast) const {
  const Json* v = raw(key);
  if (!v) return std::nullopt;
  const bool whole = v->is_number_integer() || v->is_number_unsigned();
  // Goes by how the number is written: 3.0 is parsed as a float and refused, 3 is accepted. Both
  // ends are included, so with atLeast 1 the range is 1 to 1000000; the upper end also keeps the
  // conversion to int from overflowing.
  if (!whole || v->get<double>() < atLeast || v->get<double>() > 1e6) {
    fault("field \"" + std::string(key) + "\" must be a whole number from " +
          std::to_string(atLeast) + ", not " + v->dump());
    return std::nullopt;
  }
  return v->get<int>();
}

std::optional<bool> Fields::boolean(std::string_view key) const {
  const Json* v = raw(key);
  if (!v) return std::nullopt;
  if (!v->is_boolean()) {
    wrongType(key, "true or false", *v);
    return std::nullopt;
  }
  return v->get<bool>();
}

std::optional<std::string> Fields::string(std::string_view key) const {
  const Json* v = raw(key);
  if (!v) return std::nullopt;
  if (!v->is_string()) {
    wrongType(key, "a string", *v);
    return std::nullopt;
  }
  return v->get<std::string>();
}

const Json* Fields::array(std::string_view key) const {
  const Json* v = raw(key);
  if (!v) return nullptr;
  if (!v->is_array()) {
    wrongType(key, "a list", *v);
    return nullptr;
  }
  return v;
}

const Json* Fields::object(std::string_view key) const {
  const Json* v = raw(key);
  if (!v) return nullptr;
  if (!v->is_object()) {
    wrongType(key, "an object", *v);
    return nullptr;
  }
  return v;
}

// All or nothing: one bad element or a wrong length gives a single fault that quotes the whole
// value.
std::optional<std::vector<double>> Fields::numbers(std::string_view key, std::size_t count) const {
  const Json* v = raw(key);
  if (!v) return std::nullopt;
  bool ok = v->is_array() && v->size() == count;
  // `ok` already holds the length test, so no index passes the end, and is_number comes first
  // because get<double> throws on a string.
  for (std::size_t i = 0; ok && i < count; ++i)
    ok = (*v)[i].is_number() && std::isfinite((*v)[i].get<double>());
  if (!ok) {
    fault("field \"" + std::string(key) + "\" must be a list of " + std::to_string(count) +
          " numbers, not " + v->dump());
    return std::nullopt;
  }
  std::vector<double> out;
  for (const auto& n : *v) out.push_back(n.get<double>());
  return out;
}

}  // namespace vantor::art
