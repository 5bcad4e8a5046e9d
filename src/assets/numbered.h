#pragma once

#include <array>

namespace keno {

/// An array that counts from 1, as spots, balls and ways do.
template <class T, int Count>
struct Numbered {
  std::array<T, Count> items{};

  constexpr T& operator[](int number) { return items.at(number - 1); }
  constexpr const T& operator[](int number) const { return items.at(number - 1); }
  constexpr int size() const { return Count; }

  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }

  bool operator==(const Numbered&) const = default;
};

}  // namespace keno
