#pragma once
class QWidget;

// The light grey background with black text that dialogs and message boxes share.
void ApplyDialogColours(QWidget* pWidget);
