#include "MonkeyCanvas.h"

#include "editor/EditItem.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"

#include <QCoreApplication>
#include <QGraphicsTextItem>

#include <gtest/gtest.h>

namespace velmo::monkey {

QStringList shownAnnotations(TrigerGraphicEditManage* manage)
{
    QStringList list;
    if (!manage) {
        return list;
    }
    for (EditItem* annotation : manage->editItems()) {
        QGraphicsItem* graphics = annotation->asGraphicsItem();
        auto* text = dynamic_cast<QGraphicsTextItem*>(graphics);
        const bool unfinished = annotation->isCreating() || (text && text->toPlainText().isEmpty());
        if (graphics->isVisible() && !unfinished) {
            list << annotation->editTypeName() + QLatin1Char(':') + annotation->itemId();
        }
    }
    list.sort();
    return list;
}

bool undoAllAndRedoBack(TrigerEditItemUnredo* unredo, const std::function<QString()>& state)
{
    const QString before = state();
    const int mark = unredo->index();
    for (int guard = 0; unredo->canUndo() && guard < 10000; ++guard) {
        unredo->undo();
    }
    for (int guard = 0; unredo->canRedo() && unredo->index() < mark && guard < 10000; ++guard) {
        unredo->redo();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(unredo->index(), mark) << "redo did not come back to the same step";
    const QString after = state();
    EXPECT_EQ(after, before) << "undoing everything and redoing it changed what the canvas shows";
    return after == before && unredo->index() == mark;
}

} // namespace velmo::monkey
