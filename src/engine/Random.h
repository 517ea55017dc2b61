#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace engine {

// The engine's one shared random generator. Integer ranges exclude their upper
// bound; float ranges and Value() include both ends. Anything in the game that
// reseeds it (the probability rolls do on every roll) changes what every later
// draw gives, so all draws go through here.
class Random {
 public:
  static void InitState(int32_t seed);
  // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  // Uniform in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1].
  static float Value();
};

// The operating system's cryptographic source (getrandom). Throws
// std::system_error if the kernel refuses.
class CryptoRandom {
 public:
  static void Fill(void* buffer, std::size_t size);
  static int32_t NextInt32();
};

// Test hook: while alive, the cryptographic source gives a fixed sequence from
// `seed` instead of the kernel's bytes, so code that reseeds from it (every
// probability roll) replays exactly. Nests; the innermost wins.
class ScopedCryptoSeed {
 public:
  explicit ScopedCryptoSeed(uint32_t seed);
  ~ScopedCryptoSeed();
  ScopedCryptoSeed(const ScopedCryptoSeed&) = delete;
  ScopedCryptoSeed& operator=(const ScopedCryptoSeed&) = delete;

 private:
  friend class CryptoRandom;
  struct State;
  State* state_;
  ScopedCryptoSeed* previous_;
};

// Test hook: while alive, draws of the shared generator come from these queues
// instead (Value() and float ranges take unit fractions from `values`, integer
// ranges take results from `ints`). An empty queue falls back to the generator.
// A scripted integer outside the asked range is clamped into it.
class RandomScript {
 public:
  RandomScript();
  ~RandomScript();
  RandomScript(const RandomScript&) = delete;
  RandomScript& operator=(const RandomScript&) = delete;

  RandomScript& Values(std::initializer_list<float> values);
  RandomScript& Ints(std::initializer_list<int32_t> ints);
  std::size_t PendingValues() const { return values_.size(); }
  std::size_t PendingInts() const { return ints_.size(); }

 private:
  friend class Random;
  std::deque<float> values_;
  std::deque<int32_t> ints_;
  RandomScript* previous_;
};

}  // namespace engine
