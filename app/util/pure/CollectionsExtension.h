#pragma once
// List helpers that need no scene objects. Both utility libraries name this class; one
// implementation serves both. Every draw goes through the shared random source, so a
// seeded run shuffles the same way each time.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace Library::Extensions {

class CollectionsExtension {
 public:
  // The element at a uniform index 0..count-1; an empty list logs and gives a default value.
  template <typename T>
  static T GetRandomElement(const std::vector<T>& list) {
    if (list.empty()) {
      WarnEmptyList("GetRandomElement");
      return T{};
    }
    return list[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(list.size())))];
  }

  // In place. The draw order is fixed (replays and seeded tests depend on it): for i from
  // count down to 2, j is drawn from 0..i-1 and the elements at j and i-1 swap.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    // `last` is one past index i - 1. Iterators rather than indices keep GCC 12 from
    // warning about a swap it cannot prove stays inside a one-element list.
    for (auto last = list.end(); last - list.begin() > 1; --last) {
      const int i = static_cast<int>(last - list.begin());
      std::iter_swap(list.begin() + engine::Random::Shared().Range(0, i), last - 1);
    }
  }

  template <typename T>
  static std::vector<T> Clone(const std::vector<T>& list) {
    return list;
  }

  static std::string Join(const std::vector<std::string>& texts, std::string_view separator = ", ");

 private:
  static void WarnEmptyList(const char* operation);
};

}  // namespace Library::Extensions

namespace Kavu::GameUtils {
using ::Library::Extensions::CollectionsExtension;
}  // namespace Kavu::GameUtils
