/*
 * Turns the drawing fields of one JSON object into the content of a symbol. readSymbolContent
 * picks the reader for the one kind given, and that reader reports faults through the Fields
 * object and adds any picture to the art set, leaving its index in the symbol. Texts inside a draw
 * list cannot be part of the picture, so they become generated symbols placed as children. An SVG
 * file is shared: its picture is looked up by id before the file is read.
 */
#include "platform/art/symbol_content.h"

#include <variant>

#include "platform/art/art_path.h"
#include "platform/art/art_values.h"
#include "platform/art/draw_list.h"
#include "platform/art/svg_rules.h"
#include "platform/art/svg_scan.h"

namespace vantor::art {

namespace {

// An empty result means either no box or a bad one. A caller that must tell them apart also asks
// f.has("box"), as readSvgFile does.
std::optional<std::vector<double>> readBox(const Fields& f) {
  auto box = f.numbers("box", 4);
  if (box && ((*box)[2] <= 0 || (*box)[3] <= 0)) {
    f.fault("field \"box\" needs a width and height above 0");
    return std::nullopt;
  }
  return box;
}

void readDrawList(const Fields& f, const Json& list, ClipSymbol& symbol, ArtSet& set) {
  ComposedDrawing drawing = composeDrawList(list, f.where(), set.errors(), readBox(f));
  if (drawing.picture) {
    PictureDef& p = *drawing.picture;
    p.id = symbol.id + ":draw";
    p.sourceFile = symbol.sourceFile;
    // Faults in a drawn picture are reported, but the picture is still added, unlike a faulty SVG
    // file, which is left out.
    for (const auto& fault : checkSvg(p.svg)) f.fault("drawn picture: " + fault);
    symbol.content.kind = Content::Kind::Picture;
    symbol.content.picture = set.addPicture(std::move(p));
  }
  int n = 0;
  for (DrawnText& t : drawing.texts) {
    ClipSymbol field;
    field.id = symbol.id + "#text" + std::to_string(++n);
    field.sourceFile = symbol.sourceFile;
    field.content.kind = Content::Kind::Text;
    field.content.text = std::move(t.text);
    field.content.style = t.style;
    Placement place;
    place.symbol = field.id;
    place.firstFrame = 1;
    place.lastFrame = symbol.frames;
    place.base.x = t.x;
    place.base.y = t.y;
    // Without the mouse a drawn text adds nothing to the hit area of its parent, since areaOf in
    // tap_targets.cpp skips such children.
    place.mouseEnabled = false;
    // Drawn texts stand at the back, beneath every child, in the order they were drawn.
    symbol.children.insert(symbol.children.begin() + (n - 1), std::move(place));
    set.markDrawnText(field.id);
    set.addSymbol(std::move(field));
  }
}

void readSvgFile(const Fields& f, const std::string& ref, const std::string& jsonFile,
                 ClipSymbol& symbol, ArtSet& set) {
  const auto resolved = resolveArtPath(jsonFile, ref);
  if (const auto* fault = std::get_if<PathFault>(&resolved)) {
    f.fault("field \"svg\": " + fault->reason);
    return;
  }
  const std::string& path = std::get<std::string>(resolved);
  const auto box = readBox(f);
  if (f.has("box") && !box) return;
  // The box is part of the picture's id, so one file cut by two boxes gives two pictures, such as
  // "a.svg" without a box and "a.svg[0,0,10,20]" with one.
  std::string id = path;
  if (box)
    id += "[" + svgNumber((*box)[0]) + "," + svgNumber((*box)[1]) + "," + svgNumber((*box)[2]) +
          "," + svgNumber((*box)[3]) + "]";
  symbol.content.kind = Content::Kind::Picture;
  // A picture enters the set only after its checks have passed, so a hit here needs neither a
  // second read nor a second check.
  if (int shared = set.findPicture(id); shared >= 0) {
    symbol.content.picture = shared;
    return;
  }
  const auto text = set.files().read(path);
  if (!text) {
    f.fault("missing SVG file " + displayName(path));
    return;
  }
  // Every fault of the file is reported before the reader gives up, so an artist can mend them in
  // one go.
  bool clean = true;
  for (const auto& fault : checkSvg(*text)) {
    f.fault(displayName(path) + ": " + fault);
    clean = false;
  }
  if (!clean) return;
  PictureDef p;
  p.id = id;
  p.svg = *text;
  p.sourceFile = displayName(path);
  if (box) {
    p.originX = (*box)[0];
    p.originY = (*box)[1];
    p.width = (*box)[2];
    p.height = (*box)[3];
  } else if (auto size = svgDeclaredSize(scanSvg(*text))) {
    p.width = size->width;
    p.height = size->height;
  } else {
    f.fault(displayName(path) + ": no viewBox or width and height in pixels (or give a \"box\")");
    return;
  }
  symbol.content.picture = set.addPicture(std::move(p));
}

void readTextField(const Fields& f, const Json& object, ClipSymbol& symbol, ArtSet& set) {
  Fields text(object, f.where() + ": text", set.errors());
  text.allowOnly({"value", "w", "h", "size", "color", "bold", "align"});
  symbol.content.kind = Content::Kind::Text;
  symbol.content.text = text.string("value").value_or("");
  symbol.content.style = readTextStyle(text);
}

}  // namespace

void readSymbolContent(const Fields& f, ClipSymbol& symbol, const std::string& jsonFile,
                       ArtSet& set) {
  // With two kinds present nothing is read at all, because the later reader would overwrite the
  // content of the earlier one.
  const int kinds = int{f.has("draw")} + int{f.has("svg")} + int{f.has("text")};
  if (kinds > 1) {
    f.fault("draws with more than one of \"draw\", \"svg\" and \"text\"");
    return;
  }
  if (f.has("box") && !f.has("draw") && !f.has("svg"))
    f.fault("field \"box\" belongs with \"draw\" or \"svg\"");
  if (const Json* list = f.array("draw")) readDrawList(f, *list, symbol, set);
  if (auto ref = f.string("svg")) readSvgFile(f, *ref, jsonFile, symbol, set);
  if (const Json* text = f.object("text")) readTextField(f, *text, symbol, set);
}

}  // namespace vantor::art
