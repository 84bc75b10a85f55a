#pragma once
// The label scripts of a close-up's inner clip. A mechanic brings the scripts of the labels its
// puzzle owns; the level brings the scripts of the labels that follow (an item to drop after the
// puzzle, an auto-close) and, for a label both name, the level's script is the one attached.
#include <map>
#include <string>
#include <string_view>

#include "platform/core/owner.h"
#include "platform/display/clip.h"

namespace vantor {

using LabelScripts = std::map<std::string, Script, std::less<>>;

// Adds `levelScripts` to `mechanicScripts`; the level's script wins where both name a label.
LabelScripts mergeLevelScripts(LabelScripts mechanicScripts, LabelScripts levelScripts);

// Attaches every script to its label. The script of the label the clip stands on is attached
// last, because attaching it runs it at once, and it may send the clip on to a later label
// whose script must already be there (a solved puzzle goes straight to its open state).
void attachInnerClipScripts(Clip& inner, const Owner& owner, const LabelScripts& scripts);

}  // namespace vantor
