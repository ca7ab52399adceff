// The frames of a window as a screen reader finds them: each captioned frame
// is the parent of the controls that lie inside it.
#include "platform/AccessibleName.h"
#include "qt/QtControlBinder.h"
#include "qt/QtWindowWidget.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

void CQtWindowWidget::NestInFrames()
{
    const auto& controls = m_wnd.GetControls();
    // Where each widget lies in the window, before any moves into its frame.
    std::unordered_map<const CControl*, QRect> placed;
    for (const auto& pControl : controls)
        if (QWidget* pWidget = WidgetOf(*pControl))
            placed[pControl.get()] = pWidget->geometry();

    // In tab order, so that each frame lists its controls in that order.
    std::unordered_map<const QWidget*, std::size_t> firstIndex;
    std::vector<QWidget*> levels{this};
    for (std::size_t n = 0; n < controls.size(); ++n)
    {
        const CControl& control = *controls[n];
        QWidget* pWidget = WidgetOf(control);
        if (!pWidget)
            continue;
        firstIndex.emplace(pWidget, n);
        const CControl* pFrame = FrameAround(control);
        QWidget* pFrameWidget = pFrame ? WidgetOf(*pFrame) : nullptr;
        if (!pFrameWidget)
            continue;
        if (pFrameWidget->testAttribute(Qt::WA_TransparentForMouseEvents))
        {
            // Qt gives no mouse to the children of a widget that takes none.
            pFrameWidget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            levels.push_back(pFrameWidget);
        }
        pWidget->setParent(pFrameWidget);
        pWidget->setGeometry(placed[&control].translated(-placed[pFrame].topLeft()));
    }

    // Each level lists (and stacks) its widgets in tab order, a frame where
    // the first of its own and its controls' places is.
    std::unordered_map<const QWidget*, std::size_t> orderOf;
    for (const auto& [pWidget, nIndex] : firstIndex)
    {
        for (const QWidget* p = pWidget; p && p != this; p = p->parentWidget())
        {
            auto [it, bNew] = orderOf.emplace(p, nIndex);
            if (!bNew)
                it->second = std::min(it->second, nIndex);
        }
    }
    for (QWidget* pLevel : levels)
    {
        QList<QWidget*> children = pLevel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        children.removeIf([&orderOf](const QWidget* p) { return !orderOf.count(p); });
        std::stable_sort(children.begin(), children.end(),
                         [&orderOf](const QWidget* pA, const QWidget* pB) { return orderOf.at(pA) < orderOf.at(pB); });
        for (QWidget* pChild : children)
            pChild->raise();
    }
}
