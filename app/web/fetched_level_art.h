#pragma once
// A level's art on the web: the page holds only the shell's art at start; a level's files are
// fetched from the page's server (or the service worker's cache) when the level is first
// chosen, written into the art folder and read from there. The fetch runs in the browser's
// background; its answer is kept and given to the game by deliver(), which the main loop calls
// once a step, so the game hears of it inside the loop as of anything else. A failed fetch is
// reported naming the file; nothing is kept of it, and choosing the level again fetches again.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/level_art_reader.h"
#include "platform/art/art_parts.h"
#include "shell/level_art.h"

namespace vantor::web {

class FetchedLevelArt final : public LevelArt {
 public:
  // `artDir`: the art folder the game reads ("/art"); `address`: where the server keeps the
  // same folder, relative to the page ("art/").
  // `onFault` is told a failed fetch's fault, naming the file, for the player.
  FetchedLevelArt(art::ArtParts& parts, std::string artDir, std::string address,
                  std::function<void(const std::string& fault)> onFault);
  void prepare(const std::string& folder, std::function<void(bool ok)> ready) override;
  void release(const std::string& folder) override { reader_.release(folder); }
  // Fetching holds nothing up; reading a fetched level may, as on the desktop.
  bool slowToPrepare(const std::string& folder) const override {
    return fetched_.contains(folder) && reader_.slowToPrepare(folder);
  }

  // The page's answer to fetch `id`: all its files written, or not (the page then holds the
  // fault, naming the file, which this takes). Called from the page's promise, outside the loop.
  void arrived(int id, bool ok);
  // Gives the game the answers that have arrived since the last call.
  void deliver();
  // The last fetch's fault, empty once a fetch has succeeded.
  const std::string& lastFault() const { return lastFault_; }

 private:
  struct Fetch {
    std::string folder;
    std::vector<std::function<void(bool ok)>> waiting;
    bool answered = false;
    bool ok = false;
    std::string fault;
  };

  art::ArtParts& parts_;
  LevelArtReader reader_;
  std::string artDir_;
  std::string address_;
  std::set<std::string> fetched_;  // folders whose files are in the art folder
  std::map<int, Fetch> fetches_;   // under way or answered, by id
  int nextId_ = 1;
  std::string lastFault_;
  std::function<void(const std::string& fault)> onFault_;
};

}  // namespace vantor::web
