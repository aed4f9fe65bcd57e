/*
 * Tests a dictionary that remembers insertion order, and the helpers built on it. The first test
 * exercises the container through additions, removals and overwrites. The others check safe access
 * and a shuffle that returns a new dictionary, whose order depends only on the shared generator's
 * seed.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "app/util/pure/DictionaryExtension.h"

namespace Library::Extensions {
namespace {

using Dictionary = OrderedDictionary<std::string, int>;
// The aliases in both namespaces must stay the same types.
static_assert(std::is_same_v<Kavu::GameUtils::DictionaryExtension, DictionaryExtension>);
static_assert(std::is_same_v<Kavu::GameUtils::OrderedDictionary<std::string, int>, Dictionary>);

std::vector<std::string> Keys(const Dictionary& d) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : d) keys.push_back(k);
  return keys;
}

// Keys are multiples of 7 as text and values multiples of 10, so i = 2 adds "14" with 20. A key
// thus never equals its position.
Dictionary Numbered(int count) {
  Dictionary d;
  for (int i = 0; i < count; ++i) d.Add(std::to_string(i * 7), i * 10);
  return d;
}

TEST(OrderedDictionary, IteratesInInsertionOrderThroughRemovals) {
  Dictionary d;
  for (const char* k : {"zebra", "apple", "mango", "kiwi"}) EXPECT_TRUE(d.Add(k, 1));
  // Add refuses a key that is present and leaves its value alone, unlike the index operator used
  // below.
  EXPECT_FALSE(d.Add("apple", 2));
  EXPECT_EQ(*d.Find("apple"), 1);
  EXPECT_TRUE(d.Remove("apple"));
  EXPECT_FALSE(d.Remove("apple"));
  d["apple"] = 3;  // comes back at the end
  d["kiwi"] = 4;
  EXPECT_EQ(Keys(d), (std::vector<std::string>{"zebra", "mango", "kiwi", "apple"}));
  // Removing "apple" moved "mango" and "kiwi" one place forward, so their stored positions had to
  // follow.
  EXPECT_EQ(*d.Find("kiwi"), 4);  // the index still points at the right entries
  EXPECT_EQ(*d.Find("apple"), 3);
  int v = 0;
  EXPECT_TRUE(d.TryGetValue("mango", v));
  EXPECT_EQ(v, 1);
  EXPECT_FALSE(d.TryGetValue("pear", v));
}

TEST(DictionaryExtension, AddSafeOverwritesInPlaceOrAppends) {
  Dictionary d;
  d.Add("a", 1);
  d.Add("b", 2);
  DictionaryExtension::AddSafe(d, "a", 5);
  DictionaryExtension::AddSafe(d, "c", 3);
  EXPECT_EQ(Keys(d), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(DictionaryExtension::GetSafe(d, "a", -1), 5);
  EXPECT_EQ(DictionaryExtension::GetSafe(d, "c", -1), 3);
  EXPECT_EQ(DictionaryExtension::GetSafe(d, "missing", -1), -1);
  // Without a default of its own the call returns the value type's default, 0 for int.
  EXPECT_EQ(DictionaryExtension::GetSafe(d, "missing"), 0);
  EXPECT_EQ(d.Count(), 3u);
}

TEST(DictionaryExtension, ShuffleIsASeededPermutationInANewDictionary) {
  const Dictionary original = Numbered(20);
  engine::Random::Shared().Seed(2024);
  const Dictionary shuffled = DictionaryExtension::Shuffle(original);
  // Exactly one shared draw seeds the shuffle's own generator.
  engine::Random reference(2024);
  // Skips the one value that the shuffle should have used, so both generators now stand at the
  // same place.
  reference.NextUInt();
  EXPECT_EQ(engine::Random::Shared().NextUInt(), reference.NextUInt());

  EXPECT_EQ(original, Numbered(20));
  ASSERT_EQ(shuffled.Count(), original.Count());
  // Stored values run from 0 to 190, so -1 can only mean that a key was lost.
  for (const auto& [k, v] : original) EXPECT_EQ(DictionaryExtension::GetSafe(shuffled, k, -1), v) << k;
  EXPECT_NE(Keys(shuffled), Keys(original));

  // The same shared seed must give the same order again, and a different seed another one.
  engine::Random::Shared().Seed(2024);
  EXPECT_EQ(Keys(DictionaryExtension::Shuffle(original)), Keys(shuffled));
  engine::Random::Shared().Seed(7);
  EXPECT_NE(Keys(DictionaryExtension::Shuffle(original)), Keys(shuffled));
  EXPECT_EQ(DictionaryExtension::Shuffle(Dictionary{}).Count(), 0u);
}

}  // namespace
}  // namespace Library::Extensions
