/*
 * Supplies two independent streams: Random draws from one shared mt19937, which repeats its
 * sequence for a given seed, and CryptoRandom reads bytes from the kernel. A live RandomScript or
 * ScopedCryptoSeed takes over its stream, the script only while it has numbers queued. Each saves
 * the one active before it and puts that back when destroyed, so nested ones must end in reverse
 * order of creation.
 */
#include "engine/Random.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <system_error>

namespace engine {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(5489u);
  return generator;
}

ScopedCryptoSeed*& ActiveCryptoSeed() {
  static ScopedCryptoSeed* seed = nullptr;
  return seed;
}

RandomScript*& ActiveScript() {
  static RandomScript* script = nullptr;
  return script;
}

// 24 bits so the fraction is exact in a float and both ends are equally likely.
float DrawUnit() {
  constexpr float LARGEST_24_BIT = static_cast<float>((1u << 24) - 1);
  return static_cast<float>(Generator()() >> 8) / LARGEST_24_BIT;
}

}  // namespace

void Random::InitState(int32_t seed) {
  Generator().seed(static_cast<uint32_t>(seed));
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  // An empty or reversed range uses up neither a scripted number nor a draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  RandomScript* script = ActiveScript();
  if (script != nullptr && !script->ints_.empty()) {
    int32_t v = script->ints_.front();
    script->ints_.pop_front();
    return std::clamp(v, minInclusive, maxExclusive - 1);
  }
  // Scales a 32-bit draw to the range: for 1 to 7 the span is 6, and a draw of 2^31 gives offset
  // 3, so 4. The 64-bit types hold even the widest int32_t span.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  uint64_t offset = (static_cast<uint64_t>(Generator()()) * span) >> 32;
  return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(offset));
}

float Random::Value() {
  RandomScript* script = ActiveScript();
  if (script != nullptr && !script->values_.empty()) {
    float v = script->values_.front();
    script->values_.pop_front();
    return std::clamp(v, 0.0f, 1.0f);
  }
  return DrawUnit();
}

float Random::Range(float minInclusive, float maxInclusive) {
  // A scripted value is the fraction, not the result: 0.25 in the range 10 to 20 gives 12.5.
  return minInclusive + Value() * (maxInclusive - minInclusive);
}

struct ScopedCryptoSeed::State {
  std::mt19937 generator;
};

ScopedCryptoSeed::ScopedCryptoSeed(uint32_t seed)
    : state_(new State{std::mt19937(seed)}), previous_(ActiveCryptoSeed()) {
  ActiveCryptoSeed() = this;
}

ScopedCryptoSeed::~ScopedCryptoSeed() {
  ActiveCryptoSeed() = previous_;
  delete state_;
}

void CryptoRandom::Fill(void* buffer, std::size_t size) {
  auto* bytes = static_cast<unsigned char*>(buffer);
  if (ScopedCryptoSeed* seeded = ActiveCryptoSeed()) {
    for (std::size_t i = 0; i < size; ++i) {
      // One draw per byte, so the bytes do not depend on how reads are split into calls.
      bytes[i] = static_cast<unsigned char>(seeded->state_->generator() & 0xff);
    }
    return;
  }
  while (size > 0) {
    // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on until the buffer is full.
    ssize_t got = getrandom(bytes, size, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "getrandom");
    }
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
}

int32_t CryptoRandom::NextInt32() {
  unsigned char b[4];
  Fill(b, sizeof b);
  // Little-endian, whatever the host.
  uint32_t u = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
               (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
  return static_cast<int32_t>(u);
}

RandomScript::RandomScript() : previous_(ActiveScript()) {
  ActiveScript() = this;
}
RandomScript::~RandomScript() {
  ActiveScript() = previous_;
}

RandomScript& RandomScript::Values(std::initializer_list<float> values) {
  values_.insert(values_.end(), values);
  return *this;
}

RandomScript& RandomScript::Ints(std::initializer_list<int32_t> ints) {
  ints_.insert(ints_.end(), ints);
  return *this;
}

}  // namespace engine
