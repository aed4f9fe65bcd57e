#pragma once
// Forgiving dictionary access and shuffling. Both utility libraries name this class; one
// implementation serves both.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <type_traits>
#include <vector>

#include "app/util/pure/OrderedDictionary.h"
#include "engine/core/Random.h"

namespace Library::Extensions {

class DictionaryExtension {
 public:
  // Sets the value when the key exists (keeping its place), else adds it at the end.
  template <typename K, typename V, typename H>
  static void AddSafe(OrderedDictionary<K, V, H>& dictionary, const std::type_identity_t<K>& key,
                      std::type_identity_t<V> value) {
    dictionary[key] = std::move(value);
  }

  template <typename K, typename V, typename H>
  static V GetSafe(const OrderedDictionary<K, V, H>& dictionary, const std::type_identity_t<K>& key,
                   std::type_identity_t<V> defValue = {}) {
    const V* v = dictionary.Find(key);
    return v ? *v : defValue;
  }

  // A new dictionary with the same entries, ordered by a random key per entry drawn from
  // a generator freshly seeded from the shared source (ties keep their old order).
  template <typename K, typename V, typename H>
  static OrderedDictionary<K, V, H> Shuffle(const OrderedDictionary<K, V, H>& dictionary) {
    engine::Random random(engine::Random::Shared().NextUInt());
    std::vector<const typename OrderedDictionary<K, V, H>::Entry*> entries;
    std::vector<std::uint32_t> sortKeys;
    for (const auto& entry : dictionary) {
      entries.push_back(&entry);
      sortKeys.push_back(random.NextUInt());
    }
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sortKeys[a] < sortKeys[b]; });
    OrderedDictionary<K, V, H> shuffled;
    for (std::size_t i : order) shuffled.Add(entries[i]->first, entries[i]->second);
    return shuffled;
  }
};

}  // namespace Library::Extensions

namespace Kavu::GameUtils {
using ::Library::Extensions::DictionaryExtension;
}  // namespace Kavu::GameUtils
