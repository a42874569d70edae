#include "systemutils/SelectionPaneRules.h"

#include <algorithm>
#include <cstdlib>

namespace {

int paneRight(const QRect& r)
{
    return r.x() + r.width();
}

int paneBottom(const QRect& r)
{
    return r.y() + r.height();
}

bool overlapsHorizontally(const QRect& pane, const QRect& item)
{
    return pane.x() < paneRight(item) && paneRight(pane) > item.x();
}

int distance(const QRect& pane, const QRect& item)
{
    if (paneBottom(pane) > item.y()) {
        return std::min(std::abs(item.y() - paneBottom(pane)), std::abs(pane.y() - paneBottom(item)));
    }
    return item.y() - paneBottom(pane);
}

} // namespace

std::optional<int> nearestPaneForItem(const QList<SelectionPane>& panes, const QRect& item)
{
    if (panes.isEmpty()) {
        return std::nullopt;
    }
    std::optional<int> best;
    int bestDistance = 0;
    for (int i = 0; i < panes.size(); ++i) {
        if (!overlapsHorizontally(panes[i].rect, item)) {
            continue;
        }
        const int d = distance(panes[i].rect, item);
        if (!best || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best ? best : std::optional<int>(0);
}

std::optional<int> abovePaneForItem(const QList<SelectionPane>& panes, const QRect& item)
{
    std::optional<int> above;
    std::optional<int> any;
    int aboveDistance = 0;
    int anyDistance = 0;
    for (int i = 0; i < panes.size(); ++i) {
        if (!overlapsHorizontally(panes[i].rect, item)) {
            continue;
        }
        const int d = distance(panes[i].rect, item);
        if (paneBottom(panes[i].rect) <= item.y() && (!above || d < aboveDistance)) {
            above = i;
            aboveDistance = d;
        }
        if (!any || d < anyDistance) {
            any = i;
            anyDistance = d;
        }
    }
    if (above) {
        return above;
    }
    if (any) {
        return any;
    }
    for (int i = 0; i < panes.size(); ++i) {
        if (!panes[i].folder.isEmpty()) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<int> folderPaneForList(const QList<SelectionPane>& panes, const QRect& list)
{
    std::optional<int> best;
    int bestScore = 0;
    for (int i = 0; i < panes.size(); ++i) {
        const QRect& r = panes[i].rect;
        const bool overlaps = r.x() < paneRight(list) && list.x() < paneRight(r);
        if (!overlaps || paneBottom(r) > list.y()) {
            continue;
        }
        int score = list.y() - paneBottom(r);
        if (panes[i].className == QLatin1String("ComboBoxEx32")) {
            score -= 1000; // an address box beats any label less than 1000 pixels nearer
        }
        if (!best || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

std::optional<int> listUnderFocus(const QList<std::optional<QRect>>& lists, const QRect& focus)
{
    const int cx = focus.x() + focus.width() / 2;
    const int cy = focus.y() + focus.height() / 2;
    std::optional<int> best;
    qint64 bestArea = 0;
    for (int i = 0; i < lists.size(); ++i) {
        if (!lists[i]) {
            continue;
        }
        const QRect& r = *lists[i];
        if (cx >= r.x() && cx < paneRight(r) && cy >= r.y() && cy < paneBottom(r)) {
            return i;
        }
        const qint64 w = std::min(paneRight(r), paneRight(focus)) - std::max(r.x(), focus.x());
        const qint64 h = std::min(paneBottom(r), paneBottom(focus)) - std::max(r.y(), focus.y());
        if (w > 0 && h > 0 && w * h > bestArea) {
            best = i;
            bestArea = w * h;
        }
    }
    return best;
}

QList<int> itemsInFocusedPane(const QList<QRect>& items, const QRect& focused)
{
    QList<int> all;
    for (int i = 0; i < items.size(); ++i) {
        all << i;
    }
    if (items.size() < 2 || focused.width() <= 0 || focused.height() <= 0) {
        return all;
    }
    const int focusedCentre = focused.x() + focused.width() / 2;
    QList<int> kept;
    for (int i = 0; i < items.size(); ++i) {
        const QRect& r = items[i];
        if (r.width() <= 0 || r.height() <= 0) {
            continue;
        }
        const int w = std::min(paneRight(r), paneRight(focused)) - std::max(r.x(), focused.x());
        const int h = std::min(paneBottom(r), paneBottom(focused)) - std::max(r.y(), focused.y());
        const int tolerance = std::max(32, std::min(r.width(), focused.width()) / 2);
        if ((w > 0 && h > 0) || std::abs(r.x() + r.width() / 2 - focusedCentre) <= tolerance) {
            kept << i;
        }
    }
    return kept.isEmpty() ? all : kept;
}
