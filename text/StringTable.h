#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The program's fixed texts, by number: report lines and formats, the default
// case name, file names and messages. The single source for the report file,
// the screen and the messages.
enum class StringId : int {
    Notice = 1,
    Banner = 2,
    ReportFileNameFormat = 5,
    AtmosphereTitle = 16,
    DensityAltitudeLine = 17,
    PressureLine = 19,
    SpeedOfSoundLine = 20,
    KinematicViscosityLine = 21,
    AirDensityLine = 22,
    PressureAltitudeLine = 25,
    RelativeHumidityLine = 26,
    AirTemperatureLine = 27,
    FlightTitle = 32,
    DynamicPressureLine = 34,
    ThrustPowerLine = 35,
    EngineSpeedLine = 36,
    DragAreaLine = 37,
    AirspeedLine = 33,
    StationHeader1 = 64,
    StationHeader2 = 65,
    PropellerTitle = 80,
    DiameterLine = 81,
    NumberOfBladesLine = 82,
    AdvanceRatioLine = 83,
    ThrustLoadingLine = 84,
    ChordReynoldsLine = 85,
    IdealEfficiencyLine = 86,
    InflowPitchLine = 87,
    EffectiveDiameterLine = 88,
    FlightHelixPitchLine = 89,
    ZeroLiftAoaLine = 90,
    EffectiveAoaLine = 91,
    AoaFromRefLine = 92,
    DefaultCaseName = 130,

    // File errors; %1 is the file's full path.
    FileErrorGeneric = 61700,
    FileErrorNotFound,
    FileErrorBadPath,
    FileErrorTooManyOpenFiles,
    FileErrorAccessDenied,
    FileErrorInvalidFile,
    FileErrorDirectoryFull,
    FileErrorBadSeek,
    FileErrorHardIO,
    FileErrorSharingViolation,
    FileErrorLockViolation,
    FileErrorDiskFull,
    FileErrorEndOfFile,
    UnexpectedFileFormat,
    FailedToOpenDocument,
    FailedToSaveDocument,
    CaseCannotBeOpened,   // %1 the file, %2 the reason
    FileErrorNotAFile,    // %1 the file, %2 what it is (one of the kinds below)
    FileKindFolder,
    FileKindFifo,
    FileKindCharacterDevice,
    FileKindBlockDevice,
    FileKindSocket,
    FileKindOther,
    CaseFileRefused,      // %1 the file, %2 the reason
    HardLinkSplit,        // %1 the file, %2 its number of names

    TimeStampFormat = 61468,

    // The full-size blade template; columns of the table headers are
    // separated by '|'.
    TemplateTitle = 62000,
    TemplatePageNumber,        // %1 this page, %2 the page count
    TemplateScaleNote,
    TemplateAxisLabel,
    TemplatePlanformCaption,
    TemplatePlanformNote,      // %1 percent of the chord ahead of the reference line
    TemplatePlanViewCaption,
    TemplatePlanViewNote,
    TemplateSideViewCaption,
    TemplateSideViewNote,
    TemplatePartNote,          // %1 part, %2 parts, %3 and %4 the radii (mm)
    TemplateBlockSummary,      // %1 length, %2 width, %3 depth (mm)
    TemplateTableCaption,
    TemplateTableContinued,
    TemplateTableHeader1,
    TemplateTableHeader2,
    TemplateTableUnits,
    TemplateBadPage,
    TemplatePageTooSmall,      // %1 x %2 the page, %3 the margin, %4 x %5 the room needed (mm)
    TemplateBadChordFraction,
    TemplateNoStations,
    TemplateStationNotFinite,  // %1 the station's number
    TemplateTooManyPages,      // %1 the most pages drawn

    // Input field messages; %1 and %2 are the field's bounds.
    EnterNumber = 61800,
    EnterNumberInRange,
    EnterPositiveInteger,
    EnterIntegerInRange,
};

// The text of an entry; every id above has one.
std::string_view LoadString(StringId id);

// Replaces %1, %2, ... in a message by the arguments, as message texts use them.
std::string FormatMessage(std::string_view text, std::initializer_list<std::string_view> arguments);
