#pragma once

// The figures of the game: groups, ways, pays and denominations. Rules, texts and pictures all
// draw on these.

#include <array>
#include <string_view>

#include "assets/numbered.h"

namespace keno {

inline constexpr int spotCount = 80;
inline constexpr int ballCount = 20;
inline constexpr int pickCount = 9;
inline constexpr int wayCount = 7;
inline constexpr int maxBetPerWay = 10;

enum class Group { A, B, C };
inline constexpr std::array groups{Group::A, Group::B, Group::C};

constexpr char letterOf(Group group) { return static_cast<char>('A' + static_cast<int>(group)); }

/// How the nine picks are split into groups.
struct Variation {
  std::string_view name;
  std::array<int, groups.size()> groupSizes;

  constexpr int sizeOf(Group group) const { return groupSizes.at(static_cast<int>(group)); }

  /// The group of the first to ninth pick: A is filled first, then B, then C.
  constexpr Group groupOfPick(int pick) const {
    if (pick <= sizeOf(Group::A)) return Group::A;
    return pick <= sizeOf(Group::A) + sizeOf(Group::B) ? Group::B : Group::C;
  }
};

inline constexpr Numbered<Variation, 2> variations{{{
    {"KAVARI KENO", {3, 3, 3}},
    {"TORVANE KENO", {4, 3, 2}},
}}};

/// A keno ticket of its own, made of whole groups.
struct Way {
  std::string_view label;

  constexpr bool contains(Group group) const { return label.find(letterOf(group)) != label.npos; }

  constexpr int spots(const Variation& variation) const {
    int count = 0;
    for (const Group group : groups) count += contains(group) ? variation.sizeOf(group) : 0;
    return count;
  }
};

inline constexpr Numbered<Way, wayCount> WayLayout{
    {{{"A+B+C"}, {"A+B"}, {"A+C"}, {"B+C"}, {"A"}, {"B"}, {"C"}}}};

/// Credits won for each credit bet on a way: `WayPayTable[spots][hits]`, hits counted from 0.
inline constexpr Numbered<std::array<int, pickCount + 1>, pickCount> WayPayTable{{{
    {},  // No way has one spot,
    {0, 1, 15},
    {0, 0, 2, 46},
    {0, 0, 2, 5, 91},
    {0, 0, 0, 3, 12, 810},
    {0, 0, 0, 3, 4, 70, 1600},
    {0, 0, 0, 1, 2, 21, 400, 7000},
    {},  // and none has eight.
    {0, 0, 0, 0, 1, 6, 44, 335, 4700, 10000},
}}};

/// What one credit is worth.
struct Denomination {
  int cents;
  std::string_view label;
};

inline constexpr Numbered<Denomination, 5> denominations{
    {{{5, "5¢"}, {10, "10¢"}, {25, "25¢"}, {50, "50¢"}, {100, "$1"}}}};

}  // namespace keno
