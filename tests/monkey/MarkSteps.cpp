#include "MarkSteps.h"

#include "MonkeyInput.h"
#include "MonkeyRun.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "editor/BtnEditItemGroup.h"
#include "editor/EditItem.h"
#include "editor/TrigerGraphicEditManage.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>

namespace velmo::monkey {

namespace {

// A mark's middle in the viewport, of a mark chosen at random; none without marks.
bool someMark(Rng& rng, const MarkCanvas& canvas, QPoint* at, QString* what)
{
    QList<EditItem*> shown;
    for (EditItem* item : canvas.manage->editItems()) {
        if (item->asGraphicsItem() && item->asGraphicsItem()->isVisible()) {
            shown << item;
        }
    }
    if (shown.isEmpty()) {
        return false;
    }
    EditItem* item = shown.at(rng.below(shown.size()));
    *at = canvas.view->mapFromScene(item->asGraphicsItem()->sceneBoundingRect().center());
    if (canvas.clear && !canvas.clear(*at)) {
        return false;
    }
    *what = item->editTypeName();
    return true;
}

QPoint inArea(Rng& rng, const MarkCanvas& canvas)
{
    QPoint p = rng.pointIn(QRectF(canvas.area)).toPoint();
    for (int tries = 0; canvas.clear && !canvas.clear(p) && tries < 30; ++tries) {
        p = rng.pointIn(QRectF(canvas.area)).toPoint();
    }
    return p;
}

// Whether the straight way from one point to another stays off the editor's bars (a hand
// passing over a button opens its panel).
bool wayClear(const MarkCanvas& canvas, QPoint from, QPoint to)
{
    if (!canvas.clear) {
        return true;
    }
    constexpr int kSamples = 16;
    for (int i = 0; i <= kSamples; ++i) {
        if (!canvas.clear(from + (to - from) * i / kSamples)) {
            return false;
        }
    }
    return true;
}

// A drag's end near its start, inside the area, the way there clear of the editor's bars where
// it can be.
QPoint near(Rng& rng, const MarkCanvas& canvas, QPoint from)
{
    QPoint p;
    for (int tries = 0; tries < 30; ++tries) {
        p = from + QPoint(rng.between(-160, 160), rng.between(-120, 120));
        if (canvas.area.contains(p) && wayClear(canvas, from, p)) {
            break;
        }
    }
    return p;
}

} // namespace

void resetToolSettings()
{
    // The marking settings as the first seed found them (a text's line wrap, the shared colour).
    static const GlobalSettings::Mark first = GlobalSettings::instance().mark;
    GlobalSettings::instance().mark = first;
    ConfStorage* store = ConfStorage::instance();
    for (const QString& key : store->registeredKeys()) {
        if (key.startsWith(QLatin1String("MarkBar."))) {
            store->setToDefault(key, false);
        }
    }
}

void endEditing(const MarkCanvas& canvas)
{
    if (QGraphicsItem* focus = canvas.view->scene()->focusItem()) {
        focus->clearFocus();
    }
    // A line still taking points keeps its guide to the pointer until its tool is put down.
    for (EditItem* item : canvas.manage->editItems()) {
        if (item->isCreating()) {
            journal::note(
                QStringLiteral("(the %1 being drawn ends with its tool)").arg(item->editTypeName()));
            canvas.manage->exitEditMode();
            break;
        }
    }
    QCoreApplication::processEvents();
}

void markStep(Rng& rng, const MarkCanvas& canvas)
{
    QWidget* viewport = canvas.view->viewport();
    switch (rng.weighted({10, 30, 8, 8, 7, 7, 6, 6, 4, 4})) {
    case 0: {
        const QString kind = canvas.kinds.at(rng.below(canvas.kinds.size()));
        // By the bar's button, or as a shortcut switches it.
        if (rng.chance(50) && canvas.manage->toolGroup()) {
            journal::step(QStringLiteral("tool button %1").arg(kind));
            canvas.manage->toolGroup()->selectValue(kind);
        } else {
            journal::step(QStringLiteral("tool %1").arg(kind));
            canvas.manage->switchEditTypeTo(kind);
        }
        break;
    }
    case 1: {
        const QPoint from = inArea(rng, canvas);
        QPoint to = rng.chance(85) ? near(rng, canvas, from) : inArea(rng, canvas);
        if (!wayClear(canvas, from, to)) {
            to = near(rng, canvas, from);
        }
        stepDrag(viewport, from, to, rng.between(2, 10), rng.chance(10) ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    }
    case 2:
        stepClick(viewport, inArea(rng, canvas), Qt::NoModifier);
        break;
    case 3: {
        // Typed into a text being edited, or picked up by the canvas's shortcuts.
        const int letters = rng.between(1, 6);
        QString typed;
        for (int i = 0; i < letters; ++i) {
            const int key = rng.chance(85) ? Qt::Key_A + rng.below(26) : Qt::Key_Space;
            typed += key == Qt::Key_Space ? QLatin1Char(' ') : QChar(char('a' + key - Qt::Key_A));
        }
        // Letters beside a text pick the canvas's commands, some of which hand the shot on.
        if (!dynamic_cast<QGraphicsTextItem*>(canvas.view->scene()->focusItem())) {
            journal::step(QStringLiteral("type: no text being edited"));
            break;
        }
        journal::step(QStringLiteral("type \"%1\"").arg(typed));
        for (const QChar c : typed) {
            keyClick(canvas.keys, c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_A + (c.unicode() - 'a'),
                     Qt::NoModifier);
        }
        break;
    }
    case 4: {
        QPoint at;
        QString what;
        if (!someMark(rng, canvas, &at, &what)) {
            journal::step(QStringLiteral("move: no mark"));
            break;
        }
        const QPoint to = near(rng, canvas, at);
        journal::step(QStringLiteral("move the %1 at (%2,%3) to (%4,%5)")
                          .arg(what)
                          .arg(at.x())
                          .arg(at.y())
                          .arg(to.x())
                          .arg(to.y()));
        mouseDrag(viewport, at, to, rng.between(2, 6), Qt::LeftButton, Qt::NoModifier);
        break;
    }
    case 5: {
        QPoint at;
        QString what;
        if (rng.chance(40) || !someMark(rng, canvas, &at, &what)) {
            const QColor colour = QColor::fromHsv(rng.below(360), rng.between(60, 255), rng.between(60, 255));
            journal::step(QStringLiteral("colour %1 for the tool and the focused mark").arg(colour.name()));
            canvas.manage->applyColorToCurrentTool(colour);
            break;
        }
        const Qt::KeyboardModifiers modifiers[] = {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier,
                                                   Qt::NoModifier};
        const Qt::KeyboardModifiers m = modifiers[rng.below(4)];
        const int delta = rng.chance(50) ? 120 : -120;
        journal::step(QStringLiteral("restyle the %1 at (%2,%3): wheel %4%5")
                          .arg(what)
                          .arg(at.x())
                          .arg(at.y())
                          .arg(describeModifiers(m))
                          .arg(delta));
        mousePress(viewport, at, Qt::LeftButton, Qt::NoModifier);
        mouseRelease(viewport, at, Qt::LeftButton, Qt::NoModifier);
        wheel(viewport, at, delta, m);
        break;
    }
    case 6: {
        QPoint at;
        QString what;
        if (!someMark(rng, canvas, &at, &what)) {
            journal::step(QStringLiteral("delete: no mark"));
            break;
        }
        journal::step(QStringLiteral("delete the %1 at (%2,%3)").arg(what).arg(at.x()).arg(at.y()));
        mousePress(viewport, at, Qt::LeftButton, Qt::NoModifier);
        mouseRelease(viewport, at, Qt::LeftButton, Qt::NoModifier);
        keyClick(canvas.keys, Qt::Key_Delete, Qt::NoModifier);
        break;
    }
    case 7:
        journal::step(QStringLiteral("undo Ctrl+Z"));
        keyClick(canvas.keys, Qt::Key_Z, Qt::ControlModifier);
        break;
    case 8:
        journal::step(QStringLiteral("redo Ctrl+Y"));
        keyClick(canvas.keys, Qt::Key_Y, Qt::ControlModifier);
        break;
    default:
        journal::step(QStringLiteral("end editing"));
        endEditing(canvas);
        break;
    }
    QCoreApplication::processEvents();
}

} // namespace velmo::monkey
