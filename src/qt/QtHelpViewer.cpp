/*
 * Shows topics of one local HTML help file in a browser window of its own. Each request ends in
 * Show, which has Load read the file, builds the window if there is none yet and moves the browser
 * to an anchor. A context number goes through TopicOf first, which turns it into the name of an
 * anchor the file has, or into the index. The path is settled in the constructor and the anchors
 * at the first question, so a file that appears or changes later does not alter which topics are
 * known.
 */
#include "qt/QtHelpViewer.h"

#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "qt/QtText.h"
#include "res/StringIds.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#ifndef NCV_INSTALLED_HELP_FILE
#define NCV_INSTALLED_HELP_FILE ""
#endif
#ifndef NCV_HELP_FILE_FROM_PROGRAM
#define NCV_HELP_FILE_FROM_PROGRAM ""
#endif

namespace
{
const QString s_strIndex = QStringLiteral("index");
const QString s_strUsingHelp = QStringLiteral("using-help");
const QString s_strMessages = QStringLiteral("ctx-messages");
} // namespace

CQtHelpViewer::CQtHelpViewer(const QString& strPath) : m_strPath(strPath.isEmpty() ? FindHelpFile() : strPath) {}

// Defined here because the header only declares QWidget, and the unique_ptr needs the complete
// type to delete the window.
CQtHelpViewer::~CQtHelpViewer() = default;

QString CQtHelpViewer::FindHelpFile()
{
    // Only the last extension is dropped: a program named edit.v2.exe looks for edit.v2.hlp in its
    // own directory.
    QFileInfo exe(QCoreApplication::applicationFilePath());
    QString strBeside = exe.absolutePath() + QLatin1Char('/') + exe.completeBaseName() + QStringLiteral(".hlp");
    QStringList candidates{strBeside};
    // Tests the first character of the literal: an empty path would otherwise make the program's
    // own directory a candidate.
    if (*NCV_HELP_FILE_FROM_PROGRAM)
        candidates << QDir::cleanPath(exe.absolutePath() + QLatin1Char('/') + QString::fromUtf8(NCV_HELP_FILE_FROM_PROGRAM));
    QString strData = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("ncvedit/ncvedit.hlp"));
    if (!strData.isEmpty())
        candidates << strData;
    candidates << QString::fromUtf8(NCV_INSTALLED_HELP_FILE);
    // The order of the list is the order of preference, and isFile passes over a directory of the
    // same name.
    for (const QString& strCandidate : candidates)
    {
        if (!strCandidate.isEmpty() && QFileInfo(strCandidate).isFile())
            return strCandidate;
    }
    // With no file found the path is still a full one, so the message in Show can name it.
    return strBeside;
}

QString CQtHelpViewer::ContextAnchor(unsigned nContext)
{
    // Width 0 means no padding, so 0xA gives "ctx-0xa". Anchors are compared exactly, and the help
    // file has to spell them the same way.
    return QStringLiteral("ctx-0x%1").arg(nContext, 0, 16);
}

