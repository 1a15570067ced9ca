#pragma once

#include <stdexcept>
#include <string>

class CTavrinDoc;

// A case file could not be opened or saved; what() is the message for the
// user, naming the file and the cause.
class CCaseFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the case file at path into a document that has just been created
// (the default case). An empty file leaves the default case. Afterwards the
// path is the document's, its file name the title, and the document is not
// modified. On failure (CCaseFileError) the document is as it was: a file
// that ends early or whose name claims more bytes than it holds gives
// "Unexpected file format.", a case that cannot be computed names the file
// and the reason.
void ReadCaseFile(CTavrinDoc& document, const std::string& path);

// Saves the document to path together with its text report. The case file
// is replaced only when both files are completely written; on any failure
// (CCaseFileError) the old case file is untouched, no temporary is left, the
// counter keeps its value and the document stays modified with its path and
// title unchanged. On success the path is the document's, the counter has
// advanced and the document is not modified.
void SaveCaseFile(CTavrinDoc& document, const std::string& path);
