#pragma once

#include "drive/Drive.h"
#include "drive/PropellerLoad.h"

// A propeller whose thrust and torque grow as the square of the engine speed
// and an aircraft whose drag grows as the square of the airspeed: with it
// every figure of an operating point can be worked out by hand.
inline PropellerLoad SquareLawLoad(double thrustPerSpeedSquared, double torquePerSpeedSquared,
                                   double dragPerAirspeedSquared)
{
    // Coefficients per (rad/s)^2, as the hand calculation takes them.
    return {
        [=](double, double engineSpeed) {
            const double w = engineSpeed * 6.283185307179586;
            return LoadPoint{thrustPerSpeedSquared * w * w, torquePerSpeedSquared * w * w, {}};
        },
        [=](double airspeed) { return dragPerAirspeedSquared * airspeed * airspeed; },
    };
}

// A 1500 kV motor on six cells of 2200 mAh through a 10 milliohm controller:
// it turns the default case's optimum blade at its design point.
inline Drive SixCellDrive()
{
    Drive d;
    d.motor = {1500.0, 0.05, 1.0, std::nullopt, std::nullopt, std::nullopt};
    d.supply = CellPack{6, 3.7, 0.003, 2200.0, 0.8, std::nullopt};
    d.controller.resistance = 0.01;
    return d;
}

// A 1000 kV motor on three cells with no losses outside the winding.
inline Drive PlainDrive()
{
    Drive drive;
    drive.motor.kv = 1000.0;
    drive.motor.resistance = 0.1;
    drive.motor.noLoadCurrent = 0.5;
    drive.supply = CellPack{3, 4.0, 0.0, std::nullopt, 0.8, std::nullopt};
    return drive;
}
