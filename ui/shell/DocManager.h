#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CRecentFileList;
class CTavrinDoc;
class CUserPrompts;
class QWidget;

// What the document manager needs of the main window: child windows for a
// document. The main frame provides it.
class CFrameHost {
public:
    virtual ~CFrameHost() = default;
    // A new child window with a report view on the document, shown and active.
    virtual void CreateFrame(CTavrinDoc& document) = 0;
    // Brings the document's first window to the front.
    virtual void ActivateFrame(CTavrinDoc& document) = 0;
    // Closes every window of the document without asking.
    virtual void DestroyFrames(CTavrinDoc& document) = 0;
    // The document's title or window count changed.
    virtual void UpdateFrameTitles(CTavrinDoc& document) = 0;
    // Parent of the dialogs and message boxes.
    virtual QWidget* DialogParent() = 0;
};

// The one document template of the program and the open documents: new,
// open, save, save as, close with the save prompt, and the recent files.
// A document lives while it has a window; the manager owns it.
class CDocManager {
public:
    CDocManager(CUserPrompts& prompts, CRecentFileList& recentFiles);
    ~CDocManager();
    CDocManager(const CDocManager&) = delete;
    CDocManager& operator=(const CDocManager&) = delete;

    void SetFrameHost(CFrameHost* host) { m_host = host; }

    // ID_FILE_NEW: the default case titled "Tavras1", "Tavras2", ... in the
    // order documents are created during the run.
    CTavrinDoc* OpenNewDocument();
    // ID_FILE_OPEN: the Open dialog, then OpenDocumentFile.
    CTavrinDoc* OnFileOpen();
    // Opens a case file in a new window (a file already open is activated
    // instead). On success the path goes first in the recent-file list; a
    // failure shows its message, opens nothing and gives null.
    CTavrinDoc* OpenDocumentFile(const std::string& path);
    // A recent-file entry; an entry whose file fails to open is removed.
    CTavrinDoc* OpenRecentFile(std::size_t index);

    // ID_FILE_SAVE: to the document's path, through Save As when it has none
    // or its file is read-only.
    bool DoFileSave(CTavrinDoc& document);
    // ID_FILE_SAVE_AS: the Save As dialog proposing a name, the replace
    // question, then the save.
    bool DoSaveAs(CTavrinDoc& document);
    // The name the Save As dialog proposes (ProposedCaseFileName).
    static std::string ProposedFileName(const CTavrinDoc& document);

    // "Save changes to %1?" for a modified document: Yes saves (a failed save
    // answers false), No discards, Cancel answers false.
    bool SaveModified(CTavrinDoc& document);
    // SaveModified for every document in turn; false at the first refusal.
    bool SaveAllModified();
    // ID_FILE_CLOSE: asks, then closes all of the document's windows.
    bool OnFileClose(CTavrinDoc& document);
    // Closes the document's windows and the document, without asking.
    void CloseDocument(CTavrinDoc& document);
    void CloseAllDocuments();

    // A view left the document; with its last view the document goes.
    // Answers whether the document went.
    bool OnViewDetached(CTavrinDoc& document);

    std::vector<CTavrinDoc*> Documents() const;
    bool IsOpen(const CTavrinDoc* document) const;

private:
    CTavrinDoc* Adopt(std::unique_ptr<CTavrinDoc> document);
    bool DoSave(CTavrinDoc& document, std::optional<std::string> path);
    std::optional<std::string> PromptSaveFileName(const CTavrinDoc& document);
    void Discard(CTavrinDoc& document);
    QWidget* Parent() const;

    CUserPrompts& m_prompts;
    CRecentFileList& m_recentFiles;
    CFrameHost* m_host = nullptr;
    std::vector<std::unique_ptr<CTavrinDoc>> m_documents;
    int m_untitledCount = 0;
};

// Whether the file exists without write permission for its owner.
bool IsReadOnlyFile(const std::string& path);
