// A font's table directory read against the file: a font cut short is found however little of
// it is missing.
#include "platform/art/font_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vantor::art {
namespace {

// Feeds fontTableFault the shipped fonts whole, one of them cut at several lengths, and a
// collection built in memory around it. An empty optional means no fault; otherwise the returned
// text opens with the kind of fault, which the tests match as a prefix. The first two tests check
// the size read before judging the result, because a file that could not be opened reads as an
// empty string.
std::string shippedFont() {
  std::ifstream in(std::string(VANTOR_ART_DIR) + "/fonts/DejaVuSans.ttf", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FontTables, TheShippedFontsAreWhole) {
  for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    SCOPED_TRACE(name);
    std::ifstream in(std::string(VANTOR_ART_DIR) + "/fonts/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ASSERT_GT(text.str().size(), 1000u);
    EXPECT_EQ(fontTableFault(text.str()), std::nullopt);
  }
}

TEST(FontTables, AFontCutShortAnywhereIsFound) {
  const std::string font = shippedFont();
  ASSERT_GT(font.size(), 1000u);
  struct Cut {
    std::size_t keep;
    const char* fault;
  };
  // The cuts fall on both sides of the directory's bounds. A font opens with a 12-byte header
  // followed by 16-byte table records, so 12 bytes hold no record, 40 hold one and part of a
  // second, and 11 do not even hold the header.
  const Cut cuts[] = {
      {font.size() - 1, "it is cut short: table \""},
      {font.size() * 9 / 10, "it is cut short: table \""},
      {font.size() / 2, "it is cut short: table \""},
      {40, "its table directory is cut short"},
      {12, "its table directory is cut short"},
      {11, "it is too short to be a font (11 bytes)"},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.keep);
    const auto fault = fontTableFault(std::string_view(font).substr(0, cut.keep));
    ASSERT_TRUE(fault);
    // Searching backwards from position 0 can match only at the start, so 0 means the fault begins
    // with the given words.
    EXPECT_EQ(fault->rfind(cut.fault, 0), 0u) << *fault;
    if (cut.keep > 1000) {
      EXPECT_NE(fault->find(" of " + std::to_string(cut.keep)), std::string::npos) << *fault;
    }
  }
}

TEST(FontTables, ACollectionIsReadFontByFont) {
  const std::string font = shippedFont();
  // A collection of one font: its header, then the font's directory with its offsets moved on.
  std::string header = std::string("ttcf") + std::string("\0\1\0\0", 4) +
                       std::string("\0\0\0\1", 4) + std::string("\0\0\0\x10", 4);
  std::string moved = font;
  const auto tables =
      (static_cast<unsigned char>(font[4]) << 8) | static_cast<unsigned char>(font[5]);
  for (int i = 0; i < tables; ++i) {
    // The offset field stands 8 bytes into a record: the second record (i = 1) has it at 12 + 16 +
    // 8 = 36.
    const std::size_t at = 12 + 16 * static_cast<std::size_t>(i) + 8;
    std::uint32_t offset = 0;
    for (int b = 0; b < 4; ++b) offset = (offset << 8) | static_cast<unsigned char>(moved[at + b]);
    // Table offsets count from the start of the file, and the collection header puts 16 bytes in
    // front.
    offset += 16;
    // Offsets are big-endian, so the lowest byte is written last in the field and the loop runs
    // backwards.
    for (int b = 3; b >= 0; --b, offset >>= 8) moved[at + b] = static_cast<char>(offset & 0xFF);
  }
  const std::string collection = header + moved;
  EXPECT_EQ(fontTableFault(collection), std::nullopt);
  const auto cut = fontTableFault(std::string_view(collection).substr(0, collection.size() / 2));
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->rfind("font 1 of the collection: it is cut short", 0), 0u) << *cut;
}

}  // namespace
}  // namespace vantor::art
