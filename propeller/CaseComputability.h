#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

class CBladeStation;
class CPropellerCase;

// Smallest station spacing a case may have (m). Far below anything a design
// uses, yet large enough that the walk to the first station stays short.
inline constexpr double kMinStationSpacing = 1e-6;

// The blade counts a case may have: those the propeller dialog takes.
inline constexpr std::uint32_t kMinBlades = 1;
inline constexpr std::uint32_t kMaxBlades = 25;

// Why a case from outside (a case file, a dialog, a command line) cannot be
// computed and swept, as one sentence for the user; empty when it can.
// Refused: a station spacing that is not a finite number of at least
// 0.001 mm, a diameter that is not finite or is 10 mm or less, and inputs
// that need fewer than 1 or more than 100 stations.
std::optional<std::string> WhyNotComputable(double diameter, double stationSpacing);
// The same for a whole case, and also any other input that is not a finite
// number and a blade count outside kMinBlades to kMaxBlades, naming the
// input and its value ("The air temperature is nan; ...").
std::optional<std::string> WhyNotComputable(const CPropellerCase& propellerCase);

// Figures beyond this magnitude are refused with the infinite ones: the
// report's units (square centimetres, feet, pounds) would make them infinite.
inline constexpr double kLargestFigure = 1e300;

// The first figure of a computed case (its characteristics, its air) or of
// its stations that is not a finite number of at most kLargestFigure in
// magnitude, named with its value ("the advance per revolution is inf");
// empty when every figure is one.
std::optional<std::string> NonFiniteFigure(const CPropellerCase& computedCase,
                                           std::span<const CBladeStation> stations);

// Whether a case that WhyNotComputable refuses came from something that is
// no case file at all (text, random bytes): most of its values lie far
// beyond any physical case. At least kMinImplausibleInputs of its eleven
// inputs are not finite, of a magnitude outside kPlausibleMagnitudeLow to
// kPlausibleMagnitudeHigh in the case's units (zero is
// plausible) or, for the blade count, outside kMinBlades to kMaxBlades. A
// case file with a value or two gone wrong keeps its own reason; only cases
// that cannot be computed are ever judged, so no case that opens is refused.
inline constexpr int kMinImplausibleInputs = 6;
inline constexpr double kPlausibleMagnitudeLow = 1e-12;
inline constexpr double kPlausibleMagnitudeHigh = 1e12;
bool LooksLikeNoCaseFile(const CPropellerCase& propellerCase);

