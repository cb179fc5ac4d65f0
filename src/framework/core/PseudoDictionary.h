#pragma once

#include <map>
#include <utility>
#include <vector>

#include "framework/core/PseudoKeyValuePair.h"

namespace henstorm {

/// A dictionary whose stored form is a list of pairs (`entries`, what files and records hold);
/// `actualDictionary` is rebuilt from `entries` before every read and every change, so editing the list
/// directly is always seen. A key listed twice keeps its first value. Main thread.
template <class K, class V>
class PseudoDictionary {
public:
    std::vector<PseudoKeyValuePair<K, V>> entries;
    std::map<K, V> actualDictionary;

    int Count() {
        Sync();
        return static_cast<int>(actualDictionary.size());
    }
    /// The value of `key`, or V's default when absent.
    V operator[](const K& key) { return TryGetValue(key); }
    /// Stores `value` under `key`, replacing any value.
    void Set(const K& key, V value) {
        Sync();
        actualDictionary[key] = std::move(value);
        Store();
    }
    /// Adds a new key; false (and nothing changes) when the key is already there.
    bool Add(const K& key, V value) {
        Sync();
        if (!actualDictionary.emplace(key, std::move(value)).second) return false;
        Store();
        return true;
    }
    /// Removes `key`; false when it was absent.
    bool Remove(const K& key) {
        Sync();
        if (actualDictionary.erase(key) == 0) return false;
        Store();
        return true;
    }
    void Clear() {
        entries.clear();
        actualDictionary.clear();
    }
    /// The value of `key`, or V's default when absent.
    V TryGetValue(const K& key) {
        Sync();
        auto it = actualDictionary.find(key);
        return it == actualDictionary.end() ? V{} : it->second;
    }

    /// The pairs of `dictionary` as a list.
    static std::vector<PseudoKeyValuePair<K, V>> FromActualDictionaryToPseudoDictionary(
        const std::map<K, V>& dictionary) {
        std::vector<PseudoKeyValuePair<K, V>> list;
        for (const auto& [key, value] : dictionary) list.push_back({key, value});
        return list;
    }
    /// The list as a dictionary; a key listed twice keeps its first value.
    static std::map<K, V> FromPseudoDictionaryToActualDictionary(
        const std::vector<PseudoKeyValuePair<K, V>>& list) {
        std::map<K, V> dictionary;
        for (const auto& pair : list) dictionary.emplace(pair.key, pair.value);
        return dictionary;
    }
    /// The forms without an argument work on the object's own list and dictionary.
    std::vector<PseudoKeyValuePair<K, V>> FromActualDictionaryToPseudoDictionary() const {
        return FromActualDictionaryToPseudoDictionary(actualDictionary);
    }
    std::map<K, V> FromPseudoDictionaryToActualDictionary() const {
        return FromPseudoDictionaryToActualDictionary(entries);
    }

private:
    void Sync() { actualDictionary = FromPseudoDictionaryToActualDictionary(entries); }
    void Store() { entries = FromActualDictionaryToPseudoDictionary(actualDictionary); }
};

}  // namespace henstorm
