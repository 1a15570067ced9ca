#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The paths of the most recently opened or saved case files, newest first,
// kept in the settings' "Recent File List" section as File1, File2, ...
class CRecentFileList {
public:
    explicit CRecentFileList(std::size_t size);

    // Puts path first; an entry already in the list moves up, the oldest
    // falls off when the list is full.
    void Add(const std::string& path);
    void Remove(std::size_t index);
    const std::vector<std::string>& Entries() const { return m_entries; }
    std::size_t Size() const { return m_size; }

    void ReadList();
    void WriteList() const;

    // The menu text of an entry: "&1 " and the path shortened to the
    // display length, with '&' doubled so that it shows.
    std::string MenuText(std::size_t index) const;

private:
    std::size_t m_size;
    std::vector<std::string> m_entries;
};

// A path shortened to at most maxLength characters by replacing folders
// after the root by "...": "/home/user/cases/f2c.tvr" may become
// "/.../cases/f2c.tvr". A file name too long for that is returned alone.
std::string AbbreviatePath(const std::string& path, std::size_t maxLength);
