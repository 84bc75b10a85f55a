/*
 * Drives the file-backed stores against a real folder on disk: values are set, flushed to a JSON
 * file and read back through a second provider, so that what is compared comes from the file and
 * not from memory. The fixture gives each test a folder of its own and helpers to plant, read and
 * list files in it. Further tests fix what happens to refused names, to files that hold no valid
 * store and to flushes that stop before their rename.
 */
#include "platform/services/file_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace vantor {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class FileStoreTest : public ::testing::Test {
 protected:
  // Removes the folder but does not create it, so a store has to cope with a folder that is not
  // there yet. The process id keeps test binaries running side by side apart. A parameterised test
  // has a slash in its name, which puts its folder one level deeper.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() /
              ("vantor-stores-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path file(const std::string& name) const { return folder_ / (name + ".json"); }
  void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // Binary mode writes the bytes as given. The stream is a temporary, so the file is closed at
    // the end of this statement, before a provider opens it.
    std::ofstream(path, std::ios::binary) << text;
  }
  // A file that cannot be opened reads as an empty string, so a test that expects empty contents
  // has to check first that the file exists.
  static std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> filesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Opens the store in a provider of its own, as a later run of the game would.
  static std::shared_ptr<Store> reopen(const fs::path& folder, const std::string& name) {
    // A new provider shares no open store with the one under test, so the values can only come
    // from the file, even while the first store is still held.
    FileStoreProvider provider(folder);
    return provider.open(name);
  }

  fs::path folder_;
};

// A saved game in small: every kind of value a level writes.
StoreMap savedGame() {
  StoreMap values;
  values["SameCount"] = 0;
  values["SAME_HIT_ARR"] = false;
  values["GME_STARTED"] = true;
  values["Score"] = 1234;
  // Has no exact binary form, so it comes back equal only if enough digits are written.
  values["fraction"] = 0.1;
  values["negative"] = -7.25;
  // 2^53 - 1: up to here a double holds each whole number exactly.
  values["big"] = 9007199254740991.0;
  values["empty"] = "";
  values["text"] = "ä \"quoted\" \\ line\nbreak";
  values["GME_ARRAY"] = StoreList{};
  values["GME_BTNARR"] = StoreList{"", "", StoreList{1, 0, 1}, StoreList{0, 1, 1}};
  values["OBJECTTAKE_ARR"] = StoreList{"", StoreList{"", 1}, StoreList{"", 0}};
  values["mixed"] = StoreList{true, 2.5, "x", StoreList{StoreList{false}}};
  return values;
}

TEST_F(FileStoreTest, EveryKindOfValueSurvivesAFlushAndAFreshOpen) {
  {
    FileStoreProvider provider(folder_);
    auto store = provider.open("Vantor01");
    ASSERT_TRUE(store);
    for (const auto& [key, value] : savedGame()) store->set(key, value);
    EXPECT_TRUE(store->flush());
  }
  auto store = reopen(folder_, "Vantor01");
  ASSERT_TRUE(store);
  const StoreMap expected = savedGame();
  // Catches extra keys, which the loop over the expected ones would miss.
  EXPECT_EQ(store->size(), expected.size());
  for (const auto& [key, value] : expected) {
    EXPECT_TRUE(store->has(key)) << key;
    EXPECT_EQ(store->get(key), value) << key;
  }
  // Numbers stay numbers: an integer written is not read back as something else.
  EXPECT_TRUE(store->get("Score").isNumber());
  EXPECT_EQ(store->get("Score").number(), 1234);
}

TEST_F(FileStoreTest, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
  {
    FileStoreProvider provider(folder_);
    auto store = provider.open("Vantor01");
    // The byte 0xff cannot occur in valid UTF-8. The flush still has to succeed, and the check
    // below compares only the two bytes before it, leaving the replacement itself open.
    store->set("text", std::string("ok\xff"));
    store->set("Score", 9);
    ASSERT_TRUE(store->flush());
  }
  auto store = reopen(folder_, "Vantor01");
  EXPECT_EQ(store->get("Score"), StoreValue(9)) << "the rest of the save is kept";
  EXPECT_EQ(store->get("text").text().substr(0, 2), "ok");
}

