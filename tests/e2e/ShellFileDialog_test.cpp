// The file dialogs offer configuration files whatever the case of their extension.
#include "app/ShellFixture.h"
#include "qt/QtFileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace
{
// Checks how CQtFileDialog sets up Qt's file dialog and completes the names typed into it. Several
// tests call Configure on a QFileDialog of their own and read back its settings or its file model;
// the model fills in the background, so they poll it with a limit on the tries. The typed-name
// cases go through GetOpenPath, which returns only when the dialog is done, so a timer set
// beforehand does the typing. CompleteOpenName is called directly for names that match no file.
const SFileDialogRequest OPEN_REQUEST{"DIzavavi CFG files (*.CFG)", ".CFG", "", ""};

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
    // Three of the five files should be offered, so the wait ends at three names, or after 250
    // tries of 20 ms, about 5 seconds.
    for (int nTry = 0; nTry < 250 && offered.size() < 3; ++nTry)
    {
        QTest::qWait(20);
        // Each try builds the list afresh; otherwise a name seen in two tries would count twice
        // towards the three.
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
    // The model's own order is not relied on. This sort goes by character code, which puts
    // capitals before small letters: "Mixed", "UPPER", "lower".
    offered.sort();
    EXPECT_EQ(offered.join(QLatin1Char(' ')).toStdString(), "Mixed.Cfg UPPER.CFG lower.cfg");
}

TEST(CQtFileDialogTest, OpenAndSaveAsOfANewDocumentStartInTheFolderTheyAreGiven)
{
    CShellTestDirectory dir;
    // The path ends in a separator, which absolutePath() does not give back, so the last character
    // is dropped.
    const QString strDir = QString::fromStdString(dir / "").chopped(1);
    QFileDialog open;
    CQtFileDialog::Configure(open, false, {"DIzavavi CFG files (*.CFG)", ".CFG", "", dir / ""});
    EXPECT_EQ(open.directory().absolutePath(), strDir);
    QFileDialog save;
    // "Untitled.CFG" names no folder, so the start folder can come only from the request's last
    // field.
    CQtFileDialog::Configure(save, true, {"DIzavavi CFG files (*.CFG)", ".CFG", "Untitled.CFG", dir / ""});
    EXPECT_EQ(save.directory().absolutePath(), strDir);
}

TEST(CQtFileDialogTest, SaveAsStartsAtTheCurrentNameAndAddsTheExtension)
{
    CShellTestDirectory dir;
    const std::string strPath = dir / "SERVER 1.CFG";
    QFileDialog dialog;
    CQtFileDialog::Configure(dialog, true, {"DIzavavi CFG files (*.CFG)", ".CFG", strPath, ""});
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("CFG"));
    // Here the last field is empty and the folder comes from the path of the current name.
    EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(dir / "").chopped(1));
    // The pattern gains its lower-case form, so "*.CFG" also shows lower.cfg where file names are
    // case-sensitive.
    EXPECT_EQ(dialog.nameFilters().front(), QStringLiteral("DIzavavi CFG files (*.CFG *.cfg)"));
}

// Types strName into the file dialog that is about to run and presses Enter.
void TypeIntoNextFileDialog(const QString& strName)
{
    // The function re-arms itself after this call has returned, so it lives in a shared pointer
    // that it captures itself. That makes a cycle, which has to be broken once the typing is done.
    auto fnTry = std::make_shared<std::function<void()>>();
    *fnTry = [fnTry, strName] {
        auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!pDialog)
        {
            // No file dialog is up yet: try again in 10 ms, from within whatever event loop is
            // running then.
            QTimer::singleShot(10, *fnTry);
            return;
        }
        // The object name that Qt's own dialog gives its name field.
        auto* pEdit = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(pEdit, nullptr);
        // Typed: the field has the focus.
        pDialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pDialog));
        pEdit->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(pEdit->hasFocus());
        pEdit->setText(strName);
        QTest::keyClick(pEdit, Qt::Key_Return);
        *fnTry = nullptr; // ends the cycle
    };
    // With a delay of 0 the first try still waits for an event loop, so the caller can go on to
    // open the dialog.
    QTimer::singleShot(0, *fnTry);
}

// What is typed and which file must then open, both relative to the test's directory. pszName only
// labels the case.
struct STypedNameCase
{
    const char* pszName;
    const char* pszTyped;
    const char* pszOpened;
};

