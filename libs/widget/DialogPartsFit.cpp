#include "widget/DialogPartsFit.h"

#include "utils/GeometryUtils.h"
#include "widget/WidgetTextFit.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QListView>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QWidget>

#include <algorithm>

namespace DialogPartsFit {

namespace {

struct Lack
{
    QWidget* part = nullptr;
    int width = 0;
};

// A one-column list (a side bar, a font list) shows its entries whole; a table's columns may
// scroll, as the user sized them.
int listLack(QAbstractScrollArea* area)
{
    // A list lays its entries out late: its sideways range and its upright bar (which takes from
    // the entries' room) are known only once it has.
    auto* list = qobject_cast<QListView*>(area);
    if (list && list->isVisible() && list->model()) {
        list->doItemsLayout();
    }
    int lack = 0;
    if (WidgetTextFit::scrollsSideways(area)) {
        lack = area->horizontalScrollBar()->maximum() - area->horizontalScrollBar()->minimum();
    }
    if (list && list->isVisible() && list->viewMode() == QListView::ListMode && list->model() &&
        list->flow() == QListView::TopToBottom) {
        const int need = list->sizeHintForColumn(list->modelColumn());
        lack = std::max(lack, need - list->viewport()->width());
    }
    return lack;
}

Lack widestLack(const QWidget* window)
{
    Lack widest;
    const QList<QWidget*> parts = window->findChildren<QWidget*>();
    for (QWidget* part : parts) {
        if (!part->isVisible() || WidgetTextFit::insideScrollView(part, window)) {
            continue;
        }
        int lack = 0;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(part)) {
            lack = listLack(area);
        }
        for (const WidgetTextFit::Piece& piece : WidgetTextFit::piecesOf(part)) {
            if (piece.kind != QLatin1String("toolTip") && !piece.elided) {
                lack = std::max(lack, piece.needWidth - piece.haveWidth);
            }
        }
        if (lack > widest.width) {
            widest = {part, lack};
        }
    }
    return widest;
}

QRect workArea(const QWidget* window)
{
    const QScreen* screen = JuxScreenAt(window->geometry().center());
    if (!screen) {
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect();
}

// The pane of a splitter that holds `part`, and that splitter.
QWidget* splitPane(QWidget* part, const QWidget* window, QSplitter** splitter)
{
    for (QWidget* w = part; w && w != window; w = w->parentWidget()) {
        if (auto* s = qobject_cast<QSplitter*>(w->parentWidget())) {
            *splitter = s;
            return w;
        }
    }
    return nullptr;
}

// The frame around the window's content, as the window manager drew it (none before mapping).
int frameWidth(const QWidget* window)
{
    return std::max(0, window->frameGeometry().width() - window->width());
}

class FitOnShow : public QObject
{
public:
    explicit FitOnShow(QWidget* window) : QObject(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            fitToParts(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

} // namespace

int widthShortfall(const QWidget* window)
{
    return window ? std::max(0, widestLack(window).width) : 0;
}

void fitToParts(QWidget* window)
{
    if (!window || !window->isVisible()) {
        return;
    }
    const QRect room = workArea(window);
    if (room.isEmpty()) {
        return;
    }
    const int widest = room.width() - frameWidth(window);
    const QPoint centre = window->geometry().center();
    // No wider than the work area, even when fixed at a size hint that is.
    if (window->width() > widest) {
        if (window->minimumWidth() > widest) {
            window->setMinimumWidth(widest);
        }
        window->resize(widest, window->height());
    }
    // Each round gives the neediest part what it lacks; a part the layout does not widen stops it.
    for (int round = 0; round < 8; ++round) {
        const Lack lack = widestLack(window);
        if (lack.width <= 0 || window->width() >= widest) {
            break;
        }
        const int before = lack.part->width();
        const int grow = std::min(lack.width, widest - window->width());
        QSplitter* splitter = nullptr;
        QWidget* pane = splitPane(lack.part, window, &splitter);
        QList<int> sizes = splitter ? splitter->sizes() : QList<int>();
        // A dialog fixed at its size hint stays fixed, at the width its parts need.
        const bool fixed = window->minimumWidth() == window->maximumWidth();
        // Outside a split pane the layout may hand the room to another column (the font
        // dialog's family list beside its style list): the part asks for it itself.
        if (!splitter) {
            lack.part->setMinimumWidth(std::max(lack.part->minimumWidth(), before + grow));
        }
        if (window->maximumWidth() < window->width() + grow) {
            window->setMaximumWidth(window->width() + grow);
        }
        if (fixed) {
            window->setMinimumWidth(window->width() + grow);
        }
        window->resize(window->width() + grow, window->height());
        if (window->layout()) {
            window->layout()->activate();
        }
        if (splitter) {
            const int at = splitter->indexOf(pane);
            if (at >= 0 && at < sizes.size()) {
                sizes[at] += grow;
                splitter->setSizes(sizes);
            }
        }
        if (lack.part->width() <= before) {
            break;
        }
    }
    // A dialog not placed yet is placed by Qt after its show event, at the size it has now; a move
    // here would leave it where it was made, at the screen's corner.
    if (!window->testAttribute(Qt::WA_Moved)) {
        return;
    }
    // Kept inside the work area, frame and all, around the centre it had.
    QRect frame = window->frameGeometry();
    frame.moveCenter(centre);
    frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() - frame.width() + 1)));
    frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() - frame.height() + 1)));
    window->move(frame.topLeft());
}

void fitToPartsOnShow(QWidget* window)
{
    if (window) {
        window->installEventFilter(new FitOnShow(window));
    }
}

} // namespace DialogPartsFit
