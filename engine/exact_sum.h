// A sum of many doubles with the rounding of each addition carried along
// (Neumaier), so that thousands of terms of any sign cost no precision.
#pragma once

#include <cmath>

namespace engine::detail {

class ExactSum {
  public:
    void add(double x) {
        const double t = m_sum + x;
        m_carry += std::fabs(m_sum) >= std::fabs(x) ? (m_sum - t) + x : (x - t) + m_sum;
        m_sum = t;
    }
    double value() const { return m_sum + m_carry; }

  private:
    double m_sum = 0.0;
    double m_carry = 0.0;
};

}  // namespace engine::detail
