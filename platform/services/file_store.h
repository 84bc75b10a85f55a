#pragma once
// Stores kept as files, one JSON file per store ("<name>.json") in one folder.
//
// A flush writes a uniquely named temporary file next to the store file, forces it to disk,
// renames it over the old file and forces the folder, so a crash leaves either the old store or
// the new one. A file that cannot be read back is moved aside as "<name>.json.damaged-<n>", a
// warning names both files, and the store opens empty; if it cannot be moved aside, the store
// opens empty and refuses to flush, so the damaged file is never overwritten.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/services/store.h"

namespace vantor {

class FileStoreProvider final : public StoreProvider {
 public:
  // Creates the folder if it does not exist.
  explicit FileStoreProvider(std::filesystem::path folder);
  ~FileStoreProvider() override;
  FileStoreProvider(const FileStoreProvider&) = delete;
  FileStoreProvider& operator=(const FileStoreProvider&) = delete;

  // While a store of that name is open, every open of the name returns that same store.
  std::shared_ptr<Store> open(const std::string& name) override;

  const std::filesystem::path& folder() const;
  std::filesystem::path fileOf(const std::string& name) const;

  // For tests of crash safety: runs after the temporary file is on disk and before the rename;
  // returning false abandons the flush there, as if the game had been killed at that moment.
  using BeforeRename = std::function<bool(const std::filesystem::path& temporary)>;
  void setBeforeRename(BeforeRename hook);

  struct Folder;  // shared with the open stores, which may outlive the provider

 private:
  std::shared_ptr<Folder> folder_;
  std::map<std::string, std::weak_ptr<Store>> open_;
};

// A plain word: letters, digits, '_' and '-', at most 64 characters. No other name can reach a
// file outside the store folder.
bool isValidStoreName(const std::string& name);

}  // namespace vantor
