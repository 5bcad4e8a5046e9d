#pragma once

#include <cstdint>
#include <random>

namespace runtime {

/// The one sequence that all chance in a run comes from.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  virtual ~Random() = default;

  /// A seed that differs from run to run.
  static std::uint64_t systemSeed();

  /// A uniform whole number from 0 to `bound`, both included. Tests override it to rig a draw.
  virtual int upTo(int bound);
  /// A uniform real from 0 up to, but never reaching, `bound`.
  double below(double bound);

 private:
  std::mt19937_64 engine_;
};

}  // namespace runtime
