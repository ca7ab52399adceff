#pragma once
#include "qt/QtControlBinder.h"
#include "qt/QtEditPart.h"

#include <memory>

class CQtComboBox;
class CQtListModel;

// Combo boxes: the drop-down handler runs before the list shows, a choice is
// ChooseItem, and a drop-down combo box's edit part is an edit field.
class CQtComboBinder : public CQtControlBinder
{
public:
    CQtComboBinder(CQtWindowWidget& window, CControl& control);

    // The template's height includes the dropped list: the box gets its own
    // height and the list as many lines as the rest holds.
    void Place(const QRect& rect) override;
    std::size_t FitLength(const std::string& strText) const override;
    std::vector<QObject*> GetWatched() const override;

protected:
    void CopyKind(unsigned nWhat) override;

private:
    void CopySelection();
    void FitListToItems();
    void OnActivated(int nIndex);
    bool OnBeforePopup();
    void OnAfterPopup();

    CQtComboBox* m_pCombo;
    CQtListModel* m_pItems;
    std::unique_ptr<CQtEditPart> m_pPart; // drop-down lists have none
    int m_nTemplateRows = 1;               // the lines the template's height gives the list
    static constexpr int MAX_ROWS_SHOWN = 8; // a list this short shows whole, whatever its template
};
