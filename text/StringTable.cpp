#include "text/StringTable.h"

#include <stdexcept>

std::string_view LoadString(StringId id)
{
    switch (id) {
    case StringId::Notice: return "Design estimate only: check every figure before the propeller is built.";
    case StringId::Banner: return "Created by Tavra.exe  -  Version Beta2 01June 2000";
    case StringId::ReportFileNameFormat: return "%s%02X.txt";
    case StringId::AtmosphereTitle: return "ATMOSPHERIC CONDITIONS";
    case StringId::DensityAltitudeLine: return "  Density Altitude    = %7.3lf km  (%8.1lf ft)";
    case StringId::PressureLine: return "  Pressure            =  %6.2lf mm Hg  (%6.2lf in. Hg)";
    case StringId::SpeedOfSoundLine: return "  Speed of Sound      = %7.2lf m/sec (%7.1lf stat mi/hr)";
    case StringId::KinematicViscosityLine:
        return "  Kinematic Viscosity = %9.3lfE-6 m^2/sec  (%9.2lfE-6 ft^2/sec)";
    case StringId::AirDensityLine: return "  Air Density         = %9.4lf kg/m^3  (%7.3lf E-3 slug/ft^3)";
    case StringId::PressureAltitudeLine: return "@ Pressure Altitude   =  %7.3lf km (%8.1lf ft)";
    case StringId::RelativeHumidityLine: return "@ Relative Humidity   = %5.1lf percent";
    case StringId::AirTemperatureLine:
        return "@ Air Temperature     =  %7.2lf  C (%7.2lf . F), Dew Point %5.1f  C";
    case StringId::FlightTitle: return "AIRCRAFT & FLIGHT CHARACTERISTICS";
    case StringId::AirspeedLine: return "@ Airspeed            = %7.2lf m/sec (%7.1lf stat mi/hr)";
    case StringId::DynamicPressureLine: return "  Dynamic Pressure    =  %8.2lf N/m^2   (%7.2lf  lbf/ft^2 )";
    case StringId::ThrustPowerLine:
        return "  Thrust Power        = %8.2lf w (power reqd. @ 100 pct efficiency) ";
    case StringId::EngineSpeedLine: return "@ Engine speed        =  %7.2lf Hz (%8.1lf RPM)";
    case StringId::DragAreaLine: return "@ Aircraft Drag  Area = %8.2lf cm^2  (%8.3lf in^2)";
    case StringId::StationHeader1:
        return "   rad        chord      Mach        Phi     element    pitch       blade angle";
    case StringId::StationHeader2:
        return "     mm         mm                   deg        eff       mm          deg";
    case StringId::PropellerTitle: return "PROPELLER CHARACTERISTICS";
    case StringId::DiameterLine: return "@ Diameter            = %8.2lf mm    (%8.3lf in)";
    case StringId::NumberOfBladesLine: return "@ Number of Blades    = %2u";
    case StringId::AdvanceRatioLine: return "  Advance Ratio (J)   =  %10.4lf";
    case StringId::ThrustLoadingLine: return "  Thrust Loading      = %10.4lf";
    case StringId::ChordReynoldsLine: return "  Const. Rn for Chord = %8.0lf";
    case StringId::IdealEfficiencyLine: return "  Ideal Efficiency    = %10.4lf";
    case StringId::InflowPitchLine: return "  Inflow Pitch Incr   =  %7.2lf mm  (%7.3lf in.)";
    case StringId::EffectiveDiameterLine: return "  Effective Diameter  = %8.2lf mm  (%8.3lf in.)";
    case StringId::FlightHelixPitchLine: return "  Flight Helix Pitch  = %8.2lf mm  (%8.3lf in)";
    case StringId::ZeroLiftAoaLine: return "@ Zero Lift AOA       = %8.2lf deg";
    case StringId::EffectiveAoaLine: return "@ AoA Above Zero Lift =  %8.2lf deg.";
    case StringId::AoaFromRefLine: return "  AOA from ref. line  = %8.2lf deg ; section L/D %5.1lf";
    case StringId::DefaultCaseName: return "Default Prop Case - An F2C Example";

    case StringId::FileErrorGeneric: return "An unknown error occurred while accessing %1.";
    case StringId::FileErrorNotFound: return "%1 was not found.";
    case StringId::FileErrorBadPath: return "%1 contains an invalid path.";
    case StringId::FileErrorTooManyOpenFiles:
        return "%1 could not be opened because there are too many open files.";
    case StringId::FileErrorAccessDenied: return "Access to %1 was denied.";
    case StringId::FileErrorInvalidFile: return "An invalid file handle was associated with %1.";
    case StringId::FileErrorDirectoryFull:
        return "%1 could not be created because the directory is full.";
    case StringId::FileErrorBadSeek: return "Seek failed on %1";
    case StringId::FileErrorHardIO: return "A hardware I/O error was reported while accessing %1.";
    case StringId::FileErrorSharingViolation: return "A sharing violation occurred while accessing %1.";
    case StringId::FileErrorLockViolation: return "A locking violation occurred while accessing %1.";
    case StringId::FileErrorDiskFull: return "Disk full while accessing %1.";
    case StringId::FileErrorEndOfFile: return "An attempt was made to access %1 past its end.";
    case StringId::UnexpectedFileFormat: return "Unexpected file format.";
    case StringId::FailedToOpenDocument: return "Failed to open document.";
    case StringId::FailedToSaveDocument: return "Failed to save document.";
    case StringId::CaseCannotBeOpened: return "%1 holds a case that cannot be computed. %2";
    case StringId::FileErrorNotAFile: return "%1 is %2, not a file.";
    case StringId::FileKindFolder: return "a folder";
    case StringId::FileKindFifo: return "a named pipe (FIFO)";
    case StringId::FileKindCharacterDevice: return "a character device";
    case StringId::FileKindBlockDevice: return "a block device";
    case StringId::FileKindSocket: return "a socket";
    case StringId::FileKindOther: return "something other than a regular file";
    case StringId::CaseFileRefused: return "%1 cannot be opened. %2";
    case StringId::HardLinkSplit:
        return "%1 had %2 names (hard links); the other names keep the old content, this one "
               "now names the new file.";

    case StringId::TimeStampFormat: return "%a  %d  %b  %I:%M  %p  %z";

    case StringId::TemplateTitle: return "Blade template - full size (1:1)";
    case StringId::TemplatePageNumber: return "Page %1 of %2";
    case StringId::TemplateScaleNote:
        return "Print at 100 % (no fit to page): this bar must measure 100 mm.";
    case StringId::TemplateAxisLabel: return "axis, r = 0";
    case StringId::TemplatePlanformCaption: return "Planform: the chord at each station";
    case StringId::TemplatePlanformNote:
        return "Leading edge up; the reference line (dash-dot) lies %1 % of the chord behind it.";
    case StringId::TemplatePlanViewCaption:
        return "Carving block, plan view: width = chord x cos(blade angle)";
    case StringId::TemplatePlanViewNote:
        return "Seen along the axis of rotation, leading edge up, about the same reference line.";
    case StringId::TemplateSideViewCaption:
        return "Carving block, side view: depth = chord x sin(blade angle)";
    case StringId::TemplateSideViewNote:
        return "Seen edge-on from the leading edge, front face up, about the same reference line.";
    case StringId::TemplatePartNote:
        return "Part %1 of %2, r = %3 to %4 mm: cut at the dashed edges and join the parts.";
    case StringId::TemplateBlockSummary:
        return "Carving block for one blade: %1 mm from the axis, %2 mm wide, %3 mm deep.";
    case StringId::TemplateTableCaption:
        return "Stations: lengths in mm, angles in degrees, radius from the axis";
    case StringId::TemplateTableContinued: return "Stations (continued)";
    case StringId::TemplateTableHeader1: return "Stn|Radius|Chord|Blade|Pitch|Plan|Side";
    case StringId::TemplateTableHeader2: return "|||angle||width|depth";
    case StringId::TemplateTableUnits: return "|mm|mm|deg|mm|mm|mm";
    case StringId::TemplateBadPage:
        return "The page size and the margin must be finite numbers of millimetres, the margin "
               "not negative.";
    case StringId::TemplatePageTooSmall:
        return "A page of %1 x %2 mm with margins of %3 mm is too small for the blade template; "
               "it needs at least %4 x %5 mm inside the margins.";
    case StringId::TemplateBadChordFraction:
        return "The part of the chord ahead of the reference line must be between 0 and 1.";
    case StringId::TemplateNoStations: return "The case has no blade stations to draw.";
    case StringId::TemplateStationNotFinite:
        return "Station %1 has a value that is not a finite number; the blade cannot be drawn.";
    case StringId::TemplateTooManyPages:
        return "The blade template would need more than %1 pages; it is not drawn.";

    case StringId::EnterNumber: return "Please enter a number.";
    case StringId::EnterNumberInRange: return "Please enter a number between %1 and %2.";
    case StringId::EnterPositiveInteger: return "Please enter a positive integer.";
    case StringId::EnterIntegerInRange: return "Please enter an integer between %1 and %2.";
    }
    throw std::logic_error("no string table entry " + std::to_string(static_cast<int>(id)));
}

std::string FormatMessage(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < arguments.size()) {
            result += *(arguments.begin() + (next - '1'));
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}
