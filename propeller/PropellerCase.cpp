#include "propeller/PropellerCase.h"

#include "propeller/StationCount.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace {
// 2 ln 2 to ten digits, as the tip-loss estimate has always used it.
constexpr double kTipLossConstant = 1.386294361;
}  // namespace

CPropellerCase::CPropellerCase()
{
    Compute();
}

bool CPropellerCase::AirUnchanged() const
{
    return m_airMemoValid &&
           std::bit_cast<std::uint64_t>(m_pressureAltitude) == m_airMemo.pressureAltitude &&
           std::bit_cast<std::uint64_t>(m_temperature) == m_airMemo.temperature &&
           std::bit_cast<std::uint64_t>(m_relativeHumidity) == m_airMemo.relativeHumidity &&
           std::memcmp(&m_atmResults, &m_airMemo.results, sizeof m_atmResults) == 0;
}

void CPropellerCase::ComputeAir()
{
    m_atmosphere.ComputeCaseAir(m_pressureAltitude, m_temperature + kZeroCelsiusInKelvin,
                                m_relativeHumidity, m_atmResults);

    m_airMemo.pressureAltitude = std::bit_cast<std::uint64_t>(m_pressureAltitude);
    m_airMemo.temperature = std::bit_cast<std::uint64_t>(m_temperature);
    m_airMemo.relativeHumidity = std::bit_cast<std::uint64_t>(m_relativeHumidity);
    m_airMemo.results = m_atmResults;
    m_airMemoValid = true;
}

void CPropellerCase::Compute()
{
    // 1. Angles pending in degrees, converted once.
    if (m_anglesInDegrees) {
        m_effectiveAoa = m_effectiveAoa * kRadiansPerDegree;
        m_zeroLiftAoa = m_zeroLiftAoa * kRadiansPerDegree;
        m_anglesInDegrees = false;
    }

    // 2.-3. The air.
    if (!AirUnchanged())
        ComputeAir();
    m_inverseKinematicViscosity = 1.0 / m_atmResults.kinematicViscosity;
    m_speedOfSound = m_atmResults.speedOfSound;
    m_density = m_atmResults.densityKgM3;

    // 4.-15. Flight and propeller characteristics.
    const double V = m_airspeed;
    const double n = m_engineSpeed;
    const double D = m_diameter;
    const double B = static_cast<double>(m_numBlades);
    m_dynamicPressure = V * V * m_density * 0.5;
    m_advancePerRev = V / n;
    m_speedRatio = V / (n * D * kPi);
    m_dragAngle = std::atan(m_dragLiftRatio);
    const double lambda = m_speedRatio;
    m_tipLossExponent = std::sqrt(lambda * lambda + 1.0) * B / lambda;
    m_effectiveDiameterRatio = 1.0 - kTipLossConstant / m_tipLossExponent;
    m_effectiveDiameter = D * m_effectiveDiameterRatio;
    m_angularSpeed = kTwoPi * n;
    m_pressure = m_atmResults.pressurePa;
    m_thrustLoading = m_dragArea * 4.0 / (m_effectiveDiameter * m_effectiveDiameter * kPi);
    const double momentumEfficiency = 2.0 / (std::sqrt(m_thrustLoading + 1.0) + 1.0);
    m_idealEfficiency = momentumEfficiency * (1.0 - lambda * lambda * m_thrustLoading * 0.5);
    m_aoaFromRefLine = m_effectiveAoa + m_zeroLiftAoa;

    // 16. Station count.
    m_numStations = StationCountAsStored(RequiredStationCount(D, m_stationSpacing));
}
