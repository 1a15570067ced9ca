#include "ui/shell/DocManager.h"

#include "document/CaseFileName.h"
#include "document/TavrinDoc.h"
#include "storage/CaseFiles.h"
#include "text/StringTable.h"
#include "ui/shell/RecentFileList.h"
#include "ui/shell/Resources.h"
#include "ui/shell/UserPrompts.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> FileFilters()
{
    return {std::string(res::kFilterCaseFiles), std::string(res::kFilterAllFiles)};
}

bool SameFile(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty())
        return false;
    std::error_code error;
    if (fs::equivalent(a, b, error))
        return true;
    return fs::absolute(a, error).lexically_normal() == fs::absolute(b, error).lexically_normal();
}

bool Exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

}  // namespace

bool IsReadOnlyFile(const std::string& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return !error && fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

CDocManager::CDocManager(CUserPrompts& prompts, CRecentFileList& recentFiles)
    : m_prompts(prompts), m_recentFiles(recentFiles)
{
}

CDocManager::~CDocManager() = default;

QWidget* CDocManager::Parent() const
{
    return m_host != nullptr ? m_host->DialogParent() : nullptr;
}

CTavrinDoc* CDocManager::Adopt(std::unique_ptr<CTavrinDoc> document)
{
    CTavrinDoc* raw = document.get();
    m_documents.push_back(std::move(document));
    if (m_host != nullptr)
        m_host->CreateFrame(*raw);
    return raw;
}

CTavrinDoc* CDocManager::OpenNewDocument()
{
    auto document = std::make_unique<CTavrinDoc>();
    document->SetTitle(std::string(res::kDocName) + std::to_string(++m_untitledCount));
    document->OnNewDocument();
    return Adopt(std::move(document));
}

CTavrinDoc* CDocManager::OnFileOpen()
{
    const std::optional<std::string> path =
        m_prompts.GetOpenFileName(Parent(), std::string(res::kOpenTitle), FileFilters());
    return path ? OpenDocumentFile(*path) : nullptr;
}

CTavrinDoc* CDocManager::OpenDocumentFile(const std::string& path)
{
    for (const auto& open : m_documents) {
        if (SameFile(open->GetPathName(), path)) {
            if (m_host != nullptr)
                m_host->ActivateFrame(*open);
            return open.get();
        }
    }
    auto document = std::make_unique<CTavrinDoc>();
    try {
        ReadCaseFile(*document, path);
    } catch (const CCaseFileError& error) {
        m_prompts.ShowError(Parent(), error.NamingTheFile());
        return nullptr;
    }
    m_recentFiles.Add(document->GetPathName());
    return Adopt(std::move(document));
}

CTavrinDoc* CDocManager::OpenRecentFile(std::size_t index)
{
    if (index >= m_recentFiles.Entries().size())
        return nullptr;
    const std::string path = m_recentFiles.Entries()[index];
    CTavrinDoc* document = OpenDocumentFile(path);
    if (document == nullptr) {
        const auto& entries = m_recentFiles.Entries();
        const auto found = std::find(entries.begin(), entries.end(), path);
        if (found != entries.end())
            m_recentFiles.Remove(static_cast<std::size_t>(found - entries.begin()));
    }
    return document;
}

std::string CDocManager::ProposedFileName(const CTavrinDoc& document)
{
    return ProposedCaseFileName(document);
}

std::optional<std::string> CDocManager::PromptSaveFileName(const CTavrinDoc& document)
{
    std::string proposed = ProposedFileName(document);
    for (;;) {
        const std::optional<std::string> chosen =
            m_prompts.GetSaveFileName(Parent(), std::string(res::kSaveAsTitle), FileFilters(), proposed);
        if (!chosen)
            return std::nullopt;
        if (!Exists(*chosen) || m_prompts.AskYesNo(Parent(), FormatMessage(res::kAskToReplace, {*chosen})))
            return chosen;
        proposed = *chosen;  // No: choose again
    }
}

bool CDocManager::DoSave(CTavrinDoc& document, std::optional<std::string> path)
{
    if (!path) {
        path = PromptSaveFileName(document);
        if (!path)
            return false;
    }
    std::vector<std::string> notes;
    try {
        notes = SaveCaseFile(document, *path);
    } catch (const CCaseFileError& error) {
        m_prompts.ShowError(Parent(), error.what());
        return false;
    }
    for (const std::string& note : notes)
        m_prompts.ShowInformation(Parent(), note);
    m_recentFiles.Add(document.GetPathName());
    if (m_host != nullptr)
        m_host->UpdateFrameTitles(document);
    return true;
}

bool CDocManager::DoFileSave(CTavrinDoc& document)
{
    const std::string& path = document.GetPathName();
    if (path.empty() || IsReadOnlyFile(path))
        return DoSave(document, std::nullopt);
    return DoSave(document, path);
}

bool CDocManager::DoSaveAs(CTavrinDoc& document)
{
    return DoSave(document, std::nullopt);
}

bool CDocManager::SaveModified(CTavrinDoc& document)
{
    if (!document.IsModified())
        return true;
    const std::string name = document.GetPathName().empty()
                                 ? document.GetTitle()
                                 : fs::path(document.GetPathName()).filename().string();
    switch (m_prompts.AskYesNoCancel(Parent(), FormatMessage(res::kAskToSave, {name}))) {
    case CUserPrompts::Answer::Yes: return DoFileSave(document);
    case CUserPrompts::Answer::No: return true;
    case CUserPrompts::Answer::Cancel: return false;
    }
    return false;
}

bool CDocManager::SaveAllModified()
{
    for (CTavrinDoc* document : Documents())
        if (IsOpen(document) && !SaveModified(*document))
            return false;
    return true;
}

bool CDocManager::OnFileClose(CTavrinDoc& document)
{
    if (!SaveModified(document))
        return false;
    CloseDocument(document);
    return true;
}

void CDocManager::CloseDocument(CTavrinDoc& document)
{
    if (m_host != nullptr)
        m_host->DestroyFrames(document);
    if (IsOpen(&document))  // windows gone, or it had none
        Discard(document);
}

void CDocManager::CloseAllDocuments()
{
    for (CTavrinDoc* document : Documents())
        if (IsOpen(document))
            CloseDocument(*document);
}

bool CDocManager::OnViewDetached(CTavrinDoc& document)
{
    if (!IsOpen(&document) || !document.GetViews().empty())
        return false;
    Discard(document);
    return true;
}

void CDocManager::Discard(CTavrinDoc& document)
{
    m_documents.erase(std::remove_if(m_documents.begin(), m_documents.end(),
                                     [&](const std::unique_ptr<CTavrinDoc>& open) { return open.get() == &document; }),
                      m_documents.end());
}

std::vector<CTavrinDoc*> CDocManager::Documents() const
{
    std::vector<CTavrinDoc*> documents;
    for (const auto& document : m_documents)
        documents.push_back(document.get());
    return documents;
}

bool CDocManager::IsOpen(const CTavrinDoc* document) const
{
    return std::any_of(m_documents.begin(), m_documents.end(),
                       [&](const std::unique_ptr<CTavrinDoc>& open) { return open.get() == document; });
}
