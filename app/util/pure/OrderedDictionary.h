#pragma once
// A dictionary that remembers insertion order. The games' dictionaries iterate in the
// order entries were added (and shuffling one is rebuilding it in a new order), which a
// hash map does not keep. Lookups go through a hash index; removal is linear, which is
// fine for the dozens of entries a game holds.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Library::Extensions {

template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedDictionary {
 public:
  using Entry = std::pair<K, V>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  // Entries in insertion order. Iteration is read-only so a key cannot change under its
  // index; change values through operator[] or Find.
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }

  std::size_t Count() const { return _entries.size(); }
  bool Empty() const { return _entries.empty(); }
  bool ContainsKey(const K& key) const { return _index.count(key) != 0; }

  // Adds at the end; false and no change when the key is already there.
  bool Add(K key, V value) {
    if (ContainsKey(key)) return false;
    _index.emplace(key, _entries.size());
    _entries.emplace_back(std::move(key), std::move(value));
    return true;
  }

  // The value of `key`, added at the end with a default value when missing.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    Add(key, V{});
    return _entries.back().second;
  }

  V* Find(const K& key) {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_entries[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_entries[it->second].second;
  }

  bool TryGetValue(const K& key, V& value) const {
    const V* v = Find(key);
    if (v) value = *v;
    return v != nullptr;
  }

  // Later entries keep their relative order.
  bool Remove(const K& key) {
    auto it = _index.find(key);
    if (it == _index.end()) return false;
    const std::size_t at = it->second;
    _index.erase(it);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [k, i] : _index)
      if (i > at) --i;
    return true;
  }

  void Clear() {
    _entries.clear();
    _index.clear();
  }

  bool operator==(const OrderedDictionary& other) const { return _entries == other._entries; }

 private:
  std::vector<Entry> _entries;
  std::unordered_map<K, std::size_t, Hash> _index;
};

}  // namespace Library::Extensions

namespace Kavu::GameUtils {
using ::Library::Extensions::OrderedDictionary;
}  // namespace Kavu::GameUtils
