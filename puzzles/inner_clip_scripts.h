#pragma once
// The label scripts of a close-up's inner clip. A mechanic brings the scripts of the labels its
// puzzle owns; the level brings the scripts of the labels that follow (an item to drop after the
// puzzle, an auto-close) and, for a label both name, the level's script is the one attached.
//
// A hotspot's zoom-view script hands its inner clip to the mechanic each time the close-up opens:
//
//   attachTileSwap(*this, Z_4_CLIP->child("m4_1"), level1::Z_4_CLIP_TILES,
//                  {{"a4", [this] { Z_4_CLIP_SUB_FUN_4(); }},
//                   {"a5", [this] { Z_4_CLIP_SUB_FUN_5(); }},
//                   {"a6", [this] { Z_4_CLIP_SUB_FUN_6(); }}});
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/owner.h"
#include "platform/display/clip.h"

namespace vantor {

// An inner clip's scripts by label, so that a level's script can take the place of a mechanic's
// (the engine's LabelScripts is a row in timeline order).
using InnerClipScripts = std::map<std::string, Script, std::less<>>;

// The scripts a level lists in timeline order, by label; a later one wins where two name a label.
InnerClipScripts byLabel(std::vector<std::pair<std::string, Script>> listed);

// Adds `levelScripts` to `mechanicScripts`; the level's script wins where both name a label.
InnerClipScripts mergeLevelScripts(InnerClipScripts mechanicScripts, InnerClipScripts levelScripts);

// Attaches every script to its label. The script of the label the clip stands on is attached
// last, because attaching it runs it at once: when it sends the clip on (a solved puzzle goes
// straight to its open state), the scripts of the labels it leads to are all in place, just as
// when the clip gets there later.
void attachInnerClipScripts(Clip& inner, const Owner& owner, const InnerClipScripts& scripts);

}  // namespace vantor
