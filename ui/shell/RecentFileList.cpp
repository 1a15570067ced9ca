#include "ui/shell/RecentFileList.h"

#include "text/StringTable.h"
#include "ui/shell/QtText.h"
#include "ui/shell/Resources.h"

#include <QSettings>

#include <fmt/format.h>

#include <algorithm>

namespace {

QString EntryName(std::size_t index)
{
    const std::string name = FormatMessage(res::kRecentFileEntry, {std::to_string(index + 1)});
    return QString::fromStdString(name);
}

QString SectionName()
{
    return ToQString(res::kRecentFileSection);
}

// Characters of a UTF-8 string (not its bytes) are what a menu shows.
std::size_t CharacterCount(const std::string& text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

CRecentFileList::CRecentFileList(std::size_t size) : m_size(size) {}

void CRecentFileList::Add(const std::string& path)
{
    if (path.empty())
        return;
    m_entries.erase(std::remove(m_entries.begin(), m_entries.end(), path), m_entries.end());
    m_entries.insert(m_entries.begin(), path);
    if (m_entries.size() > m_size)
        m_entries.resize(m_size);
}

void CRecentFileList::Remove(std::size_t index)
{
    if (index < m_entries.size())
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
}

void CRecentFileList::ReadList()
{
    m_entries.clear();
    QSettings settings;
    settings.beginGroup(SectionName());
    for (std::size_t i = 0; i < m_size; ++i) {
        const std::string path = settings.value(EntryName(i)).toString().toStdString();
        if (!path.empty() && std::find(m_entries.begin(), m_entries.end(), path) == m_entries.end())
            m_entries.push_back(path);
    }
}

void CRecentFileList::WriteList() const
{
    QSettings settings;
    settings.remove(SectionName());
    settings.beginGroup(SectionName());
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        settings.setValue(EntryName(i), QString::fromStdString(m_entries[i]));
}

std::string CRecentFileList::MenuText(std::size_t index) const
{
    std::string shown = AbbreviatePath(m_entries.at(index), res::kRecentFileDisplayLength);
    std::string escaped;
    for (char c : shown) {
        escaped += c;
        if (c == '&')
            escaped += '&';
    }
    return fmt::format("&{} {}", index + 1, escaped);
}

std::string AbbreviatePath(const std::string& path, std::size_t maxLength)
{
    if (CharacterCount(path) <= maxLength)
        return path;
    const std::size_t lastSlash = path.rfind('/');
    const std::string fileName = lastSlash == std::string::npos ? path : path.substr(lastSlash);  // with its '/'
    const std::string_view ellipsis = "/...";
    // The root "/" stays, then "...", then as many trailing folders as fit.
    if (lastSlash == std::string::npos || ellipsis.size() + CharacterCount(fileName) > maxLength)
        return lastSlash == std::string::npos ? path : fileName.substr(1);
    std::size_t tail = path.find('/', 1);
    while (tail != std::string::npos && ellipsis.size() + CharacterCount(path.substr(tail)) > maxLength)
        tail = path.find('/', tail + 1);
    return std::string(ellipsis) + path.substr(tail == std::string::npos ? lastSlash : tail);
}
