/*
 * Turns a JSON list of drawing primitives into one SVG document plus a separate list of texts.
 * Items are taken in list order: a text is set aside, while a shape goes through geometry(), which
 * builds its element and outline box, then paint(), which adds attributes and widens that box for
 * the stroke. Markup gathers in one stream and the boxes in one running bound, and finish() sizes
 * the picture from them, so it must come last. Faults go to the caller's list, and many of them
 * still leave the item drawn, so one pass can report several.
 */
#include "platform/art/draw_list.h"

#include <cmath>
#include <sstream>
#include <tuple>

#include "platform/art/art_values.h"
#include "platform/art/svg_path_bounds.h"

namespace vantor::art {

namespace {

constexpr std::string_view kShapes[] = {"rect", "ellipse", "circle", "line", "polygon", "path"};

// An SVG attribute value: art texts may hold anything, so the markup characters are escaped.
std::string escaped(std::string_view text) {
  // Working character by character keeps an entity just added from being escaped again, which
  // successive replacements over the whole text could do.
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string attr(std::string_view name, double value) {
  return " " + std::string(name) + "=\"" + svgNumber(value) + "\"";
}
std::string attr(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + escaped(value) + "\"";
}
std::string percent(double value) {
  return svgNumber(value) + "%";
}

// Holds the state of one drawing and serves one list: finish() moves the texts out, and gradient
// ids count on from item to item.
class Composer {
 public:
  Composer(const std::string& where, std::vector<std::string>& errors)
      : where_(where), errors_(errors) {}

  void primitive(const Json& item, std::size_t index) {
    const std::string here = where_ + ": draw item " + std::to_string(index + 1);
    if (!item.is_object()) {
      errors_.push_back(here + ": must be an object, not " + jsonKind(item));
      return;
    }
    Fields f(item, here, errors_);
    // A text is recognised before the shapes, so an item with both "text" and "rect" is read as a
    // text, and text() does not list "rect" among its allowed fields.
    if (f.has("text")) return text(f);
    std::string_view shape;
    for (auto s : kShapes)
      if (f.has(s)) {
        // Two shapes in one item are a fault, but reading goes on with the one later in kShapes:
        // "rect" with "circle" continues as a circle, so its other faults are found too.
        if (!shape.empty())
          f.fault("holds both \"" + std::string(shape) + "\" and \"" + std::string(s) + "\"");
        shape = s;
      }
    if (shape.empty()) {
      f.fault("names no primitive (rect, ellipse, circle, line, polygon, path or text)");
      return;
    }
    f.allowOnly({shape, "fill", "stroke", "strokeWidth", "opacity", "fillOpacity", "strokeOpacity",
                 "gradient", "radius"});
    if (shape != "rect" && f.has("radius")) f.fault("field \"radius\" belongs to a rect");

    Bounds shapeBounds;
    std::string element;
    // A shape whose geometry cannot be read leaves neither markup nor box behind.
    if (!geometry(f, shape, element, shapeBounds)) return;
    // Must be a statement of its own ahead of the write below: paint() may put a gradient's
    // definition into body_, and that has to land before the element that refers to it.
    const std::string paintAttributes = paint(f, shapeBounds);
    body_ << element << paintAttributes << "/>\n";
    // Added only after paint(), which has widened the box by the stroke; earlier, the stroke's
    // outer part would be missing from the picture's size.
    bounds_.add(shapeBounds);
  }

  ComposedDrawing finish(const std::optional<std::vector<double>>& box) {
    ComposedDrawing out;
    out.texts = std::move(texts_);
    // Without shapes there is normally no picture, but a given box still yields one, with an empty
    // body. The box must hold four numbers, as they are read by index.
    if (bounds_.empty && !box) return out;
    double x = 0, y = 0, w = 1, h = 1;
    if (box) {
      x = (*box)[0];
      y = (*box)[1];
      w = (*box)[2];
      h = (*box)[3];
    } else {
      // Whole units, so the picture's edges fall on pixel edges at the stage's own scale.
      x = std::floor(bounds_.minX);
      y = std::floor(bounds_.minY);
      // The far edge is rounded up before the near one is subtracted: 8.5 to 42.2 gives x 8 and
      // width 43 - 8 = 35. The minimum of 1 keeps a level line without a stroke, whose box has no
      // height, from making a picture of height 0.
      w = std::max(1.0, std::ceil(bounds_.maxX) - x);
      h = std::max(1.0, std::ceil(bounds_.maxY) - y);
    }
    PictureDef p;
    p.width = w;
    p.height = h;
    p.originX = x;
    p.originY = y;
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\"" << attr("width", w) << attr("height", h)
        << " viewBox=\"" << svgNumber(x) << ' ' << svgNumber(y) << ' ' << svgNumber(w) << ' '
        << svgNumber(h) << "\">\n"
        << body_.str() << "</svg>\n";
    p.svg = svg.str();
    out.picture = std::move(p);
    return out;
  }

 private:
  void text(const Fields& f) {
    f.allowOnly({"text", "x", "y", "w", "h", "size", "color", "bold", "align"});
    DrawnText t;
    if (auto s = f.string("text")) t.text = *s;
    t.x = f.number("x").value_or(0);
    t.y = f.number("y").value_or(0);
    t.style = readTextStyle(f);
    texts_.push_back(std::move(t));
  }

  bool geometry(const Fields& f, std::string_view shape, std::string& element, Bounds& b) {
    if (shape == "rect") {
      auto r = f.numbers("rect", 4);
      if (!r) return false;
      // The names are references into the vector held by r, so r must outlive their use.
      const auto [x, y, w, h] = std::tie((*r)[0], (*r)[1], (*r)[2], (*r)[3]);
      // Only reported; the rect is still composed.
      if (w < 0 || h < 0) f.fault("a rect's width and height must not be negative");
      element = "<rect" + attr("x", x) + attr("y", y) + attr("width", w) + attr("height", h);
      if (auto radius = f.number("radius")) element += attr("rx", *radius) + attr("ry", *radius);
      b.add(x, y);
      b.add(x + w, y + h);
    } else if (shape == "ellipse") {
      auto e = f.numbers("ellipse", 4);
      if (!e) return false;
      const auto [cx, cy, rx, ry] = std::tie((*e)[0], (*e)[1], (*e)[2], (*e)[3]);
      element = "<ellipse" + attr("cx", cx) + attr("cy", cy) + attr("rx", rx) + attr("ry", ry);
      b.add(cx - rx, cy - ry);
      b.add(cx + rx, cy + ry);
    } else if (shape == "circle") {
      auto c = f.numbers("circle", 3);
      if (!c) return false;
      const auto [cx, cy, r] = std::tie((*c)[0], (*c)[1], (*c)[2]);
      element = "<circle" + attr("cx", cx) + attr("cy", cy) + attr("r", r);
      b.add(cx - r, cy - r);
      b.add(cx + r, cy + r);
    } else if (shape == "line") {
      auto l = f.numbers("line", 4);
      if (!l) return false;
      element = "<line" + attr("x1", (*l)[0]) + attr("y1", (*l)[1]) + attr("x2", (*l)[2]) +
                attr("y2", (*l)[3]);
      b.add((*l)[0], (*l)[1]);
      b.add((*l)[2], (*l)[3]);
    } else if (shape == "polygon") {
      const Json* points = f.array("polygon");
      if (!points) return false;
      std::string list;
      for (const auto& pt : *points) {
        // The order of the tests matters: the size is known to be 2 before the elements are read
        // by index.
        if (!pt.is_array() || pt.size() != 2 || !pt[0].is_number() || !pt[1].is_number()) {
          f.fault("field \"polygon\" must be a list of [x, y] points, not " + pt.dump());
          return false;
        }
        const double x = pt[0].get<double>(), y = pt[1].get<double>();
        list += (list.empty() ? "" : " ") + svgNumber(x) + "," + svgNumber(y);
        b.add(x, y);
      }
      // Too few points are reported but still composed; an empty list leaves the box empty, which
      // paint() checks for.
      if (points->size() < 3) f.fault("a polygon needs three points or more");
      element = "<polygon" + attr("points", list);
    } else {
      auto d = f.string("path");
      if (!d) return false;
      const auto pb = pathBounds(*d);
      if (!pb || pb->empty) {
        f.fault("field \"path\" is not readable path data: \"" + *d + "\"");
        return false;
      }
      b = *pb;
      element = "<path" + attr("d", *d);
    }
    return true;
  }

  // The paint attributes; widens `b` by the stroke, which may reach past the outline.
  std::string paint(const Fields& f, Bounds& b) {
    std::string out;
    // Writes a colour attribute and tells whether it paints anything. "none" is written out but
    // returns false, so a stroke of "none" does not widen the box.
    auto colour = [&](std::string_view field, std::string_view svgName) {
      auto c = f.string(field);
      if (!c) return false;
      if (*c != "none" && !parseHexColour(*c)) {
        f.fault("field \"" + std::string(field) + "\" must be #rgb, #rrggbb or none, not \"" + *c +
                "\"");
        return false;
      }
      out += attr(svgName, *c);
      return *c != "none";
    };
    if (f.has("gradient") && f.has("fill")) f.fault("holds both \"fill\" and \"gradient\"");
    // A gradient wins over a fill given beside it. When the gradient is faulty, no fill attribute
    // is written at all.
    if (const Json* g = f.object("gradient")) {
      if (auto id = gradient(*g, f.where())) out += attr("fill", "url(#" + *id + ")");
    } else {
      colour("fill", "fill");
    }
    const bool stroked = colour("stroke", "stroke");
    // 1 is also SVG's own default, so the box is right even when the attribute is left out.
    const double strokeWidth = f.number("strokeWidth").value_or(1);
    if (f.has("strokeWidth")) out += attr("stroke-width", strokeWidth);
    // An empty box has no edges to move outwards. For a box from 10 to 40 across and a stroke of
    // 2, the two calls below give 8 to 42.
    if (stroked && !b.empty) {
      // Mitred corners reach out up to about the stroke width; the box allows for that.
      b.add(b.minX - strokeWidth, b.minY - strokeWidth);
      b.add(b.maxX + strokeWidth, b.maxY + strokeWidth);
    }
    auto fraction = [&](std::string_view field, std::string_view svgName) {
      if (auto v = f.number(field)) {
        // A value out of range is reported and still written.
        if (*v < 0 || *v > 1) f.fault("field \"" + std::string(field) + "\" must be 0 to 1");
        out += attr(svgName, *v);
      }
    };
    fraction("opacity", "opacity");
    fraction("fillOpacity", "fill-opacity");
    fraction("strokeOpacity", "stroke-opacity");
    return out;
  }

  // Writes the gradient's definition ahead of the shape that uses it (the rasteriser loses a
  // gradient referenced before its definition) and returns its id.
  std::optional<std::string> gradient(const Json& g, const std::string& where) {
    Fields f(g, where + ": gradient", errors_);
    f.allowOnly({"type", "from", "to", "center", "radius", "stops"});
    const std::string type = f.string("type").value_or("linear");
    // The number is used up even if the gradient turns out faulty; ids may skip a number but do
    // not repeat within a drawing.
    const std::string id = "g" + std::to_string(++gradients_);
    std::string element;
    if (type == "linear") {
      using Pair = std::optional<std::vector<double>>;
      // The default stands in only for an absent field; one that is present but unreadable ends
      // the gradient. The percentages count across the shape's own box, SVG's default, so the
      // defaults run from its left edge to its right.
      const Pair from = f.has("from") ? f.numbers("from", 2) : Pair{{0, 0}};
      const Pair to = f.has("to") ? f.numbers("to", 2) : Pair{{100, 0}};
      if (!from || !to) return std::nullopt;
      element = "<linearGradient" + attr("id", id) + attr("x1", percent((*from)[0])) +
                attr("y1", percent((*from)[1])) + attr("x2", percent((*to)[0])) +
                attr("y2", percent((*to)[1])) + ">";
    } else if (type == "radial") {
      using Pair = std::optional<std::vector<double>>;
      const Pair center = f.has("center") ? f.numbers("center", 2) : Pair{{50, 50}};
      const double radius = f.number("radius").value_or(50);
      if (!center) return std::nullopt;
      element = "<radialGradient" + attr("id", id) + attr("cx", percent((*center)[0])) +
                attr("cy", percent((*center)[1])) + attr("r", percent(radius)) + ">";
    } else {
      f.fault("field \"type\" must be \"linear\" or \"radial\", not \"" + type + "\"");
      return std::nullopt;
    }
    const Json* stops = f.array("stops");
    if (!stops || stops->size() < 2) {
      f.fault("a gradient needs a list of two \"stops\" or more");
      return std::nullopt;
    }
    std::string stopElements;
    for (const auto& s : *stops) {
      // Each test guards the next: the array's size before its elements, and an element's type
      // before its value is taken.
      const bool ok = s.is_array() && (s.size() == 2 || s.size() == 3) && s[0].is_number() &&
                      s[1].is_string() && parseHexColour(s[1].get<std::string>()) &&
                      (s.size() == 2 || s[2].is_number());
      if (!ok) {
        f.fault("a stop must be [percent, \"#rrggbb\"] or [percent, \"#rrggbb\", opacity], not " +
                s.dump());
        return std::nullopt;
      }
      stopElements += "<stop" + attr("offset", percent(s[0].get<double>())) +
                      attr("stop-color", s[1].get<std::string>());
      if (s.size() == 3) stopElements += attr("stop-opacity", s[2].get<double>());
      stopElements += "/>";
    }
    const std::string close = type == "linear" ? "</linearGradient>" : "</radialGradient>";
    // Written only once every stop has passed, so a faulty gradient leaves no half-finished
    // definition in the body.
    body_ << "<defs>" << element << stopElements << close << "</defs>\n";
    return id;
  }

  // Both references belong to the caller and must outlive the composer.
  const std::string& where_;
  std::vector<std::string>& errors_;
  std::ostringstream body_;
  // The union of the painted shapes' boxes, strokes included; texts do not count towards it.
  Bounds bounds_;
  std::vector<DrawnText> texts_;
  int gradients_ = 0;
};

}  // namespace

// A drawing comes back even when items were faulty, so a caller learns of faults from `errors` and
// not from the result.
ComposedDrawing composeDrawList(const Json& list, const std::string& where,
                                std::vector<std::string>& errors,
                                const std::optional<std::vector<double>>& box) {
  Composer composer(where, errors);
  if (!list.is_array()) {
    errors.push_back(where + ": field \"draw\" must be a list, not " + jsonKind(list));
    return {};
  }
  for (std::size_t i = 0; i < list.size(); ++i) composer.primitive(list[i], i);
  return composer.finish(box);
}

}  // namespace vantor::art
