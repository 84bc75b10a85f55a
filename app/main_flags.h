#pragma once
// The main object's shared flags by name, for the runner's "expect flag" checks.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/main_class.h"

namespace vantor {

std::optional<double> mainFlag(const MainClass& main, std::string_view name);
// Every name mainFlag knows, in a fixed order.
std::vector<std::string> mainFlagNames();

}  // namespace vantor
