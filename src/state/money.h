#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace keno {

/// An amount in whole cents, so that sums and comparisons are exact.
struct Money {
  std::int64_t cents = 0;

  /// To the nearest cent.
  static Money fromDollars(double dollars);
  double inDollars() const { return static_cast<double>(cents) / 100; }

  /// How many credits of the given worth this is, to the nearest; an exact half rounds up.
  std::int64_t inCredits(Money perCredit) const;

  /// Dollars without the sign for them: "1000", "996.50", "-3.50".
  std::string text() const;

  constexpr void operator+=(Money other) { cents += other.cents; }
  constexpr void operator-=(Money other) { cents -= other.cents; }
  friend constexpr Money operator*(int count, Money each) { return {count * each.cents}; }
  auto operator<=>(const Money&) const = default;
};

constexpr Money dollars(std::int64_t count) { return {count * 100}; }

}  // namespace keno
