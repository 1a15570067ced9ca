#pragma once

#include "io/AtomicFile.h"

#include <memory>
#include <string>

class CTavrinDoc;

// Full path of the document's text report: its plain file name (converted
// to UTF-8 for the file system) in the current working directory.
std::string TextReportPath(const CTavrinDoc& document);

// A text report written but not yet in place. The constructor recomputes the
// document (fresh time stamp and file name), composes the report and writes
// it beside its target; Commit puts it in place. A save commits it only when
// the case file is ready too, and advances the counter only when both are.
class CPendingTextReport {
public:
    explicit CPendingTextReport(CTavrinDoc& document);
    void Commit();
    const CAtomicFile& File() const { return m_file; }

private:
    CAtomicFile m_file;
};

// Recomputes the document, writes its report to m_reportFileName in the
// current working directory (an existing file of that name is replaced) and
// advances m_reportCounter. Throws CFileException naming the report file; the
// counter keeps its value then.
void WriteTextReport(CTavrinDoc& document);
