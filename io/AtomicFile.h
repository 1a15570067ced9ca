#pragma once

#include "io/File.h"

#include <memory>
#include <string>
#include <string_view>

// Replaces a file all at once: the new content goes to a temporary file in
// the target's folder, is flushed to the disk, and only Commit renames it over
// the target. Until then (and forever, if Commit is never reached) the target
// keeps its old content; the destructor removes an uncommitted temporary.
// Every failure throws CFileException naming the target.
class CAtomicFile {
public:
    explicit CAtomicFile(std::string targetPath);
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    void Write(std::string_view bytes);
    // Flushes and closes the temporary; after it only Commit remains.
    void Finish();
    // Finishes if needed and renames the temporary over the target.
    void Commit();

    const std::string& TargetPath() const { return m_targetPath; }

private:
    [[noreturn]] void Fail(int osError) const;

    std::string m_targetPath;
    std::string m_tempPath;
    std::unique_ptr<CFile> m_file;
    bool m_committed = false;
};

// Writes bytes to path through a CAtomicFile.
void WriteFileAtomically(const std::string& path, std::string_view bytes);
