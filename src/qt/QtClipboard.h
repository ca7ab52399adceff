#pragma once
#include "platform/Clipboard.h"

#include <QObject>
#include <QString>

#include <memory>

// The system clipboard's plain text: Windows-1252 on the program's side,
// Unicode on the system's. A character that Windows-1252 cannot hold comes in
// as '?'. It says when the clipboard changes, whoever changed it, so that the
// state of Paste can follow.
class CQtClipboard : public QObject, public CClipboardService
{
    Q_OBJECT
public:
    explicit CQtClipboard(QObject* pParent = nullptr);
    ~CQtClipboard() override;

    bool HasText() override;
    void SetText(std::unique_ptr<CGlobalBlock> pBlock) override;
    const CGlobalBlock* GetText() override;

signals:
    // The clipboard now holds something else (this program's copy or another's).
    void changed();

private:
    // The text last taken, in the program's characters.
    std::unique_ptr<CGlobalBlock> m_pTaken;
    // A large text last given, kept while the clipboard holds it too, so that
    // the next large copy can be made in its memory.
    QString m_strGiven;
};
