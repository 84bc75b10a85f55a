/*
 * Reads the main object's flags by a name given as text. One table pairs each name with a pointer
 * to the member, and both the listing and the lookup go through it. A row added there is therefore
 * listed and readable at once.
 */
#include "app/main_flags.h"

#include <map>
#include <string>
#include <variant>

namespace vantor {

namespace {

using Field = std::variant<bool MainClass::*, int MainClass::*>;

// Built on the first call and kept until the program ends. The map sorts by character code,
// capitals first, so BackPressed leads and onLoaderStart ends the list whatever the order of the
// rows. std::less<> allows a lookup by string_view without making a string.
const std::map<std::string, Field, std::less<>>& fields() {
  static const std::map<std::string, Field, std::less<>> all = {
      {"LEVEL_NUM", &MainClass::LEVEL_NUM},
      {"GAME_ONCE", &MainClass::GAME_ONCE},
      {"GAME_STARTED", &MainClass::GAME_STARTED},
      {"HOME_PRESSED", &MainClass::HOME_PRESSED},
      {"HINT_PRESSED", &MainClass::HINT_PRESSED},
      {"GAME_DEACTIVE", &MainClass::GAME_DEACTIVE},
      {"gameInterPause", &MainClass::gameInterPause},
      {"LevelCompletbg", &MainClass::LevelCompletbg},
      {"SCREEN_DISMISS", &MainClass::SCREEN_DISMISS},
      {"RequestFilled", &MainClass::RequestFilled},
      {"onLoaderStart", &MainClass::onLoaderStart},
      {"isBackground", &MainClass::isBackground},
      {"BackPressed", &MainClass::BackPressed},
      {"LoadOnce", &MainClass::LoadOnce},
      {"OnLoaderComplete", &MainClass::OnLoaderComplete},
      {"ExitAdShow", &MainClass::ExitAdShow},
      {"FinalAdShow", &MainClass::FinalAdShow},
      {"adIsshowed", &MainClass::adIsshowed},
      {"adStatus", &MainClass::adStatus},
      {"OnAdComplete", &MainClass::OnAdComplete},
      {"addisposed", &MainClass::addisposed},
  };
  return all;
}

}  // namespace

std::vector<std::string> mainFlagNames() {
  std::vector<std::string> names;
  for (const auto& [name, field] : fields()) names.push_back(name);
  return names;
}

// An unknown name gives nullopt, which stays apart from a flag that is off, as that reads 0.
std::optional<double> mainFlag(const MainClass& m, std::string_view name) {
  auto it = fields().find(name);
  if (it == fields().end()) return std::nullopt;
  return std::visit([&](auto member) -> double { return static_cast<double>(m.*member); },
                    it->second);
}

}  // namespace vantor
