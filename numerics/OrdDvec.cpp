#include "numerics/OrdDvec.h"

#include "numerics/NumericsFatalError.h"

OrdDvec::OrdDvec(std::int32_t n, const double* values)
    : CVec(n, values), m_differences(n - 1, nullptr)
{
    if (values == nullptr)
        return;
    for (std::int32_t i = 0; i + 1 < Size(); ++i) {
        const double d = At(i + 1) - At(i);
        m_differences.At(i) = d;
        if (!(d > 0.0))
            NumericsFatalError("Non monotone--increasing OrdDvec class member");
    }
}

std::int32_t OrdDvec::Locate(double v, double& fraction) const
{
    std::int32_t lo = 0;
    std::int32_t hi = Size() - 1;
    while (hi - lo > 1) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        if (v > At(mid))
            lo = mid;
        else
            hi = mid;
    }
    fraction = (v - At(lo)) / m_differences.At(lo);
    return lo;
}
