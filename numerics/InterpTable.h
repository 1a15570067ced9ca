#pragma once

#include "numerics/OrdDvec.h"

#include <vector>

// Ordinates y over strictly increasing abscissae x, immutable once built.
// EndPolicy chooses the rule (x inside / below / above the range):
//   1          step y[i]   y[0]   y[n-1]
//   3          linear      0.0    0.0
//   4 or more  linear      linear extrapolation along the end interval
//   any other  linear      y[0]   y[n-1]
class CInterpTable : public OrdDvec {
public:
    // Non-increasing abscissae stop the process (see OrdDvec).
    CInterpTable(std::int32_t n, const double* abscissae, const double* ordinates,
                 std::int32_t endPolicy);
    ~CInterpTable() override = default;

    CInterpTable(const CInterpTable&) = default;
    CInterpTable& operator=(const CInterpTable&) = default;
    CInterpTable(CInterpTable&&) noexcept = default;
    CInterpTable& operator=(CInterpTable&&) noexcept = default;

    std::int32_t Interval(double x) const;
    double ValueAt(double x) const;
    std::int32_t EndPolicy() const { return m_endPolicy; }

private:
    std::vector<double> m_ordinates;
    std::vector<double> m_ordinateDifferences;
    std::int32_t m_endPolicy;
};
