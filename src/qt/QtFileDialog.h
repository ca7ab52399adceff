#pragma once
#include "platform/FileDialog.h"

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

// The File Open and Save As dialogs. The document type's pattern matches its
// extension in any case (SERVER1.CFG and server1.cfg alike), as on the file
// system the files come from.
class CQtFileDialog : public CFileDialogService
{
public:
    explicit CQtFileDialog(QWidget* pParent = nullptr) : m_pParent(pParent) {}

    bool GetOpenPath(const SFileDialogRequest& request, std::string& strPath) override;
    bool GetSavePath(const SFileDialogRequest& request, std::string& strPath) override;

    // "Name (*.CFG)" becomes "Name (*.CFG *.cfg)", followed by all files.
    static QStringList NameFilters(const std::string& strFilter);
    // ".CFG" -> "CFG".
    static QString DefaultSuffix(const std::string& strDefExt);
    // Sets a dialog up for the request: title, mode, filters, start name.
    static void Configure(QFileDialog& dialog, bool bSave, const SFileDialogRequest& request);
    // The file to open for a typed name: a name without an extension that names
    // no file gets the document type's extension, in the case of the file that
    // has it; the name stays as typed when no such file exists either.
    static QString CompleteOpenName(const QString& strPath, const std::string& strDefExt);

private:
    bool Run(bool bSave, const SFileDialogRequest& request, std::string& strPath);

    QWidget* m_pParent;
};
