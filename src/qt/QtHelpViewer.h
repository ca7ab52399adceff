#pragma once
#include "platform/Help.h"

#include <QSet>
#include <QString>

#include <memory>

class QTextBrowser;
class QWidget;

// The help window: one HTML help file whose topics are anchors named after their
// context ("ctx-0x20003"), with "index" and "using-help". It opens on the first
// request and stays until the program ends.
class CQtHelpViewer : public CHelpService
{
public:
    // strPath empty: FindHelpFile().
    explicit CQtHelpViewer(const QString& strPath = QString());
    ~CQtHelpViewer() override;

    // The executable's path with the extension .hlp, else the installed copy;
    // the first of them when neither exists.
    static QString FindHelpFile();
    // "ctx-0x" and the context in lower-case hex.
    static QString ContextAnchor(unsigned nContext);

    void ShowContext(unsigned nContext) override;
    void ShowIndex() override;
    void ShowHelpOnHelp() override;

    const QString& GetPath() const { return m_strPath; }
    // True when the help file has a topic of that name (it is read on first use).
    bool HasTopic(const QString& strAnchor);
    // The anchor shown for a context: its own, else the message or the contents topic.
    QString TopicOf(unsigned nContext);
    // nullptr until help was first shown.
    QWidget* GetWindow() const { return m_pWindow.get(); }
    QTextBrowser* GetBrowser() const { return m_pBrowser; }

private:
    bool Load();
    void Show(const QString& strAnchor);

    QString m_strPath;
    bool m_bRead = false;
    bool m_bReadable = false;
    QSet<QString> m_anchors;
    std::unique_ptr<QWidget> m_pWindow;
    QTextBrowser* m_pBrowser = nullptr;
};
