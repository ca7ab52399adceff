#include "qt/QtAccessibleFactory.h"

#include "qt/QtGroupBox.h"

#include <QAccessibleWidget>

namespace
{
QAccessibleInterface* CreateInterface(const QString& strClass, QObject* pObject)
{
    if (strClass == QLatin1String(CQtGroupBox::staticMetaObject.className()))
    {
        if (auto* pGroup = qobject_cast<CQtGroupBox*>(pObject))
            return new QAccessibleWidget(pGroup, QAccessible::Grouping);
    }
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
