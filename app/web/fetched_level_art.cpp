/*
 * Brings a level's files into Emscripten's file system, then has the reader load them as it would
 * from a disk. prepare starts a fetch or joins one under way, and the script answers by id through
 * arrived, which only notes the result. deliver later takes each answered fetch, reads the art or
 * reports the fault, and calls those waiting. A folder counts as fetched only after a success, so
 * a failed one is fetched anew when next asked for.
 */
#include "app/web/fetched_level_art.h"

#include <emscripten/emscripten.h>

#include "platform/core/log.h"

// The bodies below are JavaScript: clang-format would split its operators ("=== " into "== =").
// clang-format off
// Fetches every file (one a line in `files`) from address + file, in parallel, writes them to
// artDir/file and then calls Module._vantor_web_level_art_arrived(id, ok). A fault, naming the
// file, waits in Module.vantorArtFaults[id] for vantor_web_level_art_fault_js.
EM_JS(void, vantor_web_fetch_level_art_js, (int id, const char* address, const char* artDir,
                                            const char* files), {
  var base = UTF8ToString(address);
  var dir = UTF8ToString(artDir);
  var names = UTF8ToString(files).split("\n").filter(function (n) { return n.length > 0; });
  Module["vantorArtFaults"] = Module["vantorArtFaults"] || {};
  var started = performance.now();
  Promise.all(names.map(function (name) {
    // The two are simply joined, so the address has to end in a slash, as "art/" does.
    var shown = base + name;
    return fetch(shown).then(function (response) {
      if (!response.ok) throw new Error(shown + " could not be fetched (HTTP " + response.status + ")");
      return response.arrayBuffer();
    }, function (e) {
      // This handler sees only a fetch that was itself rejected; the HTTP error thrown above goes
      // past it to the catch below.
      throw new Error(shown + " could not be fetched (" + (navigator.onLine === false ? "no network" : String(e && e.message || e)) + ")");
    });
  })).then(function (bodies) {
    // Reached only when every body has arrived, so one failed file means none is written.
    // Promise.all keeps the order of the names, which is why bodies[i] belongs to names[i].
    names.forEach(function (name, i) {
      var path = dir + "/" + name;
      FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
      FS.writeFile(path, new Uint8Array(bodies[i]));
    });
    window["vantorTiming"] = window["vantorTiming"] || {};
    window["vantorTiming"]["levelArtMs"] = window["vantorTiming"]["levelArtMs"] || [];
    window["vantorTiming"]["levelArtMs"].push(performance.now() - started);
    Module["_vantor_web_level_art_arrived"](id, 1);
  }).catch(function (e) {
    // Stored before the call below, because arrived collects the fault during that call.
    Module["vantorArtFaults"][id] = String(e && e.message || e);
    Module["_vantor_web_level_art_arrived"](id, 0);
  });
});

// Copies fetch `id`'s fault into out (at most size bytes) and forgets it.
EM_JS(void, vantor_web_level_art_fault_js, (int id, char* out, int size), {
  var faults = Module["vantorArtFaults"] || {};
  stringToUTF8(faults[id] || "", out, size);
  delete faults[id];
});
// clang-format on

namespace vantor::web {

FetchedLevelArt::FetchedLevelArt(art::ArtParts& parts, std::string artDir, std::string address,
                                 std::function<void(const std::string& fault)> onFault)
    : parts_(parts),
      reader_(parts, LevelArtReader::kWindowSlowBytes),
      artDir_(std::move(artDir)),
      address_(std::move(address)),
      onFault_(std::move(onFault)) {}

void FetchedLevelArt::prepare(const std::string& folder, std::function<void(bool ok)> ready) {
  // Releasing a level does not take its folder out of this set, so choosing it again reads the
  // files already here without a fetch.
  if (fetched_.contains(folder)) {
    reader_.prepare(folder, std::move(ready));
    return;
  }
  // Asking again while a folder's fetch is unanswered adds a waiter instead of a second download.
  for (auto& [id, fetch] : fetches_)
    if (fetch.folder == folder && !fetch.answered) {
      fetch.waiting.push_back(std::move(ready));
      return;
    }
  const std::vector<std::string> files = parts_.levelFiles(folder);
  if (files.empty()) {  // nothing to fetch: the reader names the fault
    reader_.prepare(folder, std::move(ready));
    return;
  }
  std::string list;
  for (const std::string& file : files) list += file + "\n";
  const int id = nextId_++;
  fetches_[id] = Fetch{folder, {}, false, false, {}};
  // The waiter is in place before the script starts, so the answer finds a complete entry.
  fetches_[id].waiting.push_back(std::move(ready));
  vantor_web_fetch_level_art_js(id, address_.c_str(), artDir_.c_str(), list.c_str());
}

void FetchedLevelArt::arrived(int id, bool ok) {
  char fault[1024] = "";
  // The fault is taken from the page even if the id proves unknown, so it does not stay behind
  // there; a text too long for the buffer is cut.
  if (!ok) vantor_web_level_art_fault_js(id, fault, static_cast<int>(sizeof fault));
  const auto fetch = fetches_.find(id);
  if (fetch == fetches_.end()) return;
  fetch->second.answered = true;
  fetch->second.ok = ok;
  fetch->second.fault = fault;
}

void FetchedLevelArt::deliver() {
  for (auto fetch = fetches_.begin(); fetch != fetches_.end();) {
    if (!fetch->second.answered) {
      ++fetch;
      continue;
    }
    // Moved out and erased before any callback runs, since a callback may call prepare and add a
    // fetch. Adding to a std::map leaves the iterator to the next entry valid.
    Fetch done = std::move(fetch->second);
    fetch = fetches_.erase(fetch);
    if (done.ok) {
      fetched_.insert(done.folder);
      lastFault_.clear();
      for (auto& ready : done.waiting) reader_.prepare(done.folder, std::move(ready));
    } else {
      lastFault_ =
          done.fault.empty() ? "the art of " + done.folder + " could not be fetched" : done.fault;
      log::warn(lastFault_ + "; the level cannot be played until it is fetched: choose it again");
      // The waiters are answered before the player is told of the fault.
      for (auto& ready : done.waiting) ready(false);
      if (onFault_) onFault_(lastFault_);
    }
  }
}

}  // namespace vantor::web
