#pragma once
#include "qt/QtControlBinder.h"
#include "qt/QtEditPart.h"

// Edit fields: a line the user types into; the model keeps what it takes
// (refused characters, upper case, the limit, the width) and the line shows that.
class CQtEditBinder : public CQtControlBinder
{
public:
    CQtEditBinder(CQtWindowWidget& window, CControl& control);

    std::size_t FitLength(const std::string& strText) const override;

protected:
    void CopyKind(unsigned nWhat) override;

private:
    CQtEditPart m_part;
};
