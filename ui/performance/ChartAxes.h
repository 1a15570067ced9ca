#pragma once

class QValueAxis;

// The smallest of 1, 2, 2.5 and 5 times a power of ten that is at least
// `least` (1 for a step that is not a positive number).
double RoundStep(double least);

// Ticks at round multiples of step from zero, the axis running from..to; each
// is set only when it changes, since every change lays the chart out again.
void SetTicks(QValueAxis& axis, double from, double to, double step);

// An axis of round ticks from zero, labelled "%g".
void MakeRoundAxis(QValueAxis& axis);
