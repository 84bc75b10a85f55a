/*
 * Turns a reference found in one art file into a normal path inside the art folder, or a PathFault
 * saying why not. Refused forms are tested first; then the naming file's folder and the reference
 * are split into one list of parts, which is joined again with single slashes. It works on text
 * alone and does not look at the disk.
 */
#include "platform/art/art_path.h"

#include <vector>

namespace vantor::art {

namespace {

bool hasControlCharacter(std::string_view s) {
  // Unsigned, so that bytes of UTF-8 letters, 0x80 and up, are not taken as negative and thus
  // below 0x20.
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

bool looksAbsolute(std::string_view s) {
  if (s.starts_with('/')) return true;
  // "C:..." is a drive on some systems; art paths never need a colon there.
  return s.size() >= 2 && s[1] == ':';
}

}  // namespace

std::string_view artFolderOf(std::string_view normalPath) {
  const auto slash = normalPath.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : normalPath.substr(0, slash);
}

std::variant<std::string, PathFault> resolveArtPath(std::string_view namingFile,
                                                    std::string_view ref) {
  if (ref.empty()) return PathFault{"empty path"};
  if (hasControlCharacter(ref)) return PathFault{"control character in path"};
  if (ref.find('\\') != std::string_view::npos)
    return PathFault{"backslash in path \"" + std::string(ref) + "\" (use '/')"};
  if (looksAbsolute(ref))
    return PathFault{"absolute path \"" + std::string(ref) + "\" (paths are relative to the file)"};

  std::vector<std::string_view> parts;
  // From "shell/main.json", "../pics/./a.svg" starts with [shell]; ".." removes it, "." is
  // dropped, and the result is "pics/a.svg".
  auto push = [&](std::string_view path) -> bool {
    std::size_t start = 0;
    while (start <= path.size()) {
      const auto end = std::min(path.find('/', start), path.size());
      const std::string_view part = path.substr(start, end - start);
      if (part == "..") {
        // Fails at the first step above the art folder, even if later parts would lead back in.
        if (parts.empty()) return false;
        parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.push_back(part);
      }
      start = end + 1;
    }
    return true;
  };
  push(artFolderOf(namingFile));
  if (!push(ref)) return PathFault{"path \"" + std::string(ref) + "\" leads out of the art folder"};
  // Reached by ".." from "shell/main.json", which ends at the art folder itself.
  if (parts.empty()) return PathFault{"path \"" + std::string(ref) + "\" names no file"};

  std::string out;
  for (auto p : parts) {
    if (!out.empty()) out += '/';
    out += p;
  }
  return out;
}

}  // namespace vantor::art