bool CQtHelpViewer::Load()
{
    if (m_bRead)
        return m_bReadable;
    // Set before the file is opened, so a failure is remembered too: later calls return false
    // without trying again.
    m_bRead = true;
    QFile file(m_strPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString strHtml = QString::fromUtf8(file.readAll());
    // Collects the quoted value of each name= or id=, in either case of letters; the value itself
    // keeps its case. NAME="ctx-0x20003" adds ctx-0x20003.
    static const QRegularExpression s_anchor(QStringLiteral(R"((?:name|id)\s*=\s*["']([^"']+)["'])"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (auto it = s_anchor.globalMatch(strHtml); it.hasNext();)
        m_anchors.insert(it.next().captured(1));
    m_bReadable = true;
    return true;
}

bool CQtHelpViewer::HasTopic(const QString& strAnchor)
{
    return Load() && m_anchors.contains(strAnchor);
}

QString CQtHelpViewer::TopicOf(unsigned nContext)
{
    QString strAnchor = ContextAnchor(nContext);
    if (HasTopic(strAnchor))
        return strAnchor;
    // A prompt's context without a topic of its own shares the messages topic. The range takes in
    // 0x10000 numbers, HID_BASE_PROMPT itself included and the end excluded.
    if (nContext >= HID_BASE_PROMPT && nContext < HID_BASE_PROMPT + 0x10000 && HasTopic(s_strMessages))
        return s_strMessages;
    return s_strIndex;
}

void CQtHelpViewer::ShowContext(unsigned nContext)
{
    Show(TopicOf(nContext));
}

void CQtHelpViewer::ShowIndex()
{
    Show(s_strIndex);
}

void CQtHelpViewer::ShowHelpOnHelp()
{
    Show(HasTopic(s_strUsingHelp) ? s_strUsingHelp : s_strIndex);
}

void CQtHelpViewer::Show(const QString& strAnchor)
{
    if (!Load())
    {
        // The viewer's own complaint, as a separate help program would make it.
        QMessageBox::warning(nullptr, ToQString(LoadString(IDS_APP_TITLE)),
                             ToQString(LoadString(IDS_NO_HELP_FILE)).arg(m_strPath));
        return;
    }
    if (!m_pWindow)
    {
        // The window owns the widgets made below, so m_pBrowser is valid as long as m_pWindow is.
        // Closing only hides it, and the next request shows the same window again.
        m_pWindow = std::make_unique<QWidget>(nullptr, Qt::Window);
        m_pWindow->setWindowTitle(ToQString(FormatString1(IDS_HELP_WINDOW_TITLE, LoadString(IDS_MAINFRAME_TITLE))));
        auto* pLayout = new QVBoxLayout(m_pWindow.get());
        auto* pButtons = new QHBoxLayout;
        auto* pContents = new QPushButton(ToQString(LoadString(IDS_HELP_CONTENTS)), m_pWindow.get());
        auto* pBack = new QPushButton(ToQString(LoadString(IDS_HELP_BACK)), m_pWindow.get());
        auto* pClose = new QPushButton(ToQString(LoadString(IDS_HELP_CLOSE)), m_pWindow.get());
        pButtons->addWidget(pContents);
        pButtons->addWidget(pBack);
        pButtons->addStretch();
        pButtons->addWidget(pClose);
        pLayout->addLayout(pButtons);
        m_pBrowser = new QTextBrowser(m_pWindow.get());
        m_pBrowser->setOpenExternalLinks(true);
        m_pBrowser->setAccessibleName(m_pWindow->windowTitle());
        pLayout->addWidget(m_pBrowser);
        QObject::connect(pContents, &QPushButton::clicked, m_pBrowser, [this] { Show(s_strIndex); });
        QObject::connect(pBack, &QPushButton::clicked, m_pBrowser, &QTextBrowser::backward);
        QObject::connect(m_pBrowser, &QTextBrowser::backwardAvailable, pBack, &QPushButton::setEnabled);
        // The signal above reports changes only, so the button has to start out disabled while
        // there is no history.
        pBack->setEnabled(false);
        QObject::connect(pClose, &QPushButton::clicked, m_pWindow.get(), &QWidget::close);
        auto* pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), m_pWindow.get());
        pEscape->setContext(Qt::WindowShortcut);
        QObject::connect(pEscape, &QShortcut::activated, m_pWindow.get(), &QWidget::close);
        m_pWindow->resize(560, 480);
    }
    QUrl url = QUrl::fromLocalFile(m_strPath);
    url.setFragment(strAnchor);
    m_pBrowser->setSource(url, QTextDocument::HtmlResource);
    // Brings the topic back into view even when its address is already the current one and the
    // user has scrolled away.
    m_pBrowser->scrollToAnchor(strAnchor);
    m_pWindow->show();
    m_pWindow->raise();
    m_pWindow->activateWindow();
}