TEST_F(FileStoreTest, SizeIsZeroExactlyWhenEmpty) {
  FileStoreProvider provider(folder_);
  auto store = provider.open("Vantor02");
  EXPECT_EQ(store->size(), 0u);
  store->set("GameComplete", false);  // a false value is still a value
  EXPECT_EQ(store->size(), 1u);
  store->set("GameComplete", true);
  EXPECT_EQ(store->size(), 1u);
  store->clear();
  EXPECT_EQ(store->size(), 0u);
  EXPECT_FALSE(store->has("GameComplete"));
}

TEST_F(FileStoreTest, ClearEmptiesTheStoreAndRemovesItsFile) {
  {
    FileStoreProvider provider(folder_);
    auto store = provider.open("Vantor03");
    store->set("Score", 5);
    ASSERT_TRUE(store->flush());
    ASSERT_TRUE(fs::exists(file("Vantor03")));
    // Takes the file away at once, without a flush.
    store->clear();
    EXPECT_EQ(store->size(), 0u);
    EXPECT_FALSE(fs::exists(file("Vantor03")));
  }
  EXPECT_EQ(reopen(folder_, "Vantor03")->size(), 0u);
}

TEST_F(FileStoreTest, UnflushedValuesAreNotWritten) {
  FileStoreProvider provider(folder_);
  auto store = provider.open("Vantor01");
  store->set("Score", 5);
  EXPECT_FALSE(fs::exists(file("Vantor01")));
}

TEST_F(FileStoreTest, OpeningANameTwiceGivesTheSameStoreWhileItIsOpen) {
  FileStoreProvider provider(folder_);
  auto first = provider.open("MAINSHARED");
  first->set("k", 1);
  // Compares the pointers, not the contents: both handles lead to one store object.
  EXPECT_EQ(provider.open("MAINSHARED"), first);
  EXPECT_NE(provider.open("adFreeORV"), first);
}

TEST_F(FileStoreTest, AStoreOutlivingItsProviderStillFlushes) {
  std::shared_ptr<Store> store;
  {
    FileStoreProvider provider(folder_);
    store = provider.open("Vantor01");
  }
  // The provider is already gone, so the store itself must hold all that a flush needs.
  store->set("Score", 3);
  EXPECT_TRUE(store->flush());
  EXPECT_EQ(reopen(folder_, "Vantor01")->get("Score"), StoreValue(3));
}

TEST_F(FileStoreTest, NamesThatAreNotPlainWordsAreRefused) {
  FileStoreProvider provider(folder_);
  // The explicit length of 5 keeps the zero byte inside the name; from the bare literal the string
  // would end there and become the plain word "nul". The 65 letters are refused for their length,
  // since letters as such pass below.
  const std::vector<std::string> refused = {
      "",     "../Vantor01", "a/b",    "..",          ".",         "two words",
      "x\\y", "C:",          "a.json", {"nul\0x", 5}, "trailing ", std::string(65, 'a')};
  ::testing::internal::CaptureStderr();
  for (const std::string& name : refused) EXPECT_EQ(provider.open(name), nullptr) << name;
  const std::string warnings = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(warnings.find("\"../Vantor01\""), std::string::npos) << warnings;
  for (const std::string name : {"Vantor01", "MAINSHARED", "adFreeORV", "a_b-c", "9"})
    EXPECT_NE(provider.open(name), nullptr) << name;
  // Where "../Vantor01" would have ended up, one level above the stores' folder.
  EXPECT_FALSE(fs::exists(folder_.parent_path() / "Vantor01.json"));
}

struct DamagedCase {
  const char* what;
  std::string text;
};

class DamagedStoreTest : public FileStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideNamedInAWarningAndTheStoreOpensEmpty) {
  writeFile(file("Vantor01"), GetParam().text);
  FileStoreProvider provider(folder_);

