#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class CTavrinDoc;

// What opening a case file's bytes gave, the way File Open takes them: the
// message the user is shown (empty when the case opened), else the text
// report of the opened case, and the case stored again and, after a load of
// that, a second time.
struct CaseBytesOutcome {
    std::string message;
    std::string reportText;
    std::size_t reportLines = 0;
    std::string storedOnce;
    std::string storedTwice;

    bool Opened() const { return message.empty(); }
};

// Reads the bytes into a new document (empty bytes leave the default case),
// which checks the case and recomputes it, composes its report and writes
// the report's text into memory, then stores the case, loads and stores it
// again. The refusals of a case file (CArchiveException,
// CCaseRefusedException) become the message; every other exception passes
// through, as it is a fault.
CaseBytesOutcome OpenCaseFromBytes(std::string_view bytes);

// What is wrong with an opened case, if anything: its bytes must come back
// as they were read (values bit for bit, an 8-bit name byte for byte with its
// shortest length prefix) and survive store-load-store unchanged. The name's
// length prefix is decoded here on its own, as a check on the archive.
std::optional<std::string> FaultIn(std::string_view input, const CaseBytesOutcome& outcome);

// The document's case file bytes, as a save writes them.
std::string StoreCase(CTavrinDoc& document);
