#include "platform/services/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/map_store.h"
#include "platform/services/printable.h"
#include "platform/services/store_codec.h"

namespace vantor {

namespace fs = std::filesystem;

namespace {

// Far beyond any saved game (a few kilobytes); a larger file is not one of ours.
constexpr std::uintmax_t kMaxStoreBytes = 4 * 1024 * 1024;

std::string quoted(const fs::path& p) {
  return "\"" + p.string() + "\"";
}
std::string systemError() {
  return std::strerror(errno);
}

// Closes a POSIX file descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closing can report a failed write-back; a flush must know.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a rename in the folder durable.
void syncFolder(const fs::path& folder) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

// A name no other flush (of this or another run) uses: store, process and a running count.
fs::path temporaryNameFor(const fs::path& file) {
  static std::atomic<unsigned long> counter{0};
  return fs::path(file.string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                  std::to_string(++counter));
}

bool isTemporaryOf(const fs::path& candidate, const fs::path& file) {
  const std::string prefix = file.filename().string() + ".tmp-";
  return candidate.filename().string().rfind(prefix, 0) == 0;
}

}  // namespace

struct FileStoreProvider::Folder {
  fs::path path;
  BeforeRename beforeRename;
};

namespace {

class FilePersistence final : public StorePersistence {
 public:
  FilePersistence(std::shared_ptr<FileStoreProvider::Folder> folder, fs::path file, bool writable)
      : folder_(std::move(folder)), file_(std::move(file)), writable_(writable) {}

  bool write(const StoreMap& values) override {
    if (!writable_) {
      log::warn("store " + quoted(file_) +
                " was not saved: its damaged file could not be moved aside and is kept as it is");
      return false;
    }
    const fs::path temporary = temporaryNameFor(file_);
    if (!writeTemporary(temporary, encodeStore(values))) return false;
    if (folder_->beforeRename && !folder_->beforeRename(temporary)) return false;
    if (::rename(temporary.c_str(), file_.c_str()) != 0) {
      log::warn("store " + quoted(file_) + " was not saved: renaming " + quoted(temporary) +
                " over it failed: " + systemError());
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return false;
    }
    syncFolder(folder_->path);
    return true;
  }

  void erase() override {
    if (!writable_) return;  // the damaged file stays for whoever wants to look at it
    std::error_code error;
    fs::remove(file_, error);
    if (error)
      log::warn("store " + quoted(file_) + " could not be removed: " + error.message());
    else
      syncFolder(folder_->path);
  }

 private:
  bool writeTemporary(const fs::path& temporary, const std::string& text) {
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd.valid()) {
      log::warn("store " + quoted(file_) + " was not saved: cannot create " + quoted(temporary) +
                ": " + systemError());
      return false;
    }
    const bool written = writeAll(fd.get(), text) && ::fsync(fd.get()) == 0 && fd.close();
    if (!written) {
      log::warn("store " + quoted(file_) + " was not saved: writing " + quoted(temporary) +
                " failed: " + systemError());
      std::error_code ignored;
      fs::remove(temporary, ignored);
    }
    return written;
  }

