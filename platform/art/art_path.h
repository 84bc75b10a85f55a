#pragma once
// Paths inside the art folder. Every path an art file names is resolved against the folder of
// the file that names it and must stay inside the art folder: no absolute paths, no drive
// letters, no backslashes, no ".." that climbs out. The result is the normal form "a/b/c.svg",
// relative to the art folder, so two spellings of one file compare equal.
#include <string>
#include <string_view>
#include <variant>

namespace vantor::art {

struct PathFault {
  std::string reason;
};

// `namingFile` is the normal-form path of the file that names `ref` ("shell/main.json"); an
// empty string stands for the art folder itself.
std::variant<std::string, PathFault> resolveArtPath(std::string_view namingFile,
                                                    std::string_view ref);

// The folder part of a normal-form path ("shell/main.json" -> "shell"; "stage.json" -> "").
std::string_view artFolderOf(std::string_view normalPath);

}  // namespace vantor::art
