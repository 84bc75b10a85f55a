/*
 * Builds a SymbolLibrary from the stage settings and the art files they list, in one go with load,
 * or in parts with loadShell and then loadInto. Each of these works on one ArtSet, which carries
 * the files, the library and the lists of faults from step to step. In load and loadShell the
 * StageReader goes first, because its list decides what readFiles reads; the reference checks come
 * last, when the symbols are in place. A fault is noted and reading goes on where it can, and
 * resultOf hands out the library only when none were noted.
 */
#include "platform/art/art_loader.h"

#include <algorithm>
#include <set>
#include <variant>

#include "platform/art/art_json.h"
#include "platform/art/art_path.h"
#include "platform/art/art_set.h"
#include "platform/art/library_checks.h"
#include "platform/art/symbol_file.h"
#include "platform/art/symbol_templates.h"

namespace vantor::art {

namespace {

constexpr const char* kStageFile = "stage.json";

// TrueType, OpenType and font collections start with one of these; the check reads no more.
constexpr std::size_t kFontTagBytes = 12;
bool looksLikeFont(const std::string& bytes) {
  if (bytes.size() < kFontTagBytes) return false;
  const std::string_view tag(bytes.data(), 4);
  // The explicit length keeps the zero bytes: made from the bare literal, the view would end at
  // the first zero and be empty.
  return tag == std::string_view("\0\1\0\0", 4) || tag == "OTTO" || tag == "true" || tag == "ttcf";
}

// Writes settings straight into the set's library, so after a fault that library may be half
// filled; the entry in the error list is what keeps it from being handed out.
class StageReader {
 public:
  explicit StageReader(ArtSet& set) : set_(set) {}

  // The art files the stage lists, in order; nothing when the stage cannot be read.
  std::optional<std::vector<std::string>> read() {
    const std::string name = displayName(kStageFile);
    const auto text = set_.files().read(kStageFile);
    if (!text) {
      set_.errors().push_back(name + ": missing (the art folder holds no stage settings)");
      return std::nullopt;
    }
    const auto doc = parseArtJson(*text, name, set_.errors());
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
      set_.errors().push_back(name + ": must hold an object, not " + jsonKind(*doc));
      return std::nullopt;
    }
    Fields f(*doc, name, set_.errors());
    f.allowOnly({"frameRate", "width", "height", "font", "boldFont", "files", "sounds"});
    SymbolLibrary& lib = set_.library();
    // A getter that returns nothing leaves the library's default standing.
    if (auto rate = f.wholeNumber("frameRate", 1)) lib.frameRate = *rate;
    if (auto w = f.number("width")) lib.stageWidth = *w;
    if (auto h = f.number("height")) lib.stageHeight = *h;
    // Tests the values now in the library, so an absent or mistyped field is judged by the default
    // it left in place.
    if (lib.stageWidth <= 0 || lib.stageHeight <= 0) f.fault("the stage needs a width and height");
    lib.fontFile = font(f, "font", true);
    lib.boldFontFile = font(f, "boldFont", false);
    readSounds(f);
    // Reached even after faults in the fields above, so the listed art files are still read and
    // their own faults reported in the same run.
    return files(f);
  }

 private:
  std::optional<std::string> resolve(const Fields& f, std::string_view field,
                                     const std::string& ref) {
    // The stage file lies directly in the art folder, so its references resolve from the art
    // folder itself.
    const auto resolved = resolveArtPath(kStageFile, ref);
    if (const auto* fault = std::get_if<PathFault>(&resolved)) {
      f.fault(std::string(field) + ": " + fault->reason);
      return std::nullopt;
    }
    return std::get<std::string>(resolved);
  }

  // Gives the font's location, or an empty string when there is none to use. An absent font is a
  // fault only when `required`; one that is named but unusable is a fault either way.
  std::string font(const Fields& f, std::string_view field, bool required) {
    const auto ref = f.string(field);
    if (!ref) {
      // A field of the wrong type was already reported by f.string, so only true absence is
      // reported here.
      if (required && !f.has(field)) f.fault("names no \"font\" for the text fields");
      return {};
    }
    const auto path = resolve(f, field, *ref);
    if (!path) return {};
    const auto bytes = set_.files().readStart(*path, kFontTagBytes);
    if (!bytes) {
      f.fault("missing font " + displayName(*path));
      return {};
    }
    if (!looksLikeFont(*bytes)) {
      f.fault(displayName(*path) + " is not a TrueType or OpenType font");
      return {};
    }
    return set_.files().locate(*path);
  }

  void readSounds(const Fields& f) {
    const Json* sounds = f.object("sounds");
    if (!sounds) return;
    for (const auto& [name, ref] : sounds->items()) {
      if (!ref.is_string()) {
        f.fault("sound \"" + name + "\" must name a file, not " + ref.dump());
        continue;
      }
      const auto path = resolve(f, "sound \"" + name + "\"", ref.get<std::string>());
      if (!path) continue;
      // No `continue` here: a missing file only warns, and the sound is still entered below, so
      // its name stays known to the library.
      if (!set_.files().exists(*path))
        set_.warnings().push_back(displayName(kStageFile) + ": sound \"" + name +
                                  "\": missing sound file " + displayName(*path) +
                                  " (it plays silently)");
      set_.library().sounds[name] = SoundDef{name, set_.files().locate(*path)};
    }
  }

