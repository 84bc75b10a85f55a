/*
 * Turns SVG text into a flat list of tags with their line numbers, and gathers the text of style
 * elements. Reader's run jumps from one '<' to the next and lets the helper for that construct
 * step past it; pos_ changes only in advanceTo, which keeps line_ in step. A construct that never
 * closes ends the scan with a fault, and the tags read before it are kept. The functions at the
 * end look up attributes, split style text and work out the picture's size from the scan.
 */
#include "platform/art/svg_scan.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace vantor::art {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
// Also decides where an unquoted value ends: width=10/> gives "10" and then a self-closing tag.
bool isNameChar(char c) {
  return !isSpace(c) && c != '=' && c != '>' && c != '/' && c != '<' && c != '"' && c != '\'';
}

std::string trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return std::string(s);
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The tag's local name: "svg:rect" is drawn as "rect".
std::string localName(std::string name) {
  // Applied to tag names only; attribute names keep their prefix.
  const auto colon = name.find(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  SvgScan run() {
    SvgScan out;
    std::string openStyle;  // text gathered inside <style>
    bool inStyle = false;
    int styleLine = 1;
    while (pos_ < text_.size()) {
      const auto lt = text_.find('<', pos_);
      // With no further '<' the length is larger than the text, and substr cuts it to what
      // remains.
      if (inStyle) openStyle += std::string(text_.substr(pos_, lt - pos_));
      if (lt == std::string_view::npos) break;
      advanceTo(lt);
      // Comments and CDATA must be tested before "<!", which begins both of them.
      if (startsWith("<!--")) {
        if (!skipPast("-->")) return failed(out, "a comment is not closed");
      } else if (startsWith("<![CDATA[")) {
        const auto start = pos_ + 9;
        if (!skipPast("]]>")) return failed(out, "a CDATA section is not closed");
        // The 9 above is the length of "<![CDATA[" and the 3 that of "]]>", so just the content
        // joins the sheet.
        if (inStyle) openStyle += std::string(text_.substr(start, pos_ - 3 - start));
      } else if (startsWith("<?")) {
        if (!skipPast("?>")) return failed(out, "a processing instruction is not closed");
      } else if (startsWith("<!")) {
        if (!skipDeclaration()) return failed(out, "a declaration is not closed");
      } else {
        SvgTag tag;
        if (!readTag(tag)) return failed(out, "a tag is not closed");
        if (tag.name == "style") {
          if (tag.closing && inStyle) {
            out.styleSheets.emplace_back(styleLine, openStyle);
            inStyle = false;
          } else if (!tag.closing && !tag.selfClosing) {
            inStyle = true;
            styleLine = tag.line;
            openStyle.clear();
          }
        }
        // Style tags are listed too, so a caller that follows nesting sees both the opening and
        // the closing one.
        out.tags.push_back(std::move(tag));
      }
    }
    return out;
  }

 private:
  SvgScan& failed(SvgScan& out, std::string what) {
    // The helpers return false before they advance, so line_ is still the line where the unclosed
    // construct begins.
    out.fault = "line " + std::to_string(line_) + ": " + what;
    return out;
  }
  bool startsWith(std::string_view s) const { return text_.substr(pos_).starts_with(s); }
  // Moves forward only: the newlines between the old and new position are counted, and `to` must
  // not lie before pos_.
  void advanceTo(std::size_t to) {
    to = std::min(to, text_.size());
    line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                         text_.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
    pos_ = to;
  }
  bool skipPast(std::string_view end) {
    const auto at = text_.find(end, pos_);
    if (at == std::string_view::npos) return false;
    advanceTo(at + end.size());
    return true;
  }
  // <!DOCTYPE svg [ ... ]>: the internal subset may hold '>' characters.
  bool skipDeclaration() {
    std::size_t i = pos_ + 2;
    int depth = 0;
    for (; i < text_.size(); ++i) {
      // In <!DOCTYPE svg [<!ENTITY a "b">]> the first '>' is met at depth 1 and passed over; the
      // second ends the declaration.
      if (text_[i] == '[') ++depth;
      if (text_[i] == ']') --depth;
      if (text_[i] == '>' && depth <= 0) break;
    }
    if (i >= text_.size()) return false;
    advanceTo(i + 1);
    return true;
  }
  bool readTag(SvgTag& tag) {
    // Taken before advancing, so a tag spread over several lines is reported where it starts.
    tag.line = line_;
    std::size_t i = pos_ + 1;
    if (i < text_.size() && text_[i] == '/') {
      tag.closing = true;
      ++i;
    }
    const std::size_t nameStart = i;
    while (i < text_.size() && isNameChar(text_[i])) ++i;
    tag.name = localName(lower(std::string(text_.substr(nameStart, i - nameStart))));
    for (;;) {
      while (i < text_.size() && isSpace(text_[i])) ++i;
      if (i >= text_.size()) return false;
      if (text_[i] == '>') break;
      if (text_[i] == '<') return false;  // the tag never closed before the next one began
      if (text_[i] == '/') {
        tag.selfClosing = true;
        ++i;
        continue;
      }
      const std::size_t keyStart = i;
      while (i < text_.size() && isNameChar(text_[i])) ++i;
      std::string key = lower(std::string(text_.substr(keyStart, i - keyStart)));
      // A stray quote or '=' gives an empty key; without the step a quote would hold the loop in
      // place.
      if (key.empty()) ++i;  // a stray character; step over it
      while (i < text_.size() && isSpace(text_[i])) ++i;
      std::string value;
      // An attribute without '=' is kept, with an empty value.
      if (i < text_.size() && text_[i] == '=') {
        ++i;
        while (i < text_.size() && isSpace(text_[i])) ++i;
        if (i < text_.size() && (text_[i] == '"' || text_[i] == '\'')) {
          const char quote = text_[i];
          // Only the same quote ends the value, so it may contain '>', '<' or the other kind of
          // quote.
          const auto close = text_.find(quote, i + 1);
          if (close == std::string_view::npos) return false;
          value = std::string(text_.substr(i + 1, close - i - 1));
          i = close + 1;
        } else {
          const std::size_t valueStart = i;
          while (i < text_.size() && isNameChar(text_[i])) ++i;
          value = std::string(text_.substr(valueStart, i - valueStart));
        }
      }
      if (!key.empty()) tag.attributes.emplace_back(std::move(key), std::move(value));
    }
    advanceTo(i + 1);
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// A length in plain numbers or pixels; nothing for other units.
std::optional<double> plainLength(std::string s) {
  s = trim(s);
  if (s.ends_with("px")) s.resize(s.size() - 2);
  if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return std::nullopt;
  // strtod rather than from_chars: the web build's standard library has no floating-point
  // from_chars.
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // The whole text must be the number, so "10mm" and "50%" give nothing. Written as !(v > 0), the
  // test refuses NaN along with zero and negatives.
  if (end != s.c_str() + s.size() || !(v > 0)) return std::nullopt;
  return v;
}

}  // namespace

// The key must be in lower case, as readTag stores names. Of duplicates the first wins, and the
// pointer is good only while the tag's attributes stay unchanged.
const std::string* SvgTag::attribute(std::string_view key) const {
  for (const auto& [k, v] : attributes)
    if (k == key) return &v;
  return nullptr;
}

SvgScan scanSvg(std::string_view text) {
  return Reader(text).run();
}

std::vector<std::pair<std::string, std::string>> styleDeclarations(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> out;
  std::size_t start = 0;
  while (start < text.size()) {
    // The last declaration may lack its semicolon; min then ends it at the end of the text.
    const auto end = std::min(text.find(';', start), text.size());
    const std::string_view decl = text.substr(start, end - start);
    const auto colon = decl.find(':');
    // Splits at the first colon and drops pieces without one: "fill: red; x" gives only fill with
    // "red".
    if (colon != std::string_view::npos)
      out.emplace_back(lower(trim(decl.substr(0, colon))), trim(decl.substr(colon + 1)));
    start = end + 1;
  }
  return out;
}

// A usable viewBox wins over width and height, and is the only source of an origin other than 0,
// 0.
std::optional<SvgSize> svgDeclaredSize(const SvgScan& scan) {
  const auto root =
      std::find_if(scan.tags.begin(), scan.tags.end(), [](const SvgTag& t) { return !t.closing; });
  if (root == scan.tags.end() || root->name != "svg") return std::nullopt;
  if (const std::string* vb = root->attribute("viewbox")) {
    std::string s = *vb;
    std::replace(s.begin(), s.end(), ',', ' ');
    double v[4];
    const char* p = s.c_str();
    int n = 0;
    for (; n < 4; ++n) {
      char* end = nullptr;
      v[n] = std::strtod(p, &end);
      if (end == p) break;
      p = end;
    }
    // Fewer than four numbers, or a width or height that is not positive, falls through to the
    // attributes below.
    if (n == 4 && v[2] > 0 && v[3] > 0) return SvgSize{v[0], v[1], v[2], v[3]};
  }
  const std::string* w = root->attribute("width");
  const std::string* h = root->attribute("height");
  if (!w || !h) return std::nullopt;
  const auto wv = plainLength(*w);
  const auto hv = plainLength(*h);
  if (!wv || !hv) return std::nullopt;
  return SvgSize{0, 0, *wv, *hv};
}

}  // namespace vantor::art
