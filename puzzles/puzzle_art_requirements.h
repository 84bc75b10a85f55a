#pragma once
// What each mechanic needs of the inner clip at `innerPath` in the art, from its instance data:
// the labels its scripts stand on, the tap area `clickmc` of the closed face, the pieces on the
// face that holds them with the frames they show, and the world clips of the items that its open
// state lays out when the mechanic writes that state.
#include <string>
#include <vector>

#include "platform/art/requirements.h"
#include "puzzles/puzzle_instance.h"

namespace vantor {

void addArtRequirements(art::Requirements& req, const TileSwapInstance& instance,
                        const std::string& innerPath);
void addArtRequirements(art::Requirements& req, const OrderedPressInstance& instance,
                        const std::string& innerPath);
void addArtRequirements(art::Requirements& req, const CyclingDialInstance& instance,
                        const std::string& innerPath);
void addArtRequirements(art::Requirements& req, const NumberWheelInstance& instance,
                        const std::string& innerPath);
void addArtRequirements(art::Requirements& req, const PuzzleInstance& instance,
                        const std::string& innerPath);

// The labels of the mechanic's part of the inner clip in timeline order: up to its open state
// when it writes that state, or up to the label where it leaves the clip to the level.
std::vector<std::string> innerClipLabels(const TileSwapInstance& instance);
std::vector<std::string> innerClipLabels(const OrderedPressInstance& instance);
std::vector<std::string> innerClipLabels(const CyclingDialInstance& instance);
std::vector<std::string> innerClipLabels(const NumberWheelInstance& instance);
std::vector<std::string> innerClipLabels(const PuzzleInstance& instance);

}  // namespace vantor
