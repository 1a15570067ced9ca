#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

class CTavrinDoc;
struct InputFieldInfo;

// What the command line gives for a new case: a name (UTF-8) and entries for
// some of the eleven inputs, as typed, in the dialogs' units.
struct CaseEntries {
    std::optional<std::string> name;
    std::vector<std::pair<const InputFieldInfo*, std::string>> entries;
};

// Reads every entry by the input rules (refusing one of more than 31
// characters, WhyEntryTooLong) and writes the accepted ones into the
// document's case; inputs without an entry keep their exact values. Returns
// one message per refused entry, "--option: message", and then, when every
// entry was accepted but the case cannot be computed, the reason. On any
// message the document is left as it was; otherwise it is recomputed.
std::vector<std::string> ApplyCaseEntries(CTavrinDoc& document, const CaseEntries& given);

// The bytes of the document's case file, exactly as a save writes them.
std::string CaseFileBytes(CTavrinDoc& document);
