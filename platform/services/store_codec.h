#pragma once
// The form of a store on disk: {"format": "vantor-store", "version": 1, "values": {...}} with
// numbers, booleans, texts and nested lists as their JSON counterparts. Reading checks the whole
// text before anything is returned, so a damaged file never half-loads.
#include <string>
#include <variant>

#include "platform/services/store.h"

namespace vantor {

std::string encodeStore(const StoreMap& values);

struct StoreDecodeError {
  std::string fault;  // what is wrong, for the warning
};
std::variant<StoreMap, StoreDecodeError> decodeStore(const std::string& text);

}  // namespace vantor
