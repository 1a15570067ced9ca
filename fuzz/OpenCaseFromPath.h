#pragma once

#include "fuzz/OpenCaseFromBytes.h"

#include <optional>
#include <string>
#include <string_view>

// The open road from a path, as File Open and tavra-cli take it
// (ReadCaseFile), on real file system objects in a folder of its own: the
// bytes as a regular file, the same file through a symbolic link, and a FIFO
// (with a writer that has put the bytes in it, and without one). Made once,
// used for every input.
class CPathRoad {
public:
    // folder: where the files are made; it must exist and is not removed.
    explicit CPathRoad(std::string folder);
    ~CPathRoad();
    CPathRoad(const CPathRoad&) = delete;
    CPathRoad& operator=(const CPathRoad&) = delete;

    // What is wrong with the path road for these bytes, given what the bytes
    // gave in memory: the file and the link must open exactly when the bytes
    // do, as the same case (stored again byte for byte), or be refused; the
    // FIFO must be refused at once, naming it, whatever it holds.
    std::optional<std::string> FaultIn(std::string_view bytes, const CaseBytesOutcome& fromBytes);

private:
    std::string m_file;
    std::string m_link;
    std::string m_fifo;
    int m_fifoReader = -1;
    int m_fifoWriter = -1;
};
