#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace Kelvara {

/// A dictionary that is stored as two parallel lists.
template <class K, class V>
class SerializedDictionary : public std::map<K, V> {
public:
    using std::map<K, V>::map;

    std::vector<K> keyData;
    std::vector<V> valueData;

    /// Fills the lists from the dictionary.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    /// Fills the dictionary from the lists, as far as both reach. Of two equal keys the later holds.
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i) {
            this->insert_or_assign(keyData[i], valueData[i]);
        }
    }
};

}  // namespace Kelvara
