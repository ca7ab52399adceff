#pragma once
#include "platform/CommandTarget.h"

class CDocument;

// The document's place on a command's route: the document's own command map
// (when it has one), then the file commands every document answers, Close,
// Save and Save As, carried out by the application.
class CDocumentCommands : public CCmdTarget
{
public:
    explicit CDocumentCommands(CDocument& document) : m_document(document) {}

    CDocument& GetDocument() const { return m_document; }

    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override;

private:
    static const SCommandEntry<CDocumentCommands> s_commandMap[];

    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    CDocument& m_document;
};
