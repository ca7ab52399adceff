// The file dialogs offer configuration files whatever the case of their extension.
#include "app/ShellFixture.h"
#include "qt/QtFileDialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
const SFileDialogRequest OPEN_REQUEST{"DIzavavi CFG files (*.CFG)", ".CFG", ""};

TEST(CQtFileDialogTest, OpenOffersTheExtensionInAnyCaseAndNothingElse)
{
    CShellTestDirectory dir;
    for (const char* pszName : {"UPPER.CFG", "lower.cfg", "Mixed.Cfg", "notes.txt", "UPPER.CFG.bak"})
        WriteTextFile(dir / pszName, "");
    QFileDialog dialog;
    CQtFileDialog::Configure(dialog, false, OPEN_REQUEST);
    auto* pModel = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(pModel, nullptr);
    const QString strDir = QString::fromStdString(dir / "");
    dialog.setDirectory(strDir);

    // The model reads the directory in the background: wait for its files.
    QStringList offered;
    for (int nTry = 0; nTry < 250 && offered.size() < 3; ++nTry)
    {
        QTest::qWait(20);
        offered.clear();
        const QModelIndex parent = pModel->index(strDir);
        for (int i = 0; i < pModel->rowCount(parent); ++i)
        {
            const QModelIndex index = pModel->index(i, 0, parent);
            // A file the filter refuses is hidden or shown disabled.
            if (pModel->flags(index) & Qt::ItemIsEnabled)
                offered << index.data().toString();
        }
    }
    offered.sort();
    EXPECT_EQ(offered.join(QLatin1Char(' ')).toStdString(), "Mixed.Cfg UPPER.CFG lower.cfg");
}

TEST(CQtFileDialogTest, SaveAsStartsAtTheCurrentNameAndAddsTheExtension)
{
    CShellTestDirectory dir;
    const std::string strPath = dir / "SERVER 1.CFG";
    QFileDialog dialog;
    CQtFileDialog::Configure(dialog, true, {"DIzavavi CFG files (*.CFG)", ".CFG", strPath});
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("CFG"));
    EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(dir / "").chopped(1));
    EXPECT_EQ(dialog.nameFilters().front(), QStringLiteral("DIzavavi CFG files (*.CFG *.cfg)"));
}
} // namespace