  ::testing::internal::CaptureStderr();
  auto store = provider.open("Vantor01");
  const std::string warning = ::testing::internal::GetCapturedStderr();

  ASSERT_TRUE(store);
  EXPECT_EQ(store->size(), 0u);
  const fs::path aside = folder_ / "Vantor01.json.damaged-1";
  ASSERT_TRUE(fs::exists(aside));
  EXPECT_EQ(readFile(aside), GetParam().text) << "nothing of the damaged file may be lost";
  EXPECT_FALSE(fs::exists(file("Vantor01")));
  EXPECT_NE(warning.find(file("Vantor01").string()), std::string::npos) << warning;
  EXPECT_NE(warning.find(aside.string()), std::string::npos) << warning;

  // The store works on: the next flush writes a good file beside the damaged one.
  store->set("Score", 1);
  EXPECT_TRUE(store->flush());
  EXPECT_EQ(reopen(folder_, "Vantor01")->get("Score"), StoreValue(1));
}

// 60 characters long; the "cut short" case keeps the first 30 and so breaks off inside the word
// "version".
const std::string kGood = R"({"format": "vantor-store", "version": 1, "values": {"a": 1}})";

// The first three cases are not JSON at all. The others are well-formed but not a store: the
// format header is absent, the version is another, the values are no object, or a value is of a
// kind or depth that is refused. The garbage case passes its length of 12 because its first byte
// is zero and would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedStoreTest,
    ::testing::Values(
        DamagedCase{"empty", ""}, DamagedCase{"cut short", kGood.substr(0, kGood.size() / 2)},
        DamagedCase{"garbage", std::string("\x00\xff\x13 not json", 12)},
        DamagedCase{"array", "[1, 2, 3]"}, DamagedCase{"plain map", R"({"a": 1})"},
        DamagedCase{"newer format",
                    R"({"format": "vantor-store", "version": 2, "values": {"a": 1}})"},
        DamagedCase{"values not an object",
                    R"({"format": "vantor-store", "version": 1, "values": [1]})"},
        DamagedCase{"null value",
                    R"({"format": "vantor-store", "version": 1, "values": {"a": null}})"},
        DamagedCase{"object value",
                    R"({"format": "vantor-store", "version": 1, "values": {"a": {"b": 1}}})"},
        DamagedCase{"too deep", R"({"format": "vantor-store", "version": 1, "values": {"a": )" +
                                    std::string(100, '[') + std::string(100, ']') + "}}"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores here, so "cut short" becomes
      // "cut_short".
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST_F(FileStoreTest, EachDamagedFileGetsItsOwnAsideName) {
  writeFile(folder_ / "Vantor01.json.damaged-1", "an earlier one");
  writeFile(file("Vantor01"), "{broken");
  FileStoreProvider provider(folder_);
  ::testing::internal::CaptureStderr();
  provider.open("Vantor01");
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(readFile(folder_ / "Vantor01.json.damaged-1"), "an earlier one");
  EXPECT_EQ(readFile(folder_ / "Vantor01.json.damaged-2"), "{broken");
}

TEST_F(FileStoreTest, AFlushKilledBeforeTheRenameLeavesThePreviousStore) {
  {
    FileStoreProvider provider(folder_);
    auto store = provider.open("Vantor01");
    store->set("Score", 100);
    ASSERT_TRUE(store->flush());

    fs::path abandoned;
    // Set on the provider after the store was opened, and still reaches that store's flush. It
    // gets the path of the temporary file before the rename; returning false ends the flush there,
    // which then reports failure.
    provider.setBeforeRename([&](const fs::path& temporary) {
      abandoned = temporary;
      return false;  // the game dies here
    });
    store->set("Score", 200);
    EXPECT_FALSE(store->flush());
    ASSERT_FALSE(abandoned.empty());
    EXPECT_EQ(abandoned.parent_path(), folder_) << "the temporary file must be beside the store";
    EXPECT_TRUE(fs::exists(abandoned));
  }
  auto store = reopen(folder_, "Vantor01");
  EXPECT_EQ(store->get("Score"), StoreValue(100));
  // The next run tidies the abandoned temporary file away; the store file stays alone.
  EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Vantor01.json"});
}

TEST_F(FileStoreTest, AHalfWrittenTemporaryFileDoesNotDisturbTheStore) {
  {
    FileStoreProvider provider(folder_);
    auto store = provider.open("Vantor02");
    store->set("TIMECNT", 480);
    ASSERT_TRUE(store->flush());
  }
  // Planted once the store is closed, and cut off in mid-word, so taking it for the store could
  // not give 480.
  writeFile(folder_ / "Vantor02.json.tmp-99999-1", R"({"format": "vantor-st)");
  EXPECT_EQ(reopen(folder_, "Vantor02")->get("TIMECNT"), StoreValue(480));
}

TEST_F(FileStoreTest, AFlushLeavesNoTemporaryFilesBehind) {
  FileStoreProvider provider(folder_);
  auto store = provider.open("Vantor01");
  for (int i = 0; i < 3; ++i) {
    store->set("Score", i);
    ASSERT_TRUE(store->flush());
  }
  EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Vantor01.json"});
}

// Numbers go on from the highest copy instead of filling gaps. With five kept after each open, run
// 6 removes copy 1 and run 7 removes copy 2, yet the seventh file becomes copy 7 and not copy 1
// again.
TEST_F(FileStoreTest, TheNewestFiveDamagedCopiesAreKeptAndOlderOnesRemoved) {
  ::testing::internal::CaptureStderr();
  for (int run = 1; run <= 7; ++run) {
    writeFile(file("Vantor01"), "{broken " + std::to_string(run));
    // Provider and store are both temporaries, so each round opens afresh and looks at the file
    // again.
    FileStoreProvider(folder_).open("Vantor01");
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(filesInFolder(),
            (std::vector<std::string>{"Vantor01.json.damaged-3", "Vantor01.json.damaged-4",
                                      "Vantor01.json.damaged-5", "Vantor01.json.damaged-6",
                                      "Vantor01.json.damaged-7"}));
  EXPECT_EQ(readFile(folder_ / "Vantor01.json.damaged-7"), "{broken 7");
  EXPECT_EQ(readFile(folder_ / "Vantor01.json.damaged-3"), "{broken 3");
}

// Copies have to be ranked by number: as text, 1000 sorts before 996, and the newest copy would be
// removed as the oldest. The expected list below is in that text order because filesInFolder sorts
// strings.
TEST_F(FileStoreTest, AStoreWithAThousandDamagedCopiesStillSaves) {
  for (int n = 1; n < 1000; ++n)
    writeFile(folder_ / ("Vantor01.json.damaged-" + std::to_string(n)), std::to_string(n));
  // Has the prefix but no number, so it must neither upset the numbering nor be removed with the
  // old copies.
  writeFile(folder_ / "Vantor01.json.damaged-notes", "not a copy of ours");
  writeFile(file("Vantor01"), "{broken");
  FileStoreProvider provider(folder_);
  ::testing::internal::CaptureStderr();
  auto store = provider.open("Vantor01");
  const std::string warnings = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(warnings.find("Vantor01.json.damaged-1000"), std::string::npos) << warnings;
  EXPECT_EQ(store->size(), 0u);
  store->set("Score", 1);
  EXPECT_TRUE(store->flush());
  EXPECT_EQ(reopen(folder_, "Vantor01")->get("Score"), StoreValue(1));
  EXPECT_EQ(readFile(folder_ / "Vantor01.json.damaged-1000"), "{broken");
  EXPECT_EQ(filesInFolder(),
            (std::vector<std::string>{"Vantor01.json", "Vantor01.json.damaged-1000",
                                      "Vantor01.json.damaged-996", "Vantor01.json.damaged-997",
                                      "Vantor01.json.damaged-998", "Vantor01.json.damaged-999",
                                      "Vantor01.json.damaged-notes"}));
}

}  // namespace
}  // namespace vantor
