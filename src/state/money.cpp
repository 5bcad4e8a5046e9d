/*
 * Converts amounts between dollars, credits and text by way of whole cents.
 */
#include "state/money.h"

#include <cmath>
#include <cstdlib>

namespace keno {

Money Money::fromDollars(double dollars) { return {std::llround(dollars * 100)}; }

std::int64_t Money::inCredits(Money perCredit) const {
  // Rounds by flooring (2c + p) / 2p, where p must not be 0. With p = 100, 250 cents give 600 /
  // 200 = 3, and -260 give -420 / 200 = -2, remainder -20, so -3.
  const auto [quotient, remainder] = std::div(2 * cents + perCredit.cents, 2 * perCredit.cents);
  return remainder < 0 ? quotient - 1 : quotient;  // Division alone would round a debt toward 0.
}

std::string Money::text() const {
  const auto [whole, fraction] = std::div(std::abs(cents), std::int64_t{100});
  std::string text = cents < 0 ? "-" : "";
  text += std::to_string(whole);
  if (fraction != 0) text.append(fraction < 10 ? ".0" : ".").append(std::to_string(fraction));
  return text;
}

}  // namespace keno
