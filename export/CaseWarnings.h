#pragma once

#include <optional>
#include <string>
#include <vector>

class CPropellerCase;
class CTavrinDoc;

// The inputs of a case (from a file: the dialogs never make such values)
// that lie outside the input dialogs' ranges, one sentence each in the order
// of the input fields, with the value as the dialog would show it.
std::vector<std::string> OutOfRangeInputs(const CPropellerCase& propellerCase);

// Why a computed case cannot be flown as its design says, as one sentence
// for the user; empty when its numbers make sense. Read from the case's own
// figures: a thrust loading the disc cannot carry at this advance ratio
// (the ideal efficiency then comes out at or below zero), tip losses that
// leave no effective disc, a blade of a single station. The report itself
// shows the case unchanged.
std::optional<std::string> WhyNotFlyableAsDesigned(const CTavrinDoc& document);

// Every warning about a document's case, one sentence each, in a fixed
// order (the inputs outside the dialogs' ranges, then why it cannot be flown): what the status bar shows while the document is active and what
// tavra-cli's report, json and analyze write on the standard error. Empty
// for a case with nothing to say about it.
std::vector<std::string> CaseWarnings(const CTavrinDoc& document);

// Why a computed case cannot be used at all: a figure of it or of its
// stations is not a finite number. The sentence names the figure, then the
// inputs outside the input dialogs' ranges that made it ("Its figures are
// not finite numbers: the advance per revolution is inf. The engine speed of
// 0 Hz is outside ..."), or asks for other inputs when none is outside.
// Empty when every figure is finite. The command line refuses such a case;
// the report would print "inf" and "nan".
std::optional<std::string> WhyFiguresNotFinite(const CTavrinDoc& document);
