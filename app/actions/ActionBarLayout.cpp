#include "actions/ActionBarLayout.h"

#include "actions/BtnActionInfo.h"

#include <algorithm>

ActionBarLayout ActionBarLayout::arrange(const QList<BtnActionInfo*>& buttons)
{
    ActionBarLayout layout;
    for (BtnActionInfo* button : buttons) {
        if (!button) {
            continue;
        }
        switch (button->area()) {
        case BtnActionInfo::AreaPanel:
            layout.panel << button;
            break;
        case BtnActionInfo::AreaHidden:
            layout.hidden << button;
            break;
        default:
            layout.bar << button;
            break;
        }
    }
    const auto byOrder = [](const BtnActionInfo* a, const BtnActionInfo* b) {
        return a->order() < b->order();
    };
    std::stable_sort(layout.bar.begin(), layout.bar.end(), byOrder);
    std::stable_sort(layout.panel.begin(), layout.panel.end(), byOrder);
    for (BtnActionInfo* button : layout.panel) {
        if ((button->flags & BtnActionInfo::kPanelButtonFlag) || !layout.panelButton) {
            layout.panelButton = button;
        }
    }
    return layout;
}
