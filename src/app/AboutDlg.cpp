/*
 * Builds the About box from the dialog template IDD_ABOUTBOX, nothing more.
 */
#include "app/AboutDlg.h"

#include "res/ResourceIds.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
