// A stream of uniform random numbers that one seed makes the same with every standard library.
#pragma once

#include <cstdint>
#include <random>

namespace stage {

class random_stream {
 public:
  // Streams of one seed are independent of each other.
  random_stream(std::uint64_t seed, std::uint32_t stream) {
    std::seed_seq words{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32), stream};
    bits_.seed(words);
  }

  // Both bounds included.
  double whole(std::int64_t lo, std::int64_t hi) {
    const auto choices = static_cast<std::uint64_t>(hi - lo + 1);
    return static_cast<double>(lo + static_cast<std::int64_t>(bits_() % choices));
  }

  double real(double lo, double hi) {
    return lo + (hi - lo) * (static_cast<double>(bits_() >> 11) * 0x1p-53);
  }

 private:
  std::mt19937_64 bits_;
};

}  // namespace stage
