#include "document/TavrinDoc.h"

#include "document/Archive.h"
#include "document/ReportFileName.h"
#include "document/TimeStamp.h"
#include "io/FileException.h"
#include "propeller/CaseComputability.h"
#include "text/StringTable.h"

#include <algorithm>

CTavrinDoc::CTavrinDoc() : m_caseName(LoadString(StringId::DefaultCaseName))
{
    Recompute();
}

void CTavrinDoc::Recompute()
{
    m_computeTime = std::time(nullptr);
    m_timeFormat = LoadString(StringId::TimeStampFormat);
    m_timeStamp = FormatLocalTime(m_computeTime, m_timeFormat);
    m_namePrefix = ReportNamePrefix(m_caseName);
    m_reportFileName = ReportFileName(m_namePrefix, m_reportCounter);
    m_case.Compute();
    SweepStations(m_case, m_stations);
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
}

void CTavrinDoc::Rename(const std::string& name)
{
    if (name != m_caseName)
        m_reportCounter = 1;
    m_caseName = name;
}

void CTavrinDoc::SetNameAndAtmosphere(const std::string& name, const AtmosphereInputs& atmosphere)
{
    Rename(name);
    WriteInputs(m_case, atmosphere);
    Recompute();
}

void CTavrinDoc::SetAircraft(const AircraftInputs& aircraft)
{
    WriteInputs(m_case, aircraft);
    Recompute();
}

void CTavrinDoc::SetPropeller(const PropellerInputs& propeller)
{
    WriteInputs(m_case, propeller);
    Recompute();
}

void CTavrinDoc::SetCase(const std::optional<std::string>& name, const CaseInputs& inputs)
{
    if (name)
        Rename(*name);
    WriteInputs(m_case, inputs.atmosphere);
    WriteInputs(m_case, inputs.aircraft);
    WriteInputs(m_case, inputs.propeller);
    Recompute();
}

std::size_t CTavrinDoc::ValidStationCount() const
{
    return std::min<std::size_t>(m_case.m_numStations, kMaxStations);
}

void CTavrinDoc::Serialize(CArchive& ar)
{
    CPropellerCase& c = m_case;
    if (ar.IsStoring()) {
        ar << m_caseName;
        ar << c.m_pressureAltitude << c.m_relativeHumidity << c.m_temperature;
        ar << c.m_dragArea << c.m_engineSpeed << c.m_airspeed;
        ar << c.m_zeroLiftAoa << c.m_stationSpacing << c.m_effectiveAoa << c.m_diameter;
        ar << c.m_numBlades;
        return;
    }

    // Read into a copy first, so that a refused case leaves this document as it was.
    std::string name;
    CPropellerCase read = c;
    ar >> name;
    ar >> read.m_pressureAltitude >> read.m_relativeHumidity >> read.m_temperature;
    ar >> read.m_dragArea >> read.m_engineSpeed >> read.m_airspeed;
    ar >> read.m_zeroLiftAoa >> read.m_stationSpacing >> read.m_effectiveAoa >> read.m_diameter;
    ar >> read.m_numBlades;
    if (const auto reason = WhyNotComputable(read)) {
        if (LooksLikeNoCaseFile(read))
            throw CNotCaseFileException(*reason);
        throw CCaseRefusedException(*reason);
    }

    m_caseName = std::move(name);
    c = read;
    c.m_anglesInDegrees = false;
    Recompute();
}
