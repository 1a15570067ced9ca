#pragma once

#include "numerics/Vec.h"

// Strictly increasing abscissae x[0..n-1] with their differences
// d[i] = x[i+1] - x[i], computed once, and a bisection lookup.
class OrdDvec : public CVec {
public:
    // With values: stores the differences in increasing order and stops the
    // process (NumericsFatalError) at the first d[i] that is not > 0, NaN
    // included. With a null pointer everything stays 0.0 and nothing is checked.
    OrdDvec(std::int32_t n, const double* values);
    ~OrdDvec() override = default;

    OrdDvec(const OrdDvec&) = default;
    OrdDvec& operator=(const OrdDvec&) = default;
    OrdDvec(OrdDvec&&) noexcept = default;
    OrdDvec& operator=(OrdDvec&&) noexcept = default;

    const CVec& Differences() const { return m_differences; }

    // Index lo of the interval [x[lo], x[lo+1]] holding v (0 .. n-2) and the
    // fraction (v - x[lo]) / d[lo]. The comparison is strict: an interior
    // abscissa x[k] belongs to the interval on its left (k-1, fraction 1).
    // Outside the range the fraction is < 0 or > 1; for NaN it is NaN at
    // index 0. Needs n >= 2 and data.
    std::int32_t Locate(double v, double& fraction) const;

private:
    CVec m_differences;
};
