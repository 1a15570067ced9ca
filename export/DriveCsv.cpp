#include "export/DriveCsv.h"

#include "export/NumberText.h"

#include <fmt/format.h>

#include <optional>
#include <string>

namespace {

void AppendField(std::string& csv, const std::optional<double>& value)
{
    csv += ',';
    if (value)
        AppendShortest(csv, *value);
}

std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty())
            joined += "; ";
        joined += text;
    }
    return joined;
}

std::string Percent(double fraction)
{
    return fmt::format("{:.1f} %", fraction * 100.0);
}

}  // namespace

void AppendDriveCsvRow(std::string& csv, const DrivePoint& point)
{
    AppendShortest(csv, point.airspeed);
    csv += ',';
    AppendShortest(csv, point.throttle);
    const auto& f = point.figures;
    const auto of = [&](double DriveFigures::*field) -> std::optional<double> {
        return f ? std::optional<double>((*f).*field) : std::nullopt;
    };
    AppendField(csv, of(&DriveFigures::motorVoltage));
    AppendField(csv, of(&DriveFigures::motorCurrent));
    AppendField(csv, f ? std::optional<double>(f->engineSpeed * 60.0) : std::nullopt);
    AppendField(csv, of(&DriveFigures::thrust));
    AppendField(csv, of(&DriveFigures::aircraftDrag));
    AppendField(csv, of(&DriveFigures::shaftPower));
    AppendField(csv, of(&DriveFigures::electricalPower));
    AppendField(csv, of(&DriveFigures::motorEfficiency));
    AppendField(csv, of(&DriveFigures::propellerEfficiency));
    AppendField(csv, of(&DriveFigures::driveEfficiency));
    AppendField(csv, of(&DriveFigures::torque));
    AppendField(csv, of(&DriveFigures::batteryVoltage));
    AppendField(csv, of(&DriveFigures::batteryPower));
    AppendField(csv, of(&DriveFigures::batteryCurrent));
    AppendField(csv, f && f->endurance ? std::optional<double>(*f->endurance / 60.0)
                                       : std::nullopt);
    csv += ',';
    csv += Joined(point.Warnings());
    csv += '\n';
}

std::string DriveDesignSentence(const DriveDesign& design)
{
    const DriveFigures& f = *design.point.figures;
    std::string sentence = fmt::format(
        "Design the blade for {:.0f} rev/min: at {:g} m/s it then meets the drag of {:.3g} N at "
        "throttle {:.2f}, the motor drawing {:.3g} A and the battery {:.3g} A, the drive {} "
        "efficient (motor {}, propeller {})",
        f.engineSpeed * 60.0, design.point.airspeed, f.aircraftDrag, design.point.throttle,
        f.motorCurrent, f.batteryCurrent, Percent(f.driveEfficiency),
        Percent(f.motorEfficiency), Percent(f.propellerEfficiency));
    if (f.endurance)
        sentence += fmt::format(", for {:.1f} min", *f.endurance / 60.0);
    if (design.atCaseEngineSpeed) {
        const DriveFigures& own = *design.atCaseEngineSpeed->figures;
        const double savedPercent = (1.0 - f.batteryPower / own.batteryPower) * 100.0;
        sentence += fmt::format(
            ". At the case's own {:.0f} rev/min the optimum blade makes the drive {} efficient "
            "and draws {:.3g} A from the battery: ",
            own.engineSpeed * 60.0, Percent(own.driveEfficiency), own.batteryCurrent);
        // The search's optimum is flat: near the case's own speed the saving
        // rounds to nothing, and "needs 0.0 % less power" would read as a gain.
        sentence += savedPercent >= 0.05
                        ? fmt::format("the chosen speed needs {:.1f} % less power.", savedPercent)
                        : std::string("the case's own speed needs as little power, to within "
                                      "0.1 %.");
    } else {
        sentence += ". The drive cannot turn the optimum blade of the case's own engine speed: " +
                    design.whyNotAtCaseEngineSpeed;
    }
    return sentence;
}
