#pragma once
// General helpers of the kit.
#include <fmt/format.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OrvantSDK {

class GeneralUtility {
public:
    // True for an empty text or one of only white space (space, tab, line breaks, vertical tab, form feed).
    static bool IsNullOrWhiteSpace(std::string_view text) {
        return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
    }
    // Rounds to that many decimals, halves to even.
    static float RoundToDecimal(double value, int decimals);
    // "0." followed by `decimals` zeros ("0" below 1), invariant culture; rounds first when asked.
    static std::string ToStringInvariant(double value, int decimals, bool round);

    // Copies each pair of the addition; a shared key is replaced only when overwrite is set.
    template <class M>
    static M& Add(M& destination, const M* addition, bool overwrite) {
        if (!addition) return destination;
        for (auto& [k, v] : *addition) {
            auto it = destination.find(k);
            if (it == destination.end())
                destination.emplace(k, v);
            else if (overwrite)
                it->second = v;
        }
        return destination;
    }
    template <class K, class V>
    static std::map<K, V> ToDictionary(const std::vector<std::pair<K, V>>& pairs) {
        std::map<K, V> out;
        for (auto& [k, v] : pairs) out.emplace(k, v);
        return out;
    }
    template <class K, class V, class C>
    static std::map<K, V, C> ToSortedDictionary(const std::vector<std::pair<K, V>>& pairs, C comparer) {
        std::map<K, V, C> out(comparer);
        for (auto& [k, v] : pairs) out.emplace(k, v);
        return out;
    }
};

}  // namespace OrvantSDK
