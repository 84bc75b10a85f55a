#include "tools/artcheck/art_contract.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vantor::art {
namespace {

constexpr const char* kIntroduction = R"(# The art contract

<!-- Written by `vantor-artcheck --contract` from the requirements the game's code declares
     (shell/art_requirements.cpp, engine/art_requirements.cpp, engine/pattern_art_requirements.cpp
     and each level's levels/levelN/levelN_art_requirements.cpp). Do not edit it by hand:
     `scripts/generated --write` writes it again, and `scripts/generated` fails when it differs. -->

The game drives its art by name: it sends clips to labels and frames, looks children up by
their instance names and plays sounds by name. Every such name is declared next to the code that
relies on it, and `vantor-artcheck --requirements` checks the art against all of them. This
document lists them, for whoever draws or generates the art. The art format itself (symbols,
frames, labels, children, pictures) is described in `docs/art-format.md`.

## How the code names the art

A clip is named by a path from a symbol: each further segment is a child's instance name, on the
frame the previous segment selects with `@label` or `@frame` (frame 1 when none is given).

| name | what it is |
|---|---|
| `Main` | the main timeline: the screens "a1" (loading), "a2" (play page), "a3" (instructions), "a4" (level select), "a5" (the game screen) |
| `L<n>` | level n's button on the level-select page (n is the level's row in the level list) |
| `StartGameMc`, `MainGameMc<n>` | the level container, whose frame "a<n>" holds level n's root clip |
| `PLAYPAGE`, `a1` to `a4`, `FinalPage` | the labels of a level root clip: its play page, its four rooms, its final page |
| `Clip<r>` | room r's clip, on the root clip's frame "a<r>" |
| `m<n>` | hotspot n in its room: "a1" the face in the room, "a2" its close-up (zoom view) |
| `m<n>_1` | the inner clip of hotspot n's close-up, whose labels the hotspot's scripts play |
| `clickmc` | the tap area of an inner clip on the labels where a tap moves it on |
| `hitMc` | the drop area an item is dragged onto (in an inner clip, a window's content, a sub-clip) |
| `obj<k>_0` | item k lying in the world, to be picked up (in a room, a close-up or a window) |
| `s_<k>` | the sub-clip of an inner clip that item k's use plays |
| `IN_WIN_PAN`, `in_<w>` | the inspection window, and on its frame "a<w>" the content clip of window w |
| `PAN_MC`, `CONT_MC`, `md<k>`, `nn<s>` | the item panel, its content, panel item k and slot marker s |
| `called` | the drag image, with one frame per item |
| `Button`, ... | sounds, by the names under "sounds" in `art/stage.json` |

A label sequence ("labels a1, a2, a3, in this order") asks for the labels in that timeline
order; other labels may stand between them. A tap target must measure at least 56 x 56 stage
units, and no two targets live together may overlap (`vantor-artcheck --tap-targets` measures
them and fails on either).

## How the art generators make the art

The levels' art (`art/level<n>`, a folder per level) is not drawn by hand: the Python
scripts in `tools/artgen` write it. `python3 tools/artgen/level<n>.py` (`level1.py`, ...)
writes level n's JSON files; with `--check` it writes them to a scratch folder
instead and fails when the committed files differ. The files are named one way:
`level<n>.py` is level n's generator and `level<n>_*.py` its own drawing, split by what it
draws (`_common`, `_hotspot`: its colours, backdrops and hotspot builders; `_items`, `_panel`:
the items and the panel; `_room<r>`: each room with its hotspots, close-ups and inner clips;
`_windows`: the inspection windows; `_root`: the root clip that places them in the shared level
template `art/levels/level_root.json`); `common_*.py` is what every level shares
(`common_draw`: shapes, timelines, `clip_symbol`, hit shapes; `common_out`: writing and checking
the files; `common_panel`: the panel content, slot markers and drag image from a level's
items; `common_hotspot`: hotspot clips and the items lying in them; `common_root`: a level's
root clip and its name on the play page; `common_fingers`: finger-sized hit shapes;
`common_layout`: fitting a close-up between the level bar and the down arrow). The generators draw the pictures as SVG inside the symbols and
name every clip and label as this contract asks; after drawing, every tapped clip smaller than
56 x 56 gets an invisible hit shape under it. The shell's art (`art/shell`) and the sounds are
kept by hand. `scripts/generated` checks all of it in step.
)";

// One section: the requirements of one layer, a row per clip, the clips in the order they were
// first declared.
void writeSection(const std::string& title, const std::string& note, const Requirements& req,
                  std::ostream& out) {
  out << "\n## " << title << "\n\n";
  if (!note.empty()) out << note << "\n\n";
  out << "| clip | requires |\n|---|---|\n";
  std::vector<std::pair<std::string, std::string>> rows;  // path, what it requires
  std::map<std::string, std::size_t> rowOf;
  for (const Requirements::Line& line : req.describe()) {
    const auto [at, added] = rowOf.try_emplace(line.path, rows.size());
    if (added) rows.push_back({line.path, {}});
    std::string& what = rows[at->second].second;
    what += (what.empty() ? "" : "; ") + line.what;
  }
  for (const auto& [path, what] : rows) out << "| `" << path << "` | " << what << " |\n";
}

}  // namespace

void writeArtContract(const std::vector<ArtRequirementSection>& sections, std::ostream& out) {
  out << kIntroduction;
  for (const ArtRequirementSection& section : sections)
    writeSection(section.title, section.note, section.requirements, out);
}

}  // namespace vantor::art
