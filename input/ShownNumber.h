#pragma once

#include "input/InputFields.h"

// What a field reads from the text it shows for a number: the same as
// ReadInputField(info, FormatDoubleField(value)), value or refusal, bit for
// bit and word for word. Where the value read back can be had from the
// double itself the text is never written: a double whose shortest digits
// number 15 or fewer reads back as itself, and one of 17 digits as those
// rounded to 15. For the design sweep, which reads every value it sweeps as
// a person would have typed it.
FieldResult<double> ReadShownNumber(const InputFieldInfo& info, double value);
