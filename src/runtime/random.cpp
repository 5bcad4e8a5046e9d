#include "runtime/random.h"

#include <algorithm>
#include <cmath>

namespace runtime {

std::uint64_t Random::systemSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>{}(device);
}

int Random::upTo(int bound) { return std::uniform_int_distribution{0, bound}(engine_); }

double Random::below(double bound) {
  // Rounding lets some standard libraries return the bound itself.
  return std::min(std::uniform_real_distribution{0.0, bound}(engine_), std::nextafter(bound, 0.0));
}

}  // namespace runtime