  std::shared_ptr<FileStoreProvider::Folder> folder_;
  fs::path file_;
  bool writable_;
};

// Temporary files left by a flush that never reached its rename (the game was killed). The store
// file itself is the old or the new store and is what counts.
void removeAbandonedTemporaries(const fs::path& file) {
  std::error_code error;
  for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    if (isTemporaryOf(it->path(), file)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

struct ReadResult {
  StoreMap values;
  std::string fault;  // empty when the file was read (or there was none)
};

ReadResult readStoreFile(const fs::path& file) {
  std::error_code error;
  const auto status = fs::status(file, error);
  if (fs::status_known(status) && !fs::exists(status)) return {};
  if (error) return {{}, "examining it failed: " + error.message()};
  if (!fs::is_regular_file(status)) return {{}, "it is not a regular file"};
  const auto bytes = fs::file_size(file, error);
  if (error) return {{}, "examining it failed: " + error.message()};
  if (bytes > kMaxStoreBytes) return {{}, "it is too large (" + std::to_string(bytes) + " bytes)"};

  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) return {{}, "reading it failed"};
  auto decoded = decodeStore(text.str());
  if (auto* fault = std::get_if<StoreDecodeError>(&decoded)) return {{}, fault->fault};
  return {std::get<StoreMap>(std::move(decoded)), {}};
}

// How many damaged copies of one store are kept for whoever wants to look at them.
constexpr std::size_t kKeptDamagedCopies = 5;

// The number n of a "<file>.damaged-<n>" beside `file`, or nothing for any other name.
std::optional<unsigned long long> damagedCopyNumber(const fs::path& candidate,
                                                    const fs::path& file) {
  const std::string prefix = file.filename().string() + ".damaged-";
  const std::string name = candidate.filename().string();
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
    return std::nullopt;
  unsigned long long n = 0;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  const auto [end, error] = std::from_chars(first, last, n);
  if (error != std::errc() || end != last) return std::nullopt;
  return n;
}

// The damaged copies of `file` in the folder, oldest (lowest number) first.
std::vector<std::pair<unsigned long long, fs::path>> damagedCopiesOf(const fs::path& file) {
  std::vector<std::pair<unsigned long long, fs::path>> copies;
  std::error_code error;
  for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end;
       it.increment(error))
    if (const auto n = damagedCopyNumber(it->path(), file)) copies.emplace_back(*n, it->path());
  std::sort(copies.begin(), copies.end());
  return copies;
}

// Keeps the newest few damaged copies of `file` and removes the older ones.
void removeOldDamagedCopies(const fs::path& file) {
  auto copies = damagedCopiesOf(file);
  if (copies.size() <= kKeptDamagedCopies) return;
  copies.resize(copies.size() - kKeptDamagedCopies);
  for (const auto& [n, path] : copies) {
    std::error_code error;
    fs::remove(path, error);
    if (error)
      log::warn("old damaged store copy " + quoted(path) +
                " cannot be removed: " + error.message());
  }
}

// Moves a damaged store file to "<file>.damaged-<n>", n one above the newest copy there, and
// keeps only the newest few copies. Returns where, or nothing when the file cannot be moved.
std::optional<fs::path> moveAside(const fs::path& file) {
  const auto copies = damagedCopiesOf(file);
  unsigned long long n = copies.empty() ? 0 : copies.back().first;
  // A few tries: another run may take the same name in between.
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (n == std::numeric_limits<unsigned long long>::max()) return std::nullopt;
    const fs::path aside(file.string() + ".damaged-" + std::to_string(++n));
    std::error_code error;
    if (fs::exists(aside, error) || error) continue;
    // link + unlink never replaces a file that appeared in between; where the file system has
    // no hard links, a rename onto the name just found free does the same.
    if (::link(file.c_str(), aside.c_str()) == 0) {
      if (::unlink(file.c_str()) != 0) {
        fs::remove(aside, error);
        return std::nullopt;
      }
    } else if (errno == EEXIST) {
      continue;
    } else if (::rename(file.c_str(), aside.c_str()) != 0) {
      return std::nullopt;
    }
    syncFolder(file.parent_path());
    removeOldDamagedCopies(file);
    return aside;
  }
  return std::nullopt;
}

}  // namespace

bool isValidStoreName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

FileStoreProvider::FileStoreProvider(fs::path folder)
    : folder_(std::make_shared<Folder>(Folder{std::move(folder), {}})) {
  std::error_code error;
  fs::create_directories(folder_->path, error);
  if (error)
    log::warn("store folder " + quoted(folder_->path) + " cannot be created: " + error.message() +
              "; progress will not be saved");
}

FileStoreProvider::~FileStoreProvider() = default;

const fs::path& FileStoreProvider::folder() const {
  return folder_->path;
}

fs::path FileStoreProvider::fileOf(const std::string& name) const {
  return folder_->path / (name + ".json");
}

void FileStoreProvider::setBeforeRename(BeforeRename hook) {
  folder_->beforeRename = std::move(hook);
}

std::shared_ptr<Store> FileStoreProvider::open(const std::string& name) {
  if (!isValidStoreName(name)) {
    log::warn("refused to open a store named \"" + printable(name) + "\": not a plain word");
    return nullptr;
  }
  if (auto live = open_[name].lock()) return live;

  const fs::path file = fileOf(name);
  removeAbandonedTemporaries(file);
  ReadResult read = readStoreFile(file);
  bool writable = true;
  if (!read.fault.empty()) {
    if (const auto aside = moveAside(file)) {
      log::warn("store file " + quoted(file) + " cannot be read back: " + read.fault +
                "; moved it to " + quoted(*aside) + " and started the store empty");
    } else {
      writable = false;
      log::warn("store file " + quoted(file) + " cannot be read back: " + read.fault +
                "; it could not be moved aside, so it is left untouched and the store starts "
                "empty without saving");
    }
  }
  auto store = std::make_shared<MapStore>(
      name, std::move(read.values), std::make_unique<FilePersistence>(folder_, file, writable));
  open_[name] = store;
  return store;
}

}  // namespace vantor