  // Gives the usable entries in the order listed. A bad entry is reported and skipped, while a
  // missing or mistyped list gives nothing, which makes the callers skip reading art altogether.
  std::optional<std::vector<std::string>> files(const Fields& f) {
    const Json* list = f.array("files");
    if (!list) {
      if (!f.has("files")) f.fault("lists no art \"files\"");
      return std::nullopt;
    }
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const auto& ref : *list) {
      if (!ref.is_string()) {
        f.fault("files: an entry must be a path, not " + ref.dump());
        continue;
      }
      const auto path = resolve(f, "files", ref.get<std::string>());
      if (!path) continue;
      // Compares normal forms, so "shell/a.json" and "shell/./a.json" count as one file. The stage
      // file counts as listed already, since it is the file being read.
      if (*path == kStageFile || !seen.insert(*path).second) {
        f.fault("files: " + displayName(*path) + " is listed twice");
        continue;
      }
      out.push_back(*path);
    }
    return out;
  }

  ArtSet& set_;
};

}  // namespace

namespace {

void readFiles(const ArtFiles& files, const std::vector<std::string>& list, ArtSet& set) {
  for (const std::string& file : list) {
    const auto text = files.read(file);
    if (!text) {
      set.errors().push_back(displayName(kStageFile) + ": missing art file " + displayName(file));
      continue;
    }
    if (const auto doc = parseArtJson(*text, displayName(file), set.errors()))
      readSymbolFile(*doc, file, set);
  }
  // Runs once for the whole list, after the loop, even when some files were missing or damaged.
  readExtendingSymbols(set);
}

// Empties the set, so it must be the last use of it. The test looks at result.errors because the
// set's own list has just been moved out.
LoadResult resultOf(ArtSet& set) {
  LoadResult result;
  result.errors = set.takeErrors();
  result.warnings = set.takeWarnings();
  if (result.errors.empty()) result.library = set.takeLibrary();
  return result;
}

}  // namespace

// With folder "level1", "level1/a.json" has '/' at index 6 and is inside; "level10/a.json" has '0'
// there and is not. The size test keeps that index in range and means a folder does not lie inside
// itself.
bool inFolder(std::string_view path, std::string_view folder) {
  return !folder.empty() && path.size() > folder.size() && path.starts_with(folder) &&
         path[folder.size()] == '/';
}

LoadResult ArtLoader::loadShell(const std::vector<std::string>& levelFolders,
                                std::vector<std::string>& levelFiles,
                                std::vector<ArtSet::Extension>& waiting) const {
  ArtSet set(files_);
  // Must be set before readFiles, whose last step handles the extending symbols.
  set.letExtensionsWait(true);
  if (const auto files = StageReader(set).read()) {
    std::vector<std::string> shell;
    for (const std::string& file : *files) {
      const bool level = std::any_of(levelFolders.begin(), levelFolders.end(),
                                     [&](const std::string& f) { return inFolder(file, f); });
      (level ? levelFiles : shell).push_back(file);
    }
    readFiles(files_, shell, set);
    checkPartReferences(set.library(), nullptr, set.errors());
  }
  // Replaces whatever the caller held, also when the stage could not be read; `levelFiles` is only
  // appended to.
  waiting = set.takeStillWaiting();
  return resultOf(set);
}

// Works directly on the caller's library and uses up `waiting`, so a caller that may need to retry
// passes a copy, as ArtParts::loadLevel does.
std::vector<std::string> ArtLoader::loadInto(SymbolLibrary& library,
                                             const std::vector<std::string>& files,
                                             std::vector<ArtSet::Extension>& waiting,
                                             std::vector<std::string>& warnings) const {
  ArtSet set(files_, library);
  std::set<std::string, std::less<>> waitingIds;
  for (ArtSet::Extension& e : waiting) {
    // The id is copied before the move below empties the extension.
    waitingIds.insert(e.id);
    set.deferExtension(std::move(e));
  }
  waiting.clear();
  // Only the symbols that were waiting before may go on waiting; for a new one from these files
  // mayWait answers false.
  set.letExtensionsWait(false, std::move(waitingIds));
  readFiles(files_, files, set);
  waiting = set.takeStillWaiting();
  // Passes the ids read in this call, replaced symbols included, and is skipped once reading has
  // already failed.
  if (set.errors().empty()) checkPartReferences(library, &set.readSymbols(), set.errors());
  // The undo erases only ids that were new to the library. Symbols replaced in place stay, because
  // clips may still point at them.
  std::vector<std::string> errors = set.takeErrors();
  if (!errors.empty())
    for (const std::string& id : set.addedSymbols()) library.symbols.erase(id);
  for (std::string& w : set.takeWarnings()) warnings.push_back(std::move(w));
  return errors;
}

// Never calls letExtensionsWait, so mayWait is false for every symbol: a whole load has no later
// part to wait for.
LoadResult ArtLoader::load() const {
  ArtSet set(files_);
  if (const auto files = StageReader(set).read()) {
    readFiles(files_, *files, set);
    checkSymbolReferences(set.library(), set.errors());
  }
  return resultOf(set);
}

LoadResult loadArt(const std::filesystem::path& artDir) {
  // The loader keeps only a reference to the files, so they are a named local that outlives the
  // load.
  const DiskArtFiles files(artDir);
  return ArtLoader(files).load();
}

LoadResult loadArt(ArtFileMap files) {
  const MemoryArtFiles memory(std::move(files));
  return ArtLoader(memory).load();
}

}  // namespace vantor::art
