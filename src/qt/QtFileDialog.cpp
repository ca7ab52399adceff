#include "qt/QtFileDialog.h"

#include "platform/StringTable.h"
#include "qt/QtModalRunner.h"
#include "qt/QtText.h"
#include "res/StringIds.h"

#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>

QStringList CQtFileDialog::NameFilters(const std::string& strFilter)
{
    QStringList filters;
    const QString strText = ToQString(strFilter);
    const qsizetype nOpen = strText.lastIndexOf(QLatin1Char('('));
    const qsizetype nClose = strText.lastIndexOf(QLatin1Char(')'));
    if (nOpen >= 0 && nClose > nOpen)
    {
        QStringList patterns;
        const QStringList given =
            strText.mid(nOpen + 1, nClose - nOpen - 1).split(QRegularExpression(QStringLiteral("[ ;]+")), Qt::SkipEmptyParts);
        for (const QString& strPattern : given)
            for (const QString& strCase : {strPattern, strPattern.toLower(), strPattern.toUpper()})
                if (!patterns.contains(strCase))
                    patterns << strCase;
        filters << strText.left(nOpen).trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    else if (!strText.isEmpty())
    {
        filters << strText;
    }
    filters << ToQString(LoadString(IDS_ALL_FILES_FILTER));
    return filters;
}

QString CQtFileDialog::DefaultSuffix(const std::string& strDefExt)
{
    QString strSuffix = QString::fromStdString(strDefExt);
    while (strSuffix.startsWith(QLatin1Char('.')))
        strSuffix.remove(0, 1);
    return strSuffix;
}

namespace
{
// The list of files shows each file's size, type and date whole, and the names
// have the rest of the width: a cut date or size tells the administrator nothing.
void ShowDetailsWhole(QFileDialog& dialog)
{
    auto* pTree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!pTree)
        return;
    QHeaderView* pHeader = pTree->header();
    pHeader->setStretchLastSection(false);
    for (int nColumn = 0; nColumn < pHeader->count(); ++nColumn)
        pHeader->setSectionResizeMode(nColumn, nColumn == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    // Wide enough for the details and a name of some length beside them.
    const int nWidth = dialog.fontMetrics().averageCharWidth() * 110;
    if (dialog.width() < nWidth)
        dialog.resize(nWidth, dialog.height());
}
} // namespace

bool CQtFileDialog::GetOpenPath(const SFileDialogRequest& request, std::string& strPath)
{
    return Run(false, request, strPath);
}

bool CQtFileDialog::GetSavePath(const SFileDialogRequest& request, std::string& strPath)
{
    return Run(true, request, strPath);
}

namespace
{
// The dialog itself: Open completes the typed name before it looks for the file.
class CQtFileDialogWindow : public QFileDialog
{
public:
    CQtFileDialogWindow(QWidget* pParent, std::string strDefExt)
        : QFileDialog(pParent), m_strDefExt(std::move(strDefExt))
    {
    }

    // The file chosen: the completed name when the typed one was completed.
    QString ChosenFile() const
    {
        return !m_strCompleted.isEmpty() ? m_strCompleted
               : selectedFiles().isEmpty() ? QString()
                                           : selectedFiles().front();
    }

    void accept() override
    {
        // The dialog would look for the name as typed (and the field it was
        // typed into keeps its text while it has the focus).
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptOpen && files.size() == 1)
        {
            const QString strCompleted = CQtFileDialog::CompleteOpenName(files.front(), m_strDefExt);
            if (strCompleted != files.front())
            {
                m_strCompleted = strCompleted;
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    std::string m_strDefExt;
    QString m_strCompleted;
};
} // namespace

QString CQtFileDialog::CompleteOpenName(const QString& strPath, const std::string& strDefExt)
{
    const QFileInfo info(strPath);
    const QString strExt = QString::fromStdString(strDefExt);
    if (strExt.isEmpty() || info.fileName().isEmpty() || info.fileName().contains(QLatin1Char('.')) ||
        info.exists())
        return strPath;
    for (const QString& strCase : {strExt, strExt.toLower()})
        if (QFileInfo::exists(strPath + strCase))
            return strPath + strCase;
    return strPath;
}

bool CQtFileDialog::Run(bool bSave, const SFileDialogRequest& request, std::string& strPath)
{
    CQtFileDialogWindow dialog(CQtModalRunner::OwnerWindow(m_pParent), request.strDefExt);
    Configure(dialog, bSave, request);
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenFile().isEmpty())
        return false;
    strPath = dialog.ChosenFile().toStdString();
    return true;
}

void CQtFileDialog::Configure(QFileDialog& dialog, bool bSave, const SFileDialogRequest& request)
{
    dialog.setWindowTitle(ToQString(LoadString(bSave ? IDS_SAVE_AS_FILE_TITLE : IDS_OPEN_FILE_TITLE)));
    dialog.setAcceptMode(bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(bSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFilters(request.strFilter));
    // Any case of the extension: the dialog's own matching ignores case when asked.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (bSave)
        dialog.setDefaultSuffix(DefaultSuffix(request.strDefExt));
    ShowDetailsWhole(dialog);
    // Paths are file-system bytes (UTF-8), not Windows-1252 text.
    if (!request.strInitialDir.empty())
        dialog.setDirectory(QString::fromStdString(request.strInitialDir));
    if (!request.strInitialPath.empty())
    {
        const QString strInitial = QString::fromStdString(request.strInitialPath);
        const QFileInfo info(strInitial);
        if (info.isAbsolute())
            dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
}
