/*
 * Tests the list helpers: shuffling, random picks, cloning and joining. The random helpers draw
 * from one shared generator, so each of those tests seeds it and compares it with a private
 * generator given the same seed. Equal next values afterwards show that exactly the expected
 * number of draws was made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "app/util/pure/CollectionsExtension.h"
#include "tests/app/util/pure/CapturedLog.h"

namespace Library::Extensions {
namespace {

static_assert(std::is_same_v<Kavu::GameUtils::CollectionsExtension, CollectionsExtension>);

// Gives 0 to n-1 in order, so any change made by a shuffle is easy to see.
std::vector<int> Iota(int n) {
  std::vector<int> v(static_cast<std::size_t>(n));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

TEST(CollectionsExtension, ShuffleFollowsTheFixedDrawOrder) {
  // Replays depend on the exact sequence: i from count down to 2, j in 0..i-1, swap j and i-1.
  engine::Random expected(99);
  std::vector<int> want = Iota(10);
  // Range leaves out its upper bound, so j stays below i. With i going from 10 to 2 this makes
  // nine draws.
  for (int i = 10; i > 1; --i) std::swap(want[static_cast<std::size_t>(expected.Range(0, i))], want[i - 1]);

  engine::Random::Shared().Seed(99);
  std::vector<int> list = Iota(10);
  CollectionsExtension::Shuffle(list);
  EXPECT_EQ(list, want);
  // Guards against a shuffle that does nothing.
  EXPECT_NE(list, Iota(10));
  EXPECT_EQ(engine::Random::Shared().NextUInt(), expected.NextUInt());  // nine draws, no more

  engine::Random::Shared().Seed(99);
  std::vector<int> again = Iota(10);
  CollectionsExtension::Shuffle(again);
  EXPECT_EQ(again, list);
  // Sorting back to 0 to 9 proves that no element was lost or doubled.
  std::sort(again.begin(), again.end());
  EXPECT_EQ(again, Iota(10));
}

TEST(CollectionsExtension, ShortListsShuffleWithoutDrawing) {
  engine::Random::Shared().Seed(5);
  std::vector<std::string> empty, one{"only"};
  CollectionsExtension::Shuffle(empty);
  CollectionsExtension::Shuffle(one);
  EXPECT_EQ(one, std::vector<std::string>{"only"});
  // The shared generator must still be at its first value, as a newly seeded one is.
  EXPECT_EQ(engine::Random::Shared().NextUInt(), engine::Random(5).NextUInt());
}

TEST(CollectionsExtension, GetRandomElementReachesEveryIndex) {
  const std::vector<int> list{10, 20, 30, 40, 50};
  engine::Random::Shared().Seed(3);
  engine::Random reference(3);
  // One draw over 0 to 4 selects the index.
  EXPECT_EQ(CollectionsExtension::GetRandomElement(list),
            list[static_cast<std::size_t>(reference.Range(0, 5))]);
  std::set<int> seen;
  // The seed is fixed, so these 200 picks are the same on every run and the test cannot fail by
  // chance.
  for (int i = 0; i < 200; ++i) seen.insert(CollectionsExtension::GetRandomElement(list));
  EXPECT_EQ(seen, (std::set<int>{10, 20, 30, 40, 50}));
}

TEST(CollectionsExtension, GetRandomElementOfAnEmptyListLogsAndGivesADefault) {
  wendrix_test::CapturedLog log;
  // The default for a string is the empty string, and the single warning is the only other sign of
  // the failure.
  EXPECT_EQ(CollectionsExtension::GetRandomElement(std::vector<std::string>{}), "");
  EXPECT_EQ(log.warnings.size(), 1u);
}

TEST(CollectionsExtension, CloneIsIndependent) {
  std::vector<int> list{1, 2};
  std::vector<int> copy = CollectionsExtension::Clone(list);
  copy[0] = 9;
  EXPECT_EQ(list, (std::vector<int>{1, 2}));
  EXPECT_EQ(copy, (std::vector<int>{9, 2}));
}

TEST(CollectionsExtension, JoinPutsTheSeparatorBetweenTexts) {
  const std::vector<std::string> animals{"cat", "dog", "cow"};
  EXPECT_EQ(CollectionsExtension::Join(animals), "cat, dog, cow");
  EXPECT_EQ(CollectionsExtension::Join(animals, "|"), "cat|dog|cow");
  EXPECT_EQ(CollectionsExtension::Join({}), "");
  EXPECT_EQ(CollectionsExtension::Join({"one"}, "|"), "one");
}

}  // namespace
}  // namespace Library::Extensions
