#pragma once
// Sets a value in a map of maps, making the inner map when the outer key is new.
namespace tollmere::NestedDictionaryHelper {

template <class Outer, class K1, class K2, class V>
void NestedAdd(Outer& outer, const K1& outerKey, const K2& innerKey, V&& value) {
  outer[outerKey][innerKey] = std::forward<V>(value);
}

}  // namespace tollmere::NestedDictionaryHelper
