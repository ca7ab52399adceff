#pragma once
#include <string>

class CControl;

// What the two scanner option dialogs do alike with their text fields.

// A combo box whose pick list is read from the profile at most once a dialog run:
// when it first drops down, or when the dialog is confirmed.
class CPickListCombo
{
public:
    explicit CPickListCombo(const char* pszSection) : m_pszSection(pszSection) {}

    // The combo box of this run; its list counts as not loaded.
    void Attach(CControl& combo);
    void Load();
    // Records the combo box's text, when it holds one, at the top of the pick
    // list, loading the list first so that its older items are kept.
    void Save();

private:
    const char* m_pszSection;
    CControl* m_pCombo = nullptr;
    bool m_bLoaded = false;
};

// Directory, file and queue names as the field is left: blanks become
// underscores, letters upper case. Returns the new text.
std::string NormaliseNameField(CControl& field);

// A switch's value: "=" and the text, or nothing for no text.
std::string ValuePart(const std::string& strText);

// The additional options part from its field's text: one blank in front,
// unless the text is empty or begins with one.
std::string OptionsPart(std::string strText);

// "Report Filename" ticked or not: on, the report part " /REPORT" and its file
// field enabled; off, neither part and the field disabled. True when on.
bool ApplyReportCheck(const CControl& report, CControl& reportFile, std::string& strReport,
                      std::string& strReportFile);
