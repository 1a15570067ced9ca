#pragma once

#include "text/Refusal.h"

#include <cstddef>
#include <string>
#include <vector>

class CTavrinDoc;

// A case file could not be opened or saved; what() is the message for the
// user, naming the file and the cause. A refusal: the file cannot be read as
// a case, or the case cannot be written there.
class CCaseFileError : public Refusal {
public:
    explicit CCaseFileError(const std::string& message) : Refusal(message) {}
    // A message that does not name the file ("Unexpected file format."),
    // with the file it is about.
    CCaseFileError(const std::string& message, std::string path)
        : Refusal(message), m_unnamedPath(std::move(path))
    {
    }

    // The message with the file's path on a line before it when the message
    // itself does not name it, as a message box shows it.
    std::string NamingTheFile() const
    {
        return m_unnamedPath.empty() ? std::string(what()) : m_unnamedPath + "\n" + what();
    }

private:
    std::string m_unnamedPath;
};

// Files whose size the system reports as 0 are read up to this many bytes:
// far more than the longest case name a file may carry and the values.
inline constexpr std::size_t kMaxUnsizedCaseFileBytes = std::size_t{4} << 20;

// Reads the case file at path into a document that has just been created
// (the default case). An empty file leaves the default case; anything but a
// regular file (a folder, a FIFO, a device) is refused with a message saying
// what it is, without blocking. Afterwards the
// path is the document's, its file name the title, and the document is not
// modified. On failure (CCaseFileError) the document is as it was: a file
// that ends early or whose name claims more bytes than it holds gives
// "Unexpected file format.", a case that cannot be computed names the file
// and the reason.
void ReadCaseFile(CTavrinDoc& document, const std::string& path);

// Saves the document to path together with its text report, through
// CAtomicFile (a link is followed and stays a link). Returns notes for the
// user: a file that had other names (hard links), which keep the old content. The case file
// is replaced only when both files are completely written; on any failure
// (CCaseFileError) the old case file is untouched, no temporary is left, the
// counter keeps its value and the document stays modified with its path and
// title unchanged. On success the path is the document's, the counter has
// advanced and the document is not modified.
std::vector<std::string> SaveCaseFile(CTavrinDoc& document, const std::string& path);