// Found by gtest through the argument's type; without it a failing case would be printed as raw
// bytes.
void PrintTo(const STypedNameCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class CQtFileDialogOpenName : public testing::TestWithParam<STypedNameCase>
{
};

// PLAIN and PLAIN.CFG both exist, so typing "PLAIN" shows that an exact name wins over the
// completed one. "lower" has only lower.cfg, so the extension ".CFG" must also be matched in the
// other case.
TEST_P(CQtFileDialogOpenName, OpenAddsTheExtensionOnlyWhenTheTypedNameNamesNoFile)
{
    CShellTestDirectory dir;
    for (const char* pszFile : {"SERVER1.CFG", "PLAIN", "PLAIN.CFG", "lower.cfg"})
        WriteTextFile(dir / pszFile, "");
    CQtFileDialog dialogs;
    std::string strPath;
    TypeIntoNextFileDialog(QString::fromUtf8(GetParam().pszTyped));

    // The start name "none" supplies just the folder, since the last field is empty; the typed
    // text replaces it in the field.
    ASSERT_TRUE(dialogs.GetOpenPath({"DIzavavi CFG files (*.CFG)", ".CFG", dir / "none", ""}, strPath));
    EXPECT_EQ(strPath, dir / GetParam().pszOpened);
}

INSTANTIATE_TEST_SUITE_P(All, CQtFileDialogOpenName,
                         testing::Values(STypedNameCase{"no_extension", "SERVER1", "SERVER1.CFG"},
                                         STypedNameCase{"a_file_of_that_name", "PLAIN", "PLAIN"},
                                         STypedNameCase{"lower_case_file", "lower", "lower.cfg"},
                                         STypedNameCase{"with_extension", "SERVER1.CFG", "SERVER1.CFG"}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(CQtFileDialogTest, NameOfNoFileWithOrWithoutTheExtensionStaysAsTyped)
{
    CShellTestDirectory dir;
    const QString strBase = QString::fromStdString(dir / "NOPE");
    EXPECT_EQ(CQtFileDialog::CompleteOpenName(strBase, ".CFG"), strBase) << "the dialog says it is not found";
    EXPECT_EQ(CQtFileDialog::CompleteOpenName(strBase + QStringLiteral("."), ".CFG"), strBase + QStringLiteral("."))
        << "a dot says: no extension";
    EXPECT_EQ(CQtFileDialog::CompleteOpenName(strBase, ""), strBase);
}
} // namespace

namespace
{
TEST(CQtFileDialogTest, TheListOfFilesShowsEachFilesSizeTypeAndDateWhole)
{
    CShellTestDirectory dir;
    WriteTextFile(dir / "HIGHBYTES.CFG", std::string(1340, 'x'));
    WriteTextFile(dir / "SERVER1.CFG", std::string(7500, 'x'));
    const QString strDir = QString::fromStdString(dir / "").chopped(1);
    for (bool bSave : {false, true})
    {
        QFileDialog dialog;
        CQtFileDialog::Configure(dialog, bSave, {"DIzavavi CFG files (*.CFG)", ".CFG", "", dir / ""});
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        auto* pTree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* pModel = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(pTree, nullptr);
        ASSERT_NE(pModel, nullptr);
        // Both files must be listed before any width is measured; otherwise the loops below would
        // run over no rows and check nothing.
        for (int nTry = 0; nTry < 250 && pModel->rowCount(pModel->index(strDir)) < 2; ++nTry)
            QTest::qWait(20);
        ASSERT_EQ(pModel->rowCount(pModel->index(strDir)), 2);
        // Rows in the model do not yet mean columns laid out, so the event loop runs a little
        // longer before the widths are read.
        QTest::qWait(50);
        QApplication::processEvents();
        for (int nColumn = 1; nColumn < pTree->header()->count(); ++nColumn)
        {
            // A hidden column has the width 0 and would fail the check for any text.
            if (pTree->isColumnHidden(nColumn))
                continue;
            const QModelIndex parent = pModel->index(strDir);
            for (int nRow = 0; nRow < pModel->rowCount(parent); ++nRow)
            {
                const QString strCell = pModel->index(nRow, nColumn, parent).data().toString();
                // Strictly greater: a text exactly as wide as its column counts as cut, since a
                // cell also needs a margin.
                EXPECT_GT(pTree->header()->sectionSize(nColumn), pTree->fontMetrics().horizontalAdvance(strCell))
                    << (bSave ? "Save As" : "Open") << ": \"" << strCell.toStdString() << "\" is cut";
            }
        }
        // Column 0 is measured by the longer of the two names, so widening the other columns may
        // not squeeze it.
        EXPECT_GE(pTree->header()->sectionSize(0), pTree->fontMetrics().horizontalAdvance(QStringLiteral("HIGHBYTES.CFG")))
            << "the names keep their room";
    }
}
} // namespace
