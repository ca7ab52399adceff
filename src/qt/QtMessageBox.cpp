/*
 * Shows a Windows-style message box with Qt and turns the user's answer back into the ID the
 * caller tests. The bits of nType are decoded by small helpers, one each for the icon, the
 * buttons, the default button and the answer of a closed box. Show builds the box from them, runs
 * it modally and looks the clicked button up in the same list that created the buttons.
 */
#include "qt/QtMessageBox.h"

#include "platform/Help.h"
#include "platform/StringTable.h"
#include "qt/DialogColours.h"
#include "qt/QtAccessibleMessageBox.h"
#include "qt/DialogUnits.h"
#include "qt/QtModalRunner.h"
#include "qt/QtText.h"
#include "res/StringIds.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QStyle>

namespace
{
QMessageBox::Icon IconOf(unsigned nType)
{
    switch (nType & MB_ICONMASK)
    {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Pairs a Qt button with the result Show returns for it, so creating the buttons and translating
// the click cannot disagree.
struct SButton
{
    QMessageBox::StandardButton eButton;
    int nResult;
};

std::vector<SButton> ButtonsOf(unsigned nType)
{
    switch (nType & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    // MB_OK and types without a case of their own get one OK button, so the list is never empty;
    // DefaultOf relies on that when it takes size() - 1.
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

// The button Enter presses, which has the focus when the box opens.
QMessageBox::StandardButton DefaultOf(const std::vector<SButton>& buttons, unsigned nType)
{
    // Values other than MB_DEFBUTTON2 choose the first button. The index is clamped to the list:
    // MB_DEFBUTTON2 on a box with OK alone gives min(1, 0) = 0, the OK button.
    const std::size_t nDefault = (nType & MB_DEFMASK) == MB_DEFBUTTON2 ? 1 : 0;
    return buttons[std::min(nDefault, buttons.size() - 1)].eButton;
}

// A box closed without a button: OK where it is the only answer, else the
// answer that changes nothing.
int ClosedResult(unsigned nType)
{
    switch (nType & MB_TYPEMASK)
    {
    case MB_OK:
        return IDOK;
    case MB_YESNO:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

// The window manager draws the caption in a bold face beside the title bar's
// icon and buttons; a short question must not leave room for only part of it.
void KeepCaptionWhole(QMessageBox& box)
{
    // The spacer needs the grid QMessageBox lays itself out with; with another layout the box
    // keeps its normal width.
    auto* pGrid = qobject_cast<QGridLayout*>(box.layout());
    if (!pGrid)
        return;
    QFont captionFont = QApplication::font();
    captionFont.setBold(true);
    const int nButton = std::max(box.style()->pixelMetric(QStyle::PM_TitleBarHeight), 16);
    const int nWidth = QFontMetrics(captionFont).horizontalAdvance(box.windowTitle()) + 5 * nButton;
    // The spacer has no height and spans all columns in a new row at the bottom, so it only sets a
    // least width. A caption 120 pixels wide and a title bar 24 high give 120 + 5 * 24 = 240.
    pGrid->addItem(new QSpacerItem(nWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), pGrid->rowCount(), 0, 1,
                   pGrid->columnCount());
}
} // namespace

int CQtMessageBox::Show(const std::string& strText, unsigned nType, unsigned nHelpContext)
{
    QWidget* pOwner = CQtModalRunner::OwnerWindow();
    QMessageBox box(IconOf(nType), ToQString(LoadString(IDS_APP_TITLE)), ToQString(strText),
                    QMessageBox::NoButton, pOwner);
    // Without this Qt guesses the format, and a text that looks like HTML would lose its tags and
    // be drawn as rich text.
    box.setTextFormat(Qt::PlainText);
    DescribeMessageBox(box);
    SDialogTemplate boxFont{0, nullptr, 0, 0, nullptr, 8, nullptr, 0};
    box.setFont(DialogFont(boxFont));
    ApplyDialogColours(&box);
    std::vector<SButton> buttons = ButtonsOf(nType);
    for (const SButton& button : buttons)
        box.addButton(button.eButton);
    box.setDefaultButton(DefaultOf(buttons, nType));
    KeepCaptionWhole(box);
    if (nHelpContext != 0)
    {
        auto* pF1 = new QShortcut(QKeySequence(Qt::Key_F1), &box);
        QObject::connect(pF1, &QShortcut::activated, &box,
                         [nHelpContext] { GetHelpService()->ShowContext(nHelpContext); });
    }
    box.setWindowModality(pOwner ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
    // Null when no button was clicked; nothing in the list matches then, and ClosedResult decides.
    QAbstractButton* pClicked = box.clickedButton();
    for (const SButton& button : buttons)
    {
        if (pClicked && pClicked == box.button(button.eButton))
            return button.nResult;
    }
    return ClosedResult(nType);
}
