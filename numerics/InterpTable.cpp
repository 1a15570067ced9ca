#include "numerics/InterpTable.h"

CInterpTable::CInterpTable(std::int32_t n, const double* abscissae, const double* ordinates,
                           std::int32_t endPolicy)
    : OrdDvec(n, abscissae), m_endPolicy(endPolicy)
{
    m_ordinates.assign(ordinates, ordinates + Size());
    for (std::size_t i = 0; i + 1 < m_ordinates.size(); ++i)
        m_ordinateDifferences.push_back(m_ordinates[i + 1] - m_ordinates[i]);
}

std::int32_t CInterpTable::Interval(double x) const
{
    double unused = 0.0;
    return Locate(x, unused);
}

double CInterpTable::ValueAt(double x) const
{
    double t = 0.0;
    const auto i = static_cast<std::size_t>(Locate(x, t));
    if (t > 1.0) {
        if (m_endPolicy == 3)
            return 0.0;
        if (m_endPolicy < 4)
            return m_ordinates.back();
    }
    if (!(t >= 0.0)) {
        if (m_endPolicy == 3)
            return 0.0;
        if (m_endPolicy < 4)
            return m_ordinates.front();
    }
    if (m_endPolicy == 1)
        return m_ordinates[i];
    return t * m_ordinateDifferences[i] + m_ordinates[i];
}
