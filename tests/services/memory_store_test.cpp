/*
 * Checks the stores that live in memory, where set() changes the open store and flush() makes the
 * saved copy that a later run would find. The provider stands in for the disk: it hands out
 * stores, keeps the saved copies across restart() and can be told to let flushes fail.
 */
#include "platform/services/memory_store.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(MemoryStore, OnlyWhatWasFlushedSurvivesARestart) {
  MemoryStoreProvider stores;
  auto store = stores.open("Vantor01");
  store->set("Score", 10);
  ASSERT_TRUE(store->flush());
  store->set("Score", 20);  // never flushed: lost when the game is killed
  EXPECT_EQ(stores.flushCount("Vantor01"), 1);

  // The test gives up its own handle first, so that no store of the earlier run is still held when
  // the next one opens.
  store.reset();
  stores.restart();
  EXPECT_EQ(stores.open("Vantor01")->get("Score"), StoreValue(10));
  EXPECT_EQ(stores.saved("Vantor01")->at("Score"), StoreValue(10));
}

TEST(MemoryStore, AnOpenStoreIsSharedByEveryOpenOfItsName) {
  MemoryStoreProvider stores;
  auto first = stores.open("Vantor02");
  first->set("GME_FRAME", 3);
  EXPECT_EQ(stores.open("Vantor02")->get("GME_FRAME"), StoreValue(3));
  EXPECT_FALSE(stores.saved("Vantor02")) << "nothing flushed yet";
}

TEST(MemoryStore, ClearRemovesTheSavedCopy) {
  MemoryStoreProvider stores;
  stores.preload("Vantor03", {{"Score", 7}});
  auto store = stores.open("Vantor03");
  EXPECT_EQ(store->size(), 1u);
  store->clear();
  EXPECT_EQ(store->size(), 0u);
  EXPECT_FALSE(stores.saved("Vantor03"));
}

TEST(MemoryStore, AFailingFlushKeepsTheEarlierCopy) {
  MemoryStoreProvider stores;
  auto store = stores.open("Vantor01");
  store->set("Score", 1);
  ASSERT_TRUE(store->flush());
  // Set on the provider, yet it reaches a store that is already open.
  stores.setFlushFails(true);
  store->set("Score", 2);
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(stores.saved("Vantor01")->at("Score"), StoreValue(1));
}

TEST(MemoryStore, RefusesNamesThatAreNotPlainWords) {
  MemoryStoreProvider stores;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(stores.open("../x"), nullptr);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("../x"), std::string::npos);
}

TEST(StoreValue, AbsentKeysAndWrongKindsReadAsEmpty) {
  MemoryStoreProvider stores;
  auto store = stores.open("s");
  EXPECT_FALSE(store->has("missing"));
  EXPECT_EQ(store->get("missing").text(), "");
  // Reading the wrong kind gives that kind's empty value instead of an error, so a 0 or "" alone
  // does not tell whether such a value was stored.
  const StoreValue number(3);
  EXPECT_EQ(number.text(), "");
  EXPECT_TRUE(number.list().empty());
  EXPECT_FALSE(number.boolean());
  EXPECT_EQ(StoreValue("x").number(), 0);
}

}  // namespace
}  // namespace vantor
