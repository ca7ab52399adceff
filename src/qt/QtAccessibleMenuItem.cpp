/*
 * Gives a menu action a prompt that assistive tools can read, and answers Qt with an accessible
 * item for it. DescribeMenuCommand stores the prompt as a property of the action; when Qt later
 * asks for that action's interface, the installed factory calls CreateDescribedMenuItem, which
 * looks for the property and pairs the action with a menu. The item keeps no copy of text or
 * state: it asks the action and the menu at each call, and goes blank once either is destroyed.
 */
#include "qt/QtAccessibleMenuItem.h"

#include "platform/AccessibleName.h"
#include "qt/QtAccessibleFactory.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace
{
// Being set at all is what marks an action as described: an empty prompt still gets an item, with
// an empty description.
const char* const PROP_PROMPT = "ncvPrompt";

// A command of a drop-down menu: what Qt's own menu item reads, and its prompt.
class CDescribedMenuItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CDescribedMenuItem(QMenu* pMenu, QAction* pAction) : m_pMenu(pMenu), m_pAction(pAction) {}

    void* interface_cast(QAccessible::InterfaceType eType) override
    {
        // The action interface is the second base, so its address differs from the object's; the
        // cast must come before the pointer turns into void*.
        return eType == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    bool isValid() const override { return m_pMenu && m_pAction; }
    QObject* object() const override { return m_pAction; }
    QWindow* window() const override { return m_pMenu ? m_pMenu->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_pMenu); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text eText) const override
    {
        if (!isValid())
            return QString();
        // "&Save\tCtrl+S": the name before the tab, the keys after it.
        const QString strText = m_pAction->text();
        // Without a tab this is -1, and left(-1) gives the whole text. In "&Save\tCtrl+S" it is 5:
        // the name comes from "&Save", the keys from position 6 on.
        const qsizetype nTab = strText.indexOf(QLatin1Char('\t'));
        switch (eText)
        {
        case QAccessible::Name:
            return WithoutMnemonic(strText.left(nTab));
        case QAccessible::Accelerator:
            return nTab < 0 ? QString() : strText.mid(nTab + 1);
        case QAccessible::Description:
            return m_pAction->property(PROP_PROMPT).toString();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect rect = m_pMenu->actionGeometry(m_pAction);
        return QRect(m_pMenu->mapToGlobal(rect.topLeft()), rect.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = m_pAction->isEnabled();
        state.disabled = !m_pAction->isEnabled();
        // An action stays visible by its own account while its menu is closed, so the menu is
        // asked too.
        state.invisible = !m_pAction->isVisible() || !m_pMenu->isVisible();
        state.checkable = m_pAction->isCheckable();
        state.checked = m_pAction->isChecked();
        state.focused = state.hotTracked = m_pMenu->activeAction() == m_pAction;
        return state;
    }

    QStringList actionNames() const override
    {
        return isValid() && m_pAction->isEnabled() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& strAction) override
    {
        if (strAction != pressAction() || !isValid() || !m_pAction->isEnabled())
            return;
        // As the user's choice: the menu closes, then the command runs.
        QPointer<QAction> pAction = m_pAction;
        // Handlers that run as the menu hides may delete the action, and this item with it, so
        // from here on only the local guarded pointer is read.
        m_pMenu->hide();
        if (pAction)
            pAction->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return QStringList(); }

private:
    QPointer<QMenu> m_pMenu;
    QPointer<QAction> m_pAction;
};
} // namespace

void DescribeMenuCommand(QAction* pAction, const QString& strPrompt)
{
    InstallAccessibleFactory();
    pAction->setProperty(PROP_PROMPT, strPrompt);
}

QAccessibleInterface* CreateDescribedMenuItem(QObject* pObject)
{
    auto* pAction = qobject_cast<QAction*>(pObject);
    if (!pAction || !pAction->property(PROP_PROMPT).isValid() || pAction->isSeparator() || pAction->menu())
        return nullptr;
    // An action can belong to toolbars and other widgets as well; the first menu found becomes the
    // item's parent and gives its position. Without a menu there is no item, prompt or not.
    for (QObject* pOwner : pAction->associatedObjects())
    {
        if (auto* pMenu = qobject_cast<QMenu*>(pOwner))
            return new CDescribedMenuItem(pMenu, pAction);
    }
    return nullptr;
}
