#include "qt/QtAccessibleFactory.h"

#include "platform/AccessibleName.h"
#include "qt/QtAccessibleMenuItem.h"
#include "qt/QtGroupBox.h"

#include <QAccessibleWidget>
#include <QRadioButton>

namespace
{
// A frame: a grouping of the controls inside it (its children), read by its
// caption, dimmed or hidden as the model says of the frame alone.
class CAccessibleFrame : public QAccessibleWidget
{
public:
    explicit CAccessibleFrame(CQtGroupBox* pGroup) : QAccessibleWidget(pGroup, QAccessible::Grouping) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* pGroup = static_cast<const CQtGroupBox*>(widget());
        state.disabled = pGroup->IsDimmed();
        state.invisible = !pGroup->IsFrameShown();
        return state;
    }
};

// A radio button that the model keeps apart from its group's others (not
// auto-exclusive), which Qt would read as a check box.
class CAccessibleRadioButton : public QAccessibleWidget
{
public:
    explicit CAccessibleRadioButton(QRadioButton* pButton) : QAccessibleWidget(pButton, QAccessible::RadioButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }
    QString text(QAccessible::Text eText) const override
    {
        QString strText = QAccessibleWidget::text(eText);
        if (eText == QAccessible::Name && strText.isEmpty())
            strText = WithoutMnemonic(Button()->text());
        return strText;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& strAction) override
    {
        // As a click: the model decides what it then shows.
        if (strAction == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(strAction);
    }

private:
    QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* CreateInterface(const QString& strClass, QObject* pObject)
{
    if (strClass == QLatin1String(CQtGroupBox::staticMetaObject.className()))
    {
        if (auto* pGroup = qobject_cast<CQtGroupBox*>(pObject))
            return new CAccessibleFrame(pGroup);
    }
    if (strClass == QLatin1String("QRadioButton"))
    {
        auto* pRadio = qobject_cast<QRadioButton*>(pObject);
        if (pRadio && !pRadio->autoExclusive())
            return new CAccessibleRadioButton(pRadio);
    }
    if (strClass == QLatin1String("QAction"))
        return CreateDescribedMenuItem(pObject);
    return nullptr;
}
} // namespace

void InstallAccessibleFactory()
{
    static const bool s_bInstalled = [] {
        QAccessible::installFactory(CreateInterface);
        return true;
    }();
    (void)s_bInstalled;
}
