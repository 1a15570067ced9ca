#pragma once

#include "io/File.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Replaces a file all at once: the new content goes to a temporary file in
// the target's folder, is flushed to the disk, and only Commit renames it over
// the target. Until then (and forever, if Commit is never reached) the target
// keeps its old content; the destructor removes an uncommitted temporary.
// Every failure throws CFileException naming the target.
//
// A target that is a symbolic link (or a chain of them) is followed: the
// temporary goes beside the file the link finally names and replaces that
// file, so the link stays a link. A target with several names (hard links)
// is replaced under this name only; the other names keep the old content
// (SplitsHardLinks says so beforehand). A folder, a FIFO, a device or a
// socket is refused. The temporary, ".NAME.RANDOM.tmp" with NAME shortened
// so that it fits the file system's limit on a name, holds an advisory lock
// (flock) while it exists; temporaries of the same target that no running
// writer holds (left by a killed save) are removed when the target is
// written again.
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
    // The file that is replaced: the target with its links followed.
    const std::string& ReplacedPath() const { return m_replacedPath; }
    // How many names the replaced file has; more than 1 means the other
    // names keep the old content once this one is committed.
    unsigned long LinkCount() const { return m_linkCount; }
    bool SplitsHardLinks() const { return m_linkCount > 1; }

private:
    [[noreturn]] void Fail(int osError) const;
    void CreateTemporary();

    std::string m_targetPath;
    std::string m_replacedPath;
    std::string m_tempPath;
    std::unique_ptr<CFile> m_file;
    int m_lockFd = -1;  // holds the flock on the temporary until it is renamed or removed
    unsigned long m_linkCount = 0;
    bool m_committed = false;
};

// The file a path finally names, following symbolic links (relative ones
// from their own folder) up to 40 deep; a link that names nothing yields
// the path it names. Folders on the way are not resolved.
std::string FollowLinks(const std::string& path);

// Removes the temporaries in folder that CAtomicFile made for targets whose
// name (as it stands in the temporary's name) the test accepts, and that no
// running writer holds; returns how many it removed.
std::size_t RemoveStaleTemporaries(const std::string& folder,
                                   const std::function<bool(std::string_view targetName)>& test);

// The name in a temporary's name for a target called fileName: the whole
// name, or its start when the whole would not fit a file name.
std::string TemporaryStem(std::string_view fileName);

// Writes bytes to path through a CAtomicFile; true when the file had other
// names (hard links), which keep the old content.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
