/*
 * Turns the rows of a level's hotspot and window tables into demands on its art: the labels a clip
 * must carry, the children that stand on them and the ones that take a tap. The path functions
 * build the clip names, and the rest records its findings in the art::Requirements object passed
 * through. contentLabels and addArtRequirements are overloaded by pattern type, so a caller such
 * as PatternNeeds gets the right one from the type alone. A pattern's two overloads must agree,
 * because the needs name labels such as "a3" directly.
 */
#include "engine/pattern_art_requirements.h"

#include <algorithm>

namespace vantor::patterns {

// The room number is used twice, for the label and for the room's clip: hotspot 7 in room 2 gives
// a path that ends in "/Clip2/m7".
std::string hotspotClipPath(const LevelData& data, int hotspot) {
  const int r = data.roomOfHotspot(hotspot);
  return data.rootSymbol + "@" + labelOf(r) + "/" + numbered("Clip", r) + "/" +
         numbered("m", hotspot);
}

// The suffix alone tells the hotspot's two nested clips apart: "_1" here, "_2" for the room child
// in roomChildPath.
std::string innerClipPath(const LevelData& data, int hotspot) {
  return hotspotClipPath(data, hotspot) + "@a2/" + numbered("m", hotspot, "_1");
}

std::string windowContentPath(const LevelData& data, int window) {
  return data.rootSymbol + "@a1/IN_WIN_PAN@" + labelOf(window) + "/" + numbered("in_", window);
}

void requireItems(art::Requirements& req, const std::string& clip, const std::string& label,
                  const std::vector<int>& items) {
  for (int k : items) req.child(clip, numbered("obj", k, "_0"), {label});
}

std::string contentView(const std::string& clip, const std::string& label) {
  // The kind of view is read from the path's text, so this piece must stay the same as the one
  // windowContentPath writes; otherwise windows would be recorded as close-ups.
  const bool window = clip.find("/IN_WIN_PAN") != std::string::npos;
  return art::tapView(window ? "window" : "close-up", clip, label);
}

void requireTapChild(art::Requirements& req, const std::string& clip, const std::string& name,
                     const std::string& label) {
  req.child(clip, name, {label});
  // The target is named through its label: item 4 on "a3" of a clip ending in "m7_1" becomes
  // "m7_1@a3/obj4_0".
  req.tapTarget(clip + "@" + label + "/" + name, {contentView(clip, label)});
}

void requireLooseItems(art::Requirements& req, const std::string& clip, const std::string& label,
                       const std::vector<int>& items) {
  for (int k : items) requireTapChild(req, clip, numbered("obj", k, "_0"), label);
}

std::vector<std::string> inLabelOrder(const std::set<std::string>& labels) {
  std::vector<std::string> ordered(labels.begin(), labels.end());
  // The set hands its labels over in text order, where "a10" comes before "a2", hence the second
  // sort. Each label must be one character and then a number, since std::stoi throws when it finds
  // no digits.
  std::sort(ordered.begin(), ordered.end(), [](const std::string& a, const std::string& b) {
    return std::stoi(a.substr(1)) < std::stoi(b.substr(1));
  });
  return ordered;
}

std::vector<std::string> contentLabels(const Drop&) {
  return {"a1", "a2", "a3"};
}
std::vector<std::string> contentLabels(const DropAutoClose&) {
  return {"a1", "a2", "a3"};
}
std::vector<std::string> contentLabels(const TwoDrops&) {
  return {"a1", "a2", "a3", "a4", "a5"};
}
std::vector<std::string> contentLabels(const Tap&) {
  return {"a1", "a2", "a3"};
}
std::vector<std::string> contentLabels(const View&) {
  return {"a1"};
}
// The only list that depends on the row: two labels for each wait and one for the open state, so
// three waits give seven labels.
std::vector<std::string> contentLabels(const StepChain& pattern) {
  return pattern.labels();
}

void addArtRequirements(art::Requirements& req, const Drop& pattern, const std::string& clip) {
  requireLooseItems(req, clip, "a3", pattern.reveal);
}

// This form needs nothing beyond its labels, but the overload has to exist for PatternNeeds to
// compile with it.
void addArtRequirements(art::Requirements&, const DropAutoClose&, const std::string&) {}

void addArtRequirements(art::Requirements& req, const TwoDrops& pattern, const std::string& clip) {
  requireLooseItems(req, clip, "a5", pattern.reveal);
}

void addArtRequirements(art::Requirements& req, const Tap& pattern, const std::string& clip) {
  requireTapChild(req, clip, "clickmc", "a1");
  requireLooseItems(req, clip, "a3", pattern.reveal);
}

void addArtRequirements(art::Requirements& req, const View& pattern, const std::string& clip) {
  requireLooseItems(req, clip, "a1", pattern.reveal);
}

void addArtRequirements(art::Requirements& req, const StepChain& pattern, const std::string& clip) {
  // Only tap waits need a "clickmc", each on its own wait label; other kinds of wait add no child
  // here.
  for (int i = 0; i < static_cast<int>(pattern.waits.size()); ++i)
    if (pattern.waits[static_cast<std::size_t>(i)].kind == Wait::Kind::Tap)
      requireTapChild(req, clip, "clickmc", pattern.waitLabel(i));
  requireLooseItems(req, clip, pattern.openLabel(), pattern.reveal);
}

std::string roomChildPath(const std::string& hotspotClip, int hotspot) {
  return hotspotClip + "@a1/" + numbered("m", hotspot, "_2");
}

void addArtRequirements(art::Requirements& req, const RoomView& view,
                        const std::string& hotspotClip, int hotspot, const ExitDoor& door) {
  if (const auto* state = std::get_if<RoomState>(&view)) {
    std::set<std::string> labels{"a1", "a2"};
    for (const StateLabel& done : state->done) labels.insert(done.label);
    req.labels(hotspotClip, inLabelOrder(labels));
    requireItems(req, hotspotClip, state->done.empty() ? "a1" : "a3", state->pictures);
    // Items revealed in the room lie in the room's view.
    for (int k : state->revealInRoom) {
      req.child(hotspotClip, numbered("obj", k, "_0"), {"a3"});
      // The text before the first '/' is the root symbol with the room's label, which makes this a
      // target of the room's view and not of a close-up.
      req.tapTarget(hotspotClip + "@a3/" + numbered("obj", k, "_0"),
                    {art::tapView("room", hotspotClip.substr(0, hotspotClip.find('/')))});
    }
    return;
  }
  // std::get throws if the view holds anything but a RoomChildState at this point, so a new kind
  // of room view needs its own branch above.
  const auto& state = std::get<RoomChildState>(view);
  req.labels(hotspotClip, {"a1", "a2"});
  req.child(hotspotClip, numbered("m", hotspot, "_2"), {"a1"});
  // A set, because several states may name the same label and each may be listed only once.
  std::set<std::string> labels{state.otherwise};
  for (const StateLabel& s : state.states) labels.insert(s.label);
  if (state.exitDoor) labels.insert(door.doorLabel);
  const std::string child = roomChildPath(hotspotClip, hotspot);
  req.labels(child, inLabelOrder(labels));
  requireItems(req, child, state.states.empty() ? state.otherwise : state.states.front().label,
               state.pictures);
}

}  // namespace vantor::patterns
