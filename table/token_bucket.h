// A rate limit that lets a burst through and then a steady rate: each
// request takes its weight from a bucket that refills at `rate` a second
// up to `burst`. A request the bucket cannot pay for is refused, not
// queued.
#pragma once

#include <algorithm>
#include <cstdint>

namespace table {

class TokenBucket {
  public:
    TokenBucket(double rate, double burst) : m_rate(rate), m_burst(burst), m_level(burst) {}

    // Whether `weight` could be taken at `nowMs` (milliseconds, any steady
    // origin); taken when it could.
    bool take(double weight, std::int64_t nowMs) {
        refill(nowMs);
        if (weight > m_level) return false;
        m_level -= weight;
        return true;
    }
    // Whether `weight` could be taken now, taking nothing.
    bool canTake(double weight, std::int64_t nowMs) {
        refill(nowMs);
        return weight <= m_level;
    }
    // Whether the bucket is full again, so that its owner may forget it.
    bool full(std::int64_t nowMs) const {
        const double elapsed = m_last == 0 ? 0.0 : static_cast<double>(nowMs - m_last) / 1000.0;
        return m_level + m_rate * elapsed >= m_burst;
    }

  private:
    void refill(std::int64_t nowMs) {
        if (m_last != 0 && nowMs > m_last) {
            m_level =
                std::min(m_burst, m_level + m_rate * static_cast<double>(nowMs - m_last) / 1000.0);
        }
        m_last = std::max(m_last, nowMs);
    }

    double m_rate;
    double m_burst;
    double m_level;
    std::int64_t m_last = 0;
};

}  // namespace table
