#include "numerics/Vec.h"

#include <algorithm>

CVec::CVec(std::int32_t n, const double* values)
    : m_count(n > 0 ? n : 0), m_elements(static_cast<std::size_t>(m_count), 0.0)
{
    if (values != nullptr)
        std::copy(values, values + m_count, m_elements.begin());
}

void CVec::Zero()
{
    std::fill(m_elements.begin(), m_elements.end(), 0.0);
}
