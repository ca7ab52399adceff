// A label whose text is longer than it holds: the scanner dialogs' command
// preview, under a command of many volumes.
#include "platform/WindowModel.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtLabel.h"
#include "qt/QtText.h"
#include "qt/QtWindowWidget.h"
#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace
{
// Builds a command whose length grows with the number of volumes. For 2 it gives "NQUELLSC VOL1:
// VOL2: /DOALLFILES /REPORT=SYS:\SCAN.RPT".
std::string CommandOfVolumes(int nVolumes)
{
    std::string strCommand = "NQUELLSC";
    for (int n = 1; n <= nVolumes; ++n)
        strCommand += " VOL" + std::to_string(n) + ":";
    return strCommand + " /DOALLFILES /REPORT=SYS:\\SCAN.RPT";
}

struct SPreviewCase
{
    const char* pszName;
    unsigned nTemplate;
    int nVolumes;
    bool bCut;
};

// Builds a real dialog from the template named by the parameter. Each test puts a command into the
// model through Show and then inspects the label that displays it, so every test here runs once
// per case of the suite.
class QtLabelPreview : public ::testing::TestWithParam<SPreviewCase>
{
protected:
    QtLabelPreview() : m_model(*FindDialogTemplate(GetParam().nTemplate))
    {
        // The controls have to exist before the window that shows them is built.
        m_model.CreateControls();
        m_pDialog = std::make_unique<CQtDialogWindow>(m_model);
        m_pDialog->show();
        // Lets the window take its real size: whether a text is cut depends on the label's width
        // and height.
        QApplication::processEvents();
    }

    CQtLabel& Show(const std::string& strCommand)
    {
        // The text is set on the model, and SyncFromModel carries it to the widget. Without that
        // call the label could still show the previous command.
        m_model.GetControl(IDC_SCAN_PREVIEW).SetText(strCommand);
        m_pDialog->GetWidget()->SyncFromModel();
        auto* pLabel = qobject_cast<CQtLabel*>(m_pDialog->GetWidget()->GetControlWidget(IDC_SCAN_PREVIEW));
        if (!pLabel)
            throw std::logic_error("the preview is no label");
        return *pLabel;
    }

    CWindowModel m_model;
    // Declared after the model it was built from, so it is destroyed before it.
    std::unique_ptr<CQtDialogWindow> m_pDialog;
};

TEST_P(QtLabelPreview, ALongCommandEndsInAnEllipsisAndIsReadableWhole)
{
    const std::string strCommand = CommandOfVolumes(GetParam().nVolumes);
    const QString strWhole = ToQString(strCommand);
    CQtLabel& label = Show(strCommand);
    QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(pIface, nullptr);
    // The accessible name is the whole command whether or not the label is cut.
    EXPECT_EQ(pIface->text(QAccessible::Name), strWhole);
    // Fatal, because the flag decides which of the two sets of checks below applies.
    ASSERT_EQ(label.IsCut(), GetParam().bCut);
    if (!GetParam().bCut)
    {
        EXPECT_TRUE(label.toolTip().isEmpty());
        EXPECT_TRUE(pIface->text(QAccessible::Description).isEmpty());
        return;
    }
    EXPECT_EQ(label.toolTip(), strWhole);
    EXPECT_EQ(pIface->text(QAccessible::Description), strWhole);

    // As many lines as the preview holds, each within its width, the last one cut short.
    const QStringList lines = label.GetCutText().split(QLatin1Char('\n'));
    const QFontMetrics metrics(label.font());
    const QRect rect = label.contentsRect();
    // The first line takes height() and each further one adds lineSpacing(). With a height of 13
    // and a spacing of 14, three lines need 13 + 2 * 14 = 41 pixels.
    EXPECT_LE(metrics.height() + (lines.size() - 1) * metrics.lineSpacing(), rect.height());
    EXPECT_GE(lines.size(), 1);
    for (const QString& strLine : lines)
        EXPECT_LE(metrics.horizontalAdvance(strLine), rect.width()) << strLine.toStdString();
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("NQUELLSC VOL1: VOL2:")));
    // 0x2026 is the single ellipsis character, not three dots.
    EXPECT_TRUE(lines.back().endsWith(QChar(0x2026))) << lines.back().toStdString();

    // A command that fits again shows whole, with no tooltip left behind.
    Show("NQUELLSC SYS:");
    EXPECT_FALSE(label.IsCut());
    EXPECT_TRUE(label.toolTip().isEmpty());
    EXPECT_TRUE(pIface->text(QAccessible::Description).isEmpty());
}

// A command is data: its '&' is a character, drawn and read as it is, and no
// Alt key leads to the preview.
TEST_P(QtLabelPreview, AnAmpersandInTheCommandIsShownAndReadAsItIsAndIsNoMnemonic)
{
    const std::string strCommand = "NQUELLSC SYS: /REPORT=SYS:\\R&D.RPT";
    CQtLabel& label = Show(strCommand);
    // The shown text has the '&' doubled, because Qt draws "&&" as one '&' and would take a single
    // one as a mnemonic. The accessible name is not drawn that way and keeps just one.
    EXPECT_EQ(label.GetShownText(), QStringLiteral("NQUELLSC SYS: /REPORT=SYS:\\R&&D.RPT"));
    QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(pIface, nullptr);
    EXPECT_EQ(pIface->text(QAccessible::Name), ToQString(strCommand));
    // 0 means that the control has no mnemonic.
    EXPECT_EQ(m_model.GetControl(IDC_SCAN_PREVIEW).GetMnemonic(), 0);
}

// Two volumes or one must fit and sixty must not, in both scanner dialogs. The last argument makes
// pszName part of the test's name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, QtLabelPreview,
                         ::testing::Values(SPreviewCase{"ServerOrdinary", IDD_SERVER_SCAN, 2, false},
                                           SPreviewCase{"ServerSixtyVolumes", IDD_SERVER_SCAN, 60, true},
                                           SPreviewCase{"DosOrdinary", IDD_DOS_SCAN, 1, false},
                                           SPreviewCase{"DosSixtyVolumes", IDD_DOS_SCAN, 60, true}),
                         [](const auto& info) { return std::string(info.param.pszName); });
} // namespace
