// TokenBucket: so many a second on average, and a burst of so many at once. The caller gives the time, in seconds.
#pragma once

#include <algorithm>

namespace DravikEngine {

struct Rate {
  double burst = 1;       // What may be taken at once, after a rest.
  double per_second = 1;  // What comes back.
};

class TokenBucket {
 public:
  // Full.
  TokenBucket(Rate rate, double now) : rate_(rate), tokens_(rate.burst), updated_(now) {}

  // Whether there was one to take.
  bool Take(double now) {
    Refill(now);
    if (tokens_ < 1) return false;
    tokens_ -= 1;
    return true;
  }

  bool IsFull(double now) {
    Refill(now);
    return tokens_ >= rate_.burst;
  }

  // Keeps the lower of the two levels: a bucket cannot be refilled by making another.
  void LowerTo(TokenBucket& other, double now) {
    Refill(now);
    other.Refill(now);
    tokens_ = std::min(tokens_, other.tokens_);
  }

 private:
  void Refill(double now) {
    if (now > updated_) tokens_ = std::min(rate_.burst, tokens_ + (now - updated_) * rate_.per_second);
    updated_ = std::max(updated_, now);
  }

  Rate rate_;
  double tokens_;
  double updated_;
};

}  // namespace DravikEngine
