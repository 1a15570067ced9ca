#include "atmosphere/StdAtmosphere.h"

#include "atmosphere/AtmosphereConstants.h"
#include "atmosphere/StandardAtmosphereTable.h"

#include <cmath>

namespace {

CInterpTable MakeTable()
{
    std::array<double, kStandardAtmosphereRows> altitude{};
    std::array<double, kStandardAtmosphereRows> tOverM{};
    for (std::size_t k = 0; k < kStandardAtmosphereRows; ++k) {
        altitude[k] = kStandardAtmosphereTable[k].altitudeKm;
        tOverM[k] = kStandardAtmosphereTable[k].tOverM;
    }
    constexpr std::int32_t kLinearWithExtrapolation = 4;
    return CInterpTable(static_cast<std::int32_t>(kStandardAtmosphereRows), altitude.data(),
                        tOverM.data(), kLinearWithExtrapolation);
}

}  // namespace

CStdAtmosphere::CStdAtmosphere() : m_table(MakeTable())
{
    SetAltitude(0.0);
}

void CStdAtmosphere::SetAltitude(double h)
{
    const double v = m_table.ValueAt(h);
    const auto c = static_cast<std::size_t>(m_table.Interval(h));
    const StandardAtmosphereRow& lo = kStandardAtmosphereTable[c];
    const StandardAtmosphereRow& hi = kStandardAtmosphereTable[c + 1];

    double lnp = 0.0;
    if (IsIsothermalInterval(c))
        lnp = lo.lnPressure + (hi.lnPressure - lo.lnPressure) * (h - lo.altitudeKm) /
                                  (hi.altitudeKm - lo.altitudeKm);
    else
        lnp = lo.lnPressure + (std::log(v) - lo.lnTOverM) * (hi.lnPressure - lo.lnPressure) /
                                  (hi.lnTOverM - lo.lnTOverM);

    m_standardPressure = std::exp(lnp);
    m_standardTemperature = v * kMolarMassAir;
    m_standardDensity = m_standardPressure / (m_standardTemperature * kGasConstantAir);
    m_altitude = h;
}

double CStdAtmosphere::Invert(double target, double startValue, Inverted which)
{
    const auto lnOfStandard = [this, which] {
        return std::log(which == Inverted::Pressure ? m_standardPressure : m_standardDensity);
    };
    const double y = std::log(target);
    double h = 9.5 * (startValue - y);
    for (int step = 0; step < 4; ++step) {
        SetAltitude(h);
        const double f0 = lnOfStandard();
        SetAltitude(h + 1.0);
        const double f1 = lnOfStandard();
        h = h + (f0 - y) / (f0 - f1);
    }
    return h;
}

double CStdAtmosphere::PressureAltitude(double p)
{
    return Invert(p, kLnStandardPressure, Inverted::Pressure);
}

double CStdAtmosphere::DensityAltitude(double rho)
{
    return Invert(rho, std::log(1.225), Inverted::Density);
}
