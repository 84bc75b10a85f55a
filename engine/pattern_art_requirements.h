#pragma once
// What the hotspot patterns need of a level's art, written once for every level's tables: the
// labels each content pattern stands on in timeline order, the children it looks for on them,
// and the labels and pictures of a hotspot clip's room view. The paths name clips as
// platform/art/requirements.h describes.
#include <set>
#include <string>
#include <vector>

#include "engine/hotspot_patterns.h"
#include "engine/step_chain.h"
#include "platform/art/requirements.h"

namespace vantor::patterns {

// Where a level's scripts find its clips: hotspot n's clip in its room, its inner clip on the
// zoom view "a2", and the content clip of inspection window w.
std::string hotspotClipPath(const LevelData& data, int hotspot);
std::string innerClipPath(const LevelData& data, int hotspot);
std::string windowContentPath(const LevelData& data, int window);

// The world clips "obj" + k + "_0" of `items` on `label` of `clip`, where a script lays them out
// or hides them.
void requireItems(art::Requirements& req, const std::string& clip, const std::string& label,
                  const std::vector<int>& items);

// The same for items the player takes there with a tap: they are tap targets too, live in the
// view of `clip` on `label`.
void requireLooseItems(art::Requirements& req, const std::string& clip, const std::string& label,
                       const std::vector<int>& items);
// The view a content clip (a close-up's inner clip, or an inspection window's content) makes on
// one of its labels, where its tap targets are live.
std::string contentView(const std::string& clip, const std::string& label);
// A child of a content clip that the game taps on `label`: it must be there, and it is a tap
// target of the content's view.
void requireTapChild(art::Requirements& req, const std::string& clip, const std::string& name,
                     const std::string& label);

// "a1" < "a2" < ... < "a10": labels by their number.
std::vector<std::string> inLabelOrder(const std::set<std::string>& labels);

// The labels of a content clip that follows the pattern, in timeline order.
std::vector<std::string> contentLabels(const Drop& pattern);
std::vector<std::string> contentLabels(const DropAutoClose& pattern);
std::vector<std::string> contentLabels(const TwoDrops& pattern);
std::vector<std::string> contentLabels(const Tap& pattern);
std::vector<std::string> contentLabels(const View& pattern);
std::vector<std::string> contentLabels(const StepChain& pattern);

// The children a content clip at `clip` needs on its labels: the tap area where a tap is awaited
// and the world clips of the items its open state lays out.
void addArtRequirements(art::Requirements& req, const Drop& pattern, const std::string& clip);
void addArtRequirements(art::Requirements& req, const DropAutoClose& pattern,
                        const std::string& clip);
void addArtRequirements(art::Requirements& req, const TwoDrops& pattern, const std::string& clip);
void addArtRequirements(art::Requirements& req, const Tap& pattern, const std::string& clip);
void addArtRequirements(art::Requirements& req, const View& pattern, const std::string& clip);
void addArtRequirements(art::Requirements& req, const StepChain& pattern, const std::string& clip);

// The room view of hotspot n's clip at `hotspotClip`: its labels, and the pictures of the items
// it gives where they stand. A room state's pictures stand on its done state "a3" (on "a1" when
// it has none); a room child's on the state its row names first, the one its last event shows,
// since the first state that holds is the one shown. The exit door's label comes from `door`.
void addArtRequirements(art::Requirements& req, const RoomView& view,
                        const std::string& hotspotClip, int hotspot, const ExitDoor& door);

// The path of hotspot n's room child "m" + n + "_2" inside its clip at `hotspotClip`.
std::string roomChildPath(const std::string& hotspotClip, int hotspot);

// The art needs of a level's hotspot rows, in row order: each one's room view in its clip, then
// `ownPictures(hotspotClip, row)` (the level's own pictures there), then its inner clip's labels
// by `labelsOf(form)` and `contentNeeds(innerClip, row)` for the form it follows.
struct NoOwnPictures {
  void operator()(const std::string&, const auto&) const {}
};
template <typename Rows, typename LabelsOf, typename ContentNeeds,
          typename OwnPictures = NoOwnPictures>
void addHotspotRowNeeds(art::Requirements& req, const LevelData& data, const Rows& rows,
                        LabelsOf labelsOf, ContentNeeds contentNeeds,
                        OwnPictures ownPictures = {}) {
  for (const auto& row : rows) {
    const std::string hotspot = hotspotClipPath(data, row.number);
    addArtRequirements(req, row.room, hotspot, row.number, data.exitDoor);
    ownPictures(hotspot, row);
    const std::string inner = innerClipPath(data, row.number);
    req.labels(inner, labelsOf(row.inner));
    contentNeeds(inner, row);
  }
}

// The art needs of a level's window rows, in row order: each content clip's labels by
// `labelsOf(form)` and `contentNeeds(contentClip, row)` for the form it follows.
template <typename Rows, typename LabelsOf, typename ContentNeeds>
void addWindowRowNeeds(art::Requirements& req, const LevelData& data, const Rows& rows,
                       LabelsOf labelsOf, ContentNeeds contentNeeds) {
  for (const auto& row : rows) {
    const std::string content = windowContentPath(data, row.number);
    req.labels(content, labelsOf(row.content));
    contentNeeds(content, row);
  }
}

// The art needs of a content clip that follows one of the engine's forms; a level's visitor
// derives from it (`using PatternNeeds::operator();`) and adds its own forms.
struct PatternNeeds {
  art::Requirements& req;
  const std::string& clip;
  int hotspot;  // 0 for a window's content

  template <typename Pattern>
  void operator()(const Pattern& p) const {
    addArtRequirements(req, p, clip);
  }
};

}  // namespace vantor::patterns
