#pragma once
// Where the art files come from: the art folder on disk, or a map of file texts (tests keep
// their fixtures small this way). Paths are normal-form paths inside the art folder.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace vantor::art {

using ArtFileMap = std::map<std::string, std::string, std::less<>>;

class ArtFiles {
 public:
  virtual ~ArtFiles() = default;
  // The file's text, or nothing when it is missing or cannot be read.
  virtual std::optional<std::string> read(const std::string& path) const = 0;
  // At most the first `bytes` of the file (what a check of its kind needs), or nothing as read.
  virtual std::optional<std::string> readStart(const std::string& path, std::size_t bytes) const {
    auto text = read(path);
    if (text && text->size() > bytes) text->resize(bytes);
    return text;
  }
  virtual bool exists(const std::string& path) const = 0;
  // The file's size in bytes, 0 when it is missing.
  virtual std::uintmax_t size(const std::string& path) const {
    const auto text = read(path);
    return text ? text->size() : 0;
  }
  // The path handed to the backends to open the file themselves (fonts, sounds).
  virtual std::string locate(const std::string& path) const = 0;
};

class DiskArtFiles final : public ArtFiles {
 public:
  explicit DiskArtFiles(std::filesystem::path artDir);
  std::optional<std::string> read(const std::string& path) const override;
  std::optional<std::string> readStart(const std::string& path, std::size_t bytes) const override;
  bool exists(const std::string& path) const override;
  std::uintmax_t size(const std::string& path) const override;
  std::string locate(const std::string& path) const override;

 private:
  // The file on disk if it is a regular file that really lies inside the art folder (a link
  // leading out of it counts as missing).
  std::optional<std::filesystem::path> inside(const std::string& path) const;
  static std::optional<std::string> readUpTo(const std::filesystem::path& file, std::size_t bytes);
  std::filesystem::path dir_;
  std::filesystem::path canonicalDir_;
};

class MemoryArtFiles final : public ArtFiles {
 public:
  explicit MemoryArtFiles(ArtFileMap files) : files_(std::move(files)) {}
  std::optional<std::string> read(const std::string& path) const override;
  bool exists(const std::string& path) const override { return files_.contains(path); }
  std::string locate(const std::string& path) const override { return path; }

 private:
  ArtFileMap files_;
};

}  // namespace vantor::art
