#pragma once

#include <algorithm>
#include <compare>
#include <functional>
#include <iterator>
#include <list>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vesper {

/// Searches that answer with an index (-1 for none) or a value. They take any indexable container.
namespace ArrayExtension {

auto& first(auto& array) {
    return array.at(0);
}

auto& last(auto& array) {
    return array.at(array.size() - 1);
}

auto& fill(auto& array, const auto& value) {
    std::fill(std::begin(array), std::end(array), value);
    return array;
}

auto& fillNew(auto& array) {
    for (auto& element : array) element = {};
    return array;
}

int findIndex(const auto& array, int startIndex, int count, auto match) {
    const int end = std::min(startIndex + count, static_cast<int>(std::size(array)));
    for (int i = std::max(startIndex, 0); i < end; ++i) {
        if (match(array[i])) return i;
    }
    return -1;
}

int findIndex(const auto& array, int startIndex, auto match) {
    return findIndex(array, startIndex, static_cast<int>(std::size(array)) - startIndex, match);
}

int findIndex(const auto& array, auto match) {
    return findIndex(array, 0, match);
}

int indexOf(const auto& array, const auto& value) {
    return findIndex(array, [&](const auto& element) { return element == value; });
}

bool contains(const auto& array, const auto& value) {
    return std::find(std::begin(array), std::end(array), value) != std::end(array);
}

/// A default value when nothing matches.
template <class Array>
std::ranges::range_value_t<Array> find(const Array& array, auto match) {
    const auto found = std::find_if(std::begin(array), std::end(array), match);
    return found != std::end(array) ? *found : std::ranges::range_value_t<Array>{};
}

template <class Array>
std::vector<std::ranges::range_value_t<Array>> findAll(const Array& array, auto match) {
    std::vector<std::ranges::range_value_t<Array>> found;
    std::copy_if(std::begin(array), std::end(array), std::back_inserter(found), match);
    return found;
}

}  // namespace ArrayExtension

/// A comparison is three-way: its result is below, at or above zero.
namespace ListExtension {

/// The element type's own order in place of an empty comparison.
template <class T>
std::function<int(const T&, const T&)> getComparison(std::function<int(const T&, const T&)> comparison) {
    if (comparison) return comparison;
    return [](const T& a, const T& b) { return (b < a) - (a < b); };
}

template <class Comparison = std::compare_three_way>
auto toLess(Comparison comparison = {}) {
    return [comparison](const auto& a, const auto& b) {
        static_assert(!std::is_same_v<decltype(comparison(a, b)), bool>, "A comparison is three-way.");
        return comparison(a, b) < 0;
    };
}

template <class Comparison = std::compare_three_way>
void stableSort(auto& list, Comparison comparison = {}) {
    std::stable_sort(list.begin(), list.end(), toLess(comparison));
}

/// A list to store in place of `list`, which keeps what it holds.
template <class List>
[[nodiscard]] List toEmptyList(const List& /*list*/) {
    return {};
}

}  // namespace ListExtension

namespace LinkedListExtension {

using ListExtension::getComparison;
using ListExtension::toEmptyList;

void Enqueue(auto& list, auto value) {
    list.push_back(std::move(value));
}

auto Dequeue(auto& list) {
    if (list.empty()) throw std::out_of_range("The list is empty.");
    auto value = std::move(list.front());
    list.pop_front();
    return value;
}

void RemoveAll(auto& list, auto predicate) {
    std::erase_if(list, predicate);
}

/// Stable, and moves the nodes, so iterators stay valid.
template <class T, class Comparison = std::compare_three_way>
void mergeSort(std::list<T>& list, Comparison comparison = {}) {
    list.sort(ListExtension::toLess(comparison));
}

template <class List, class Comparison = std::compare_three_way>
std::vector<std::ranges::range_value_t<List>> toSortedList(const List& list, Comparison comparison = {}) {
    std::vector<std::ranges::range_value_t<List>> sorted(list.begin(), list.end());
    ListExtension::stableSort(sorted, comparison);
    return sorted;
}

template <class T, class Comparison = std::compare_three_way>
std::list<T> toSortedLinkedList(std::list<T> list, Comparison comparison = {}) {
    mergeSort(list, comparison);
    return list;
}

/// Gives the list new nodes, so no iterator stays valid.
template <class T, class Comparison = std::compare_three_way>
void arraySort(std::list<T>& list, Comparison comparison = {}) {
    list = toSortedLinkedList(list, comparison);
}

template <class T, class Comparison = std::compare_three_way>
void Sort(std::list<T>& list, Comparison comparison = {}) {
    arraySort(list, comparison);
}

/// Sorts `length` nodes from `begin`, stably, and gives the node after them.
template <class List, class Comparison = std::compare_three_way>
auto insertSort(List& list, typename List::iterator begin, int length, Comparison comparison = {}) {
    const auto end = std::next(begin, length);
    List block;
    block.splice(block.end(), list, begin, end);
    mergeSort(block, comparison);
    list.splice(end, block);
    return end;
}

/// Merges two adjacent sorted runs, stably, and gives the node after them; `begin2` when either is empty.
template <class List, class Comparison = std::compare_three_way>
auto merge(List& list, typename List::iterator begin1, int length1, typename List::iterator begin2, int length2,
           Comparison comparison = {}) {
    if (length1 < 1 || length2 < 1) return begin2;
    return insertSort(list, begin1, length1 + length2, comparison);
}

}  // namespace LinkedListExtension

namespace DictionaryExtension {

template <class Map>
typename Map::mapped_type getOrDefault(const Map& dictionary, const auto& key,
                                       typename Map::mapped_type defaultValue = {}) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() ? found->second : defaultValue;
}

template <class Map>
typename Map::mapped_type& getOrCreate(Map& dictionary, const typename Map::key_type& key,
                                       typename Map::mapped_type defaultValue = {}) {
    const auto found = dictionary.find(key);
    if (found != dictionary.end()) return found->second;
    return dictionary[key] = std::move(defaultValue);
}

}  // namespace DictionaryExtension

}  // namespace vesper
