/*
 * Walks the tags of a scanned SVG document and words a message for each form that the rasteriser
 * misdraws. checkSvg scans first and hands back a scan fault alone; otherwise Checker collects the
 * gradient ids, then visits the tags in document order. A stack of Paint follows the nesting, so
 * an element starts from its parent's paint, and the set of gradients defined so far grows along
 * the way. Style sheets come last and use neither the stack nor the gradient sets.
 */
#include "platform/art/svg_rules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "platform/art/svg_scan.h"

namespace vantor::art {

namespace {

// Elements the rasteriser skips or draws although they should not be drawn.
const std::map<std::string_view, std::string_view>& refusedElements() {
  // The keys are in lower case because the scanner lowers tag names before they are looked up
  // here; a key such as "textPath" would never match.
  static const std::map<std::string_view, std::string_view> elements = {
      {"text", "<text> is not drawn (use a text primitive or a text field)"},
      {"tspan", "<tspan> is not drawn (use a text primitive or a text field)"},
      {"textpath", "<textPath> is not drawn (use a text primitive or a text field)"},
      {"use", "<use> is not drawn (copy the shapes instead)"},
      {"image", "<image> is not drawn"},
      {"clippath", "<clipPath> is not applied (clip the shapes themselves)"},
      {"mask", "<mask> is not applied"},
      {"filter", "<filter> is not applied"},
      {"pattern", "a <pattern> fill makes the shape vanish"},
      {"symbol", "<symbol> is drawn in place instead of being kept for reuse"},
      {"foreignobject", "<foreignObject> is not drawn"},
  };
  return elements;
}

// Looked up for attributes, for declarations inside a style attribute and for style sheets, so an
// entry added here takes effect in all three.
const std::map<std::string_view, std::string_view>& refusedAttributes() {
  static const std::map<std::string_view, std::string_view> attributes = {
      {"clip-path", "clip-path is not applied"},
      {"mask", "mask is not applied"},
      {"filter", "filter is not applied"},
      {"gradienttransform", "gradientTransform is not applied"},
  };
  return attributes;
}

bool isPaintProperty(std::string_view p) {
  return p == "fill" || p == "stroke";
}
bool isColourProperty(std::string_view p) {
  return isPaintProperty(p) || p == "stop-color" || p == "color" || p == "flood-color" ||
         p == "lighting-color";
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

// The id in "url(#id)" (or "url('#id')"), if the value is one.
std::optional<std::string> urlTarget(std::string_view value) {
  // Only the test for "url(" ignores case; the id keeps its own, since ids are case-sensitive. "
  // url('#sky') " is trimmed, cut to '#sky' with its quotes, and ends as sky.
  std::string v = trimmed(value);
  if (!lower(v).starts_with("url(")) return std::nullopt;
  const auto close = v.find(')');
  // Without a closing bracket the rest of the value is taken as the id.
  std::string inner = trimmed(
      std::string_view(v).substr(4, close == std::string::npos ? std::string::npos : close - 4));
  if (inner.size() >= 2 && (inner.front() == '\'' || inner.front() == '"'))
    inner = inner.substr(1, inner.size() - 2);
  if (inner.starts_with('#')) inner.erase(0, 1);
  return inner;
}

// True for an empty string as well; a bare "#" is refused by colourFault's length tests instead.
bool isHex(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Why a colour value is drawn wrongly, or nothing when it is drawn as written.
std::optional<std::string> colourFault(std::string_view property, std::string_view raw) {
  // Comparisons use the lowered, trimmed copy, while the message quotes the value as the artist
  // wrote it.
  const std::string v = lower(trimmed(raw));
  const std::string what = std::string(property) + " \"" + std::string(raw) + "\"";
  if (v == "none" || v == "black" || v == "white") return std::nullopt;
  if (v.starts_with('#')) {
    const std::string hex = v.substr(1);
    if (!isHex(hex)) return what + " is not a colour";
    if (hex.size() == 3 || hex.size() == 6) return std::nullopt;
    // Four or eight digits carry an alpha, as in "#ff000080", and get a message of their own that
    // names the property to use instead.
    if (hex.size() == 4 || hex.size() == 8)
      return what + ": the alpha of #rrggbbaa is dropped (use " + std::string(property) +
             "-opacity)";
    return what + " is not a colour";
  }
  if (v.starts_with("rgba(") || v.starts_with("hsl(") || v.starts_with("hsla("))
    return what + " is drawn grey (use #rrggbb and an opacity)";
  if (v.starts_with("rgb(")) {
    // Only the form with two commas passes: "rgb(255, 0, 0)" does, "rgb(255 0 0)" does not. The
    // numbers themselves are not examined.
    if (std::count(v.begin(), v.end(), ',') != 2) return what + " is drawn grey (use #rrggbb)";
    return std::nullopt;
  }
  if (v.starts_with("url(")) {
    // Accepted here by its form only; for elements, checkElement then passes the id to
    // checkReference.
    if (isPaintProperty(property)) return std::nullopt;
    return what + ": a reference is not a colour";
  }
  if (v == "transparent") return what + " is drawn grey (use none)";
  // Whatever matched no case above ends here, so "red" is reported, and so are keywords such as
  // "inherit" and "currentColor".
  return what + " is drawn grey (named colours other than none, black and white are not drawn)";
}

// The paint state that nested elements inherit.
struct Paint {
  // Set by the form of the value: a url() reference counts, whether or not its id was found.
  bool fillIsGradient = false;
  bool fillOpacitySet = false;
  bool strokeIsGradient = false;
  bool strokeOpacitySet = false;
};

// Containers such as <g> may set paint but draw nothing themselves, so combinations of paint are
// judged only on these elements.
bool draws(std::string_view element) {
  static const std::set<std::string_view> shapes = {"path", "rect",     "circle", "ellipse",
                                                    "line", "polyline", "polygon"};
  return shapes.contains(element);
}

bool isGradient(std::string_view element) {
  return element == "lineargradient" || element == "radialgradient";
}

// Tells "0.5" from "50%". A blank value is not a number either, so it raises no fault.
bool isPlainNumber(std::string_view v) {
  const std::string t = trimmed(v);
  return !t.empty() && t.back() != '%';
}

// Serves one scan and one run: it keeps a reference to the scan, which must outlive it, and run
// moves the fault list out.
class Checker {
 public:
  // The ids are gathered before the walk so that checkReference can tell a gradient that comes too
  // late from one that does not exist.
  explicit Checker(const SvgScan& scan) : scan_(scan) {
    for (const auto& tag : scan.tags)
      if (!tag.closing && isGradient(tag.name))
        if (const std::string* id = tag.attribute("id")) allGradients_.insert(*id);
  }

  std::vector<std::string> run() {
    const auto root = std::find_if(scan_.tags.begin(), scan_.tags.end(),
                                   [](const SvgTag& t) { return !t.closing; });
    if (root == scan_.tags.end() || root->name != "svg") {
      faults_.push_back("line 1: not an SVG document (no <svg> element)");
      return std::move(faults_);
    }
    // The bottom entry is the default paint and is never popped, so stack.back() stays valid even
    // when the document has more closing tags than opening ones.
    std::vector<Paint> stack{Paint{}};
    for (const auto& tag : scan_.tags) {
      if (tag.closing) {
        if (stack.size() > 1) stack.pop_back();
        continue;
      }
      // A copy, which checkElement then changes: children see the result through the stack, but
      // siblings do not.
      Paint paint = stack.back();
      checkElement(tag, paint);
      if (isGradient(tag.name))
        if (const std::string* id = tag.attribute("id")) definedGradients_.insert(*id);
      // A self-closing tag has no closing tag to pop its entry, so pushing it would leak its paint
      // to the elements after it.
      if (!tag.selfClosing) stack.push_back(paint);
    }
    for (const auto& [line, sheet] : scan_.styleSheets) checkStyleSheet(line, sheet);
    return std::move(faults_);
  }

 private:
  void fault(int line, std::string what) {
    faults_.push_back("line " + std::to_string(line) + ": " + std::move(what));
  }

  void checkElement(const SvgTag& tag, Paint& paint) {
    if (auto it = refusedElements().find(tag.name); it != refusedElements().end())
      fault(tag.line, std::string(it->second));
    if (isGradient(tag.name)) checkGradient(tag);

    // Attributes and style declarations go into one list, so fill="red" and style="fill:red" meet
    // the same tests.
    std::vector<std::pair<std::string, std::string>> properties;
    for (const auto& [key, value] : tag.attributes) {
      if (auto it = refusedAttributes().find(key); it != refusedAttributes().end())
        fault(tag.line, std::string(it->second));
      if (key == "style")
        for (auto& decl : styleDeclarations(value)) properties.push_back(std::move(decl));
      else
        properties.emplace_back(key, value);
    }
    for (const auto& [property, value] : properties) {
      // A refused name written as an attribute was already reported in the loop above. This
      // catches the ones that stand only in the style, and keeps an element with both from being
      // reported twice.
      if (property != "style" && refusedAttributes().contains(property) &&
          !tagHasAttribute(tag, property))
        fault(tag.line, std::string(refusedAttributes().at(property)));
      if (isColourProperty(property))
        if (auto why = colourFault(property, value)) fault(tag.line, *why);
      if (isPaintProperty(property)) {
        const auto target = urlTarget(value);
        if (target) checkReference(tag.line, *target);
        (property == "fill" ? paint.fillIsGradient : paint.strokeIsGradient) = target.has_value();
      }
      // An explicit 1 clears the mark, so a child can undo an opacity its parent set.
      if (property == "fill-opacity") paint.fillOpacitySet = trimmed(value) != "1";
      if (property == "stroke-opacity") paint.strokeOpacitySet = trimmed(value) != "1";
    }
    // Gradient and opacity may come from different levels. In <g fill="url(#a)"><rect
    // fill-opacity="0.5"/></g> neither tag is at fault alone; the rect inherits the gradient, adds
    // the opacity and is reported on its own line.
    if (draws(tag.name)) {
      if (paint.fillIsGradient && paint.fillOpacitySet)
        fault(tag.line, "fill-opacity on a gradient fill is not applied (use stop-opacity)");
      if (paint.strokeIsGradient && paint.strokeOpacitySet)
        fault(tag.line, "stroke-opacity on a gradient stroke is not applied (use stop-opacity)");
    }
  }

  static bool tagHasAttribute(const SvgTag& tag, std::string_view key) {
    return tag.attribute(key) != nullptr;
  }

  // Plain numbers are accepted only with userSpaceOnUse; a gradient that names no units is held to
  // percentages. So x2="100%" passes and x2="1" is reported. The first such coordinate ends the
  // check, giving one fault per gradient.
  void checkGradient(const SvgTag& tag) {
    const std::string* units = tag.attribute("gradientunits");
    if (units && trimmed(*units) == "userSpaceOnUse") return;
    for (const char* coord : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
      const std::string* v = tag.attribute(coord);
      if (v && isPlainNumber(*v)) {
        fault(tag.line, std::string("gradient coordinate ") + coord + "=\"" + *v +
                            "\" is drawn flat (use percentages or userSpaceOnUse)");
        return;
      }
    }
  }

  // Depends on run adding ids as it goes: a shape that stands before its gradient finds the id in
  // allGradients_ but not yet in definedGradients_.
  void checkReference(int line, const std::string& id) {
    if (definedGradients_.contains(id)) return;
    if (allGradients_.contains(id))
      fault(line, "gradient \"#" + id + "\" is used before it is defined (the shape vanishes)");
    else
      fault(line, "paint \"url(#" + id + ")\" names no gradient");
  }

  // Style sheets apply anywhere, so only the values themselves are checked here.
  void checkStyleSheet(int line, const std::string& sheet) {
    std::size_t pos = 0;
    while (pos < sheet.size()) {
      const auto open = sheet.find('{', pos);
      if (open == std::string::npos) break;
      // Selectors are skipped and only the text between braces is read. A block that is never
      // closed runs to the end of the sheet and is the last one checked.
      const auto close = sheet.find('}', open);
      const std::string body =
          sheet.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
      // Reset for each block, so a gradient in one rule is not paired with an opacity in another.
      bool gradientFill = false, fillOpacity = false;
      for (const auto& [property, value] : styleDeclarations(body)) {
        if (auto it = refusedAttributes().find(property); it != refusedAttributes().end())
          fault(line, std::string(it->second));
        if (isColourProperty(property))
          if (auto why = colourFault(property, value)) fault(line, *why);
        if (property == "fill") gradientFill = urlTarget(value).has_value();
        if (property == "fill-opacity") fillOpacity = trimmed(value) != "1";
      }
      if (gradientFill && fillOpacity)
        fault(line, "fill-opacity on a gradient fill is not applied (use stop-opacity)");
      if (close == std::string::npos) break;
      pos = close + 1;
    }
  }

  const SvgScan& scan_;
  std::set<std::string> allGradients_;
  std::set<std::string> definedGradients_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> checkSvg(std::string_view svgText) {
  const SvgScan scan = scanSvg(svgText);
  // The scan stopped at this fault, so the tags it did collect are an incomplete document and are
  // not checked.
  if (scan.fault) return {*scan.fault};
  return Checker(scan).run();
}

}  // namespace vantor::art
