#pragma once
#include "platform/MessageBox.h"

// Shows message boxes as real windows: the application title as caption, the
// buttons and icon of the type, and F1 opening the box's help context.
class CQtMessageBox : public CMessageBoxService
{
public:
    int Show(const std::string& strText, unsigned nType, unsigned nHelpContext) override;
};
