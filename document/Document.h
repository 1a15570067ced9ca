#pragma once

#include "document/DocumentParts.h"

#include <string>
#include <vector>

class CDocument;

// Something that shows a document and must redraw when it changes.
class CDocumentView {
public:
    virtual ~CDocumentView() = default;
    // The document's content changed; sender is the view that caused it, or null.
    virtual void OnUpdate(CDocumentView* sender) = 0;
    // The modified flag changed (for a title's "modified" mark).
    virtual void OnModifiedChanged(bool /*modified*/) {}
};

// What every document has: a modified flag, the path of its file, a title,
// and the views attached to it. Views are not owned.
class CDocument {
public:
    CDocument() = default;
    virtual ~CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    // A new, empty document: clears the modified flag.
    virtual bool OnNewDocument();

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);

    // Full path of the document's file, empty while it has none. Setting it
    // also makes the file's name the title.
    const std::string& GetPathName() const { return m_pathName; }
    void SetPathName(const std::string& pathName);
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }

    void AddView(CDocumentView* view);
    void RemoveView(CDocumentView* view);
    const std::vector<CDocumentView*>& GetViews() const { return m_views; }
    // Tells every view but the sender to redraw (a null sender: all of them).
    void UpdateAllViews(CDocumentView* sender);

    // What windows and commands keep about this document while it is open.
    DocumentParts& Parts() { return m_parts; }
    const DocumentParts& Parts() const { return m_parts; }

private:
    bool m_modified = false;
    std::string m_pathName;
    std::string m_title;
    std::vector<CDocumentView*> m_views;
    DocumentParts m_parts;
};
