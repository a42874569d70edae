#include "widget2/FolderTreePainter.h"

#include "widget2/JuxFolderTree.h"
#include "widget2/RotatedGlyph.h"
#include "widget2/SingleRowInput.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace JuxWidget2::Internal {

QString FolderTreePainter::singleLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028) || c == QChar(0x2029) ||
            c == QLatin1Char('\t')) {
            c = QLatin1Char(' ');
        }
    }
    return line;
}

void FolderTreePainter::paint(const JuxFolderTree& tree, QPainter& p, const QRect& updateRect)
{
    const double labelH = tree.groupLabelHeight();
    const QRectF area(0, labelH, tree.width(), std::max(tree.height() - labelH, 0.0));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setClipRect(area);
    const FolderTreeGeometry g = tree.geometryNow();
    if (tree.mGroupProgress > 0.0 && tree.mRows.count() == 0 && tree.isSearching()) {
        p.setOpacity(tree.mGroupProgress);
        p.setPen(tree.ColorTheme().textSecondary);
        p.setFont(tree.font());
        p.drawText(area, Qt::AlignCenter, JuxFolderTree::tr("No matching folders"));
        p.setPen(Qt::NoPen);
        p.setOpacity(1.0);
    }
    if (tree.mGroupProgress > 0.0) {
        const int first = std::max(g.rowIndexAt(updateRect.top()), 0);
        const int bottom = g.rowIndexAt(updateRect.bottom());
        const int end = bottom < 0 ? tree.mRows.count() : std::min(bottom + 1, tree.mRows.count());
        const int animEnd = tree.mAnimStartRow + tree.mAnimRowCount;
        const double revealedBottom =
            (tree.mAnimStartRow + tree.mAnimRowCount * tree.mRowsProgress) * g.rowHeight() + labelH -
            g.scroll;
        for (int row = first; row < end; ++row) {
            if (g.animating && row >= tree.mAnimStartRow && row < animEnd &&
                g.rowRect(row).top() >= revealedBottom) {
                row = animEnd - 1;
                continue;
            }
            paintRow(tree, p, row, area);
        }
    }
    if (tree.mDragging) {
        p.setClipping(false);
        paintDragOverlay(tree, p);
    }
}

void FolderTreePainter::paintRow(const JuxFolderTree& tree, QPainter& p, int row, const QRectF& area)
{
    const SemanticTheme& theme = tree.ColorTheme();
    const double r = tree.PixelRatio();
    const FolderTreeGeometry g = tree.geometryNow();
    const FolderTreeRow& info = tree.mRows.at(row);
    const FolderTreeModel::Node* node = tree.mModel.node(info.id);
    if (!node) {
        return;
    }
    const JuxFolderRecord& folder = node->folder;
    const QRectF r0 = g.rowRect(row);
    const QRectF s = g.selectionRect(row, info.depth);
    const double cy = r0.center().y();
    const bool inAnimRange =
        g.animating && row >= tree.mAnimStartRow && row < tree.mAnimStartRow + tree.mAnimRowCount;

    p.save();
    QRectF clip = r0.intersected(area);
    if (inAnimRange) {
        clip =
            clip.intersected(QRectF(0, tree.mAnimStartRow * g.rowHeight() + g.labelH - g.scroll, tree.width(),
                                    tree.mAnimRowCount * g.rowHeight() * tree.mRowsProgress));
    }
    p.setClipRect(clip);
    double opacity =
        (inAnimRange ? tree.mRowsProgress : 1.0) * tree.mGroupProgress * (folder.enabled ? 1.0 : 0.5);
    if (tree.mDragging && info.id == tree.mPressedId) {
        opacity *= 0.4;
    }
    p.setOpacity(opacity);

    if (info.depth > 0) {
        const QVector<bool> flags = tree.mRows.guideFlags(row);
        p.setPen(QPen(theme.border, std::max(r, 1.0)));
        // Levels right of the widget are never seen: a deep chain costs only the visible lines.
        const int levels = std::min(info.depth, int(tree.width() / (16.0 * r)) + 1);
        for (int j = 0; j < levels; ++j) {
            const double x = (16.0 * j + 8.0) * r;
            if (j == info.depth - 1) {
                p.drawLine(QPointF(x, r0.top()), QPointF(x, flags.at(j) ? r0.bottom() : cy));
            } else if (flags.at(j)) {
                p.drawLine(QPointF(x, r0.top()), QPointF(x, r0.bottom()));
            }
        }
        p.setPen(Qt::NoPen);
    }

    const bool edited = info.id == tree.mEditingId;
    const bool selected = info.id == tree.mSelectedId;
    const bool fadedOut = !tree.mPreviousSelectedId.isEmpty() && info.id == tree.mPreviousSelectedId;
    QColor fill;
    if (edited || selected || fadedOut) {
        fill = theme.surfaceActive;
        fill.setAlphaF(fill.alphaF() * (edited     ? 1.0
                                        : selected ? tree.mSelectionProgress
                                                   : 1.0 - tree.mSelectionProgress));
    } else if (info.id == tree.mHoveredId) {
        fill = theme.surfacePressed;
        fill.setAlphaF(fill.alphaF() *
                       (tree.mHoverInStart + (1.0 - tree.mHoverInStart) * tree.mHoverProgress));
    } else if (!tree.mFadingHoverId.isEmpty() && info.id == tree.mFadingHoverId) {
        fill = theme.surfacePressed;
        fill.setAlphaF(fill.alphaF() * (1.0 - tree.mHoverProgress) * tree.mFadeOutStart);
    }
    if (fill.isValid() && fill.alpha() > 0) {
        p.setBrush(fill);
        p.drawRoundedRect(s, 4 * r, 4 * r);
    }

    if (info.hasChildren) {
        double angle = tree.isFolderExpanded(info.id) ? 90.0 : 0.0;
        if (info.id == tree.mAnimatingFolderId) {
            angle = 90.0 * tree.mRowsProgress;
        }
        const QRectF arrow((16.0 * info.depth + 2.0) * r, cy - 6 * r, 12 * r, 12 * r);
        RotatedGlyph::fill(p, QChar(0xE6F6), arrow, angle, theme.textSecondary);
    }
    const QRectF glyph(s.left() + 8 * r, cy - 9 * r, 18 * r, 18 * r);
    RotatedGlyph::fill(p, folder.icon.isNull() ? QChar(0xE6F8) : folder.icon, glyph, 0.0, theme.textPrimary);

    if (edited) {
        const QRectF field = tree.mEditor->geometry();
        p.setBrush(theme.surface);
        p.drawRoundedRect(field, 4 * r, 4 * r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(theme.accent, 2 * r));
        p.drawRoundedRect(field.adjusted(r, r, -r, -r), 3 * r, 3 * r);
        p.setPen(Qt::NoPen);
    }
    double right = s.right() - 8 * r;
    if (folder.count != 0 && !edited) {
        QFont countFont = tree.font();
        countFont.setPixelSize(qMax(qRound(12 * r), 1));
        const QString text = QString::number(folder.count);
        const double w = QFontMetricsF(countFont).horizontalAdvance(text);
        p.setFont(countFont);
        p.setPen(theme.textSecondary);
        p.drawText(QRectF(right - w, r0.top(), w, r0.height()), Qt::AlignRight | Qt::AlignVCenter, text);
        p.setPen(Qt::NoPen);
        right = right - w - 8 * r;
    }
    if (!edited) {
        QFont nameFont = tree.font();
        nameFont.setPixelSize(qMax(qRound(13 * r), 1));
        const QFontMetricsF fm(nameFont);
        const QRectF box(glyph.right() + 8 * r, r0.top(), std::max(right - glyph.right() - 8 * r, 0.0),
                         r0.height());
        const QString name = singleLine(folder.name);
        const QString shown = fm.elidedText(name, Qt::ElideRight, std::floor(box.width()));
        p.setFont(nameFont);
        p.setPen(theme.textPrimary);
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        const int at = tree.isSearching() ? name.indexOf(tree.mSearchText, 0, Qt::CaseInsensitive) : -1;
        if (at >= 0 && shown == name) {
            const QString part = name.mid(at, tree.mSearchText.size());
            const double x = box.left() + fm.horizontalAdvance(name.left(at));
            p.setPen(theme.accent);
            p.drawText(QRectF(x, r0.top(), fm.horizontalAdvance(part), r0.height()),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, part);
        }
        p.setPen(Qt::NoPen);
    }
    if (tree.mFocusVisible && tree.hasFocus() && selected) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(theme.focusRing, 2 * r));
        p.drawRoundedRect(s.adjusted(r, r, -r, -r), 4 * r, 4 * r);
    }
    p.restore();
}

void FolderTreePainter::paintDragOverlay(const JuxFolderTree& tree, QPainter& p)
{
    const SemanticTheme& theme = tree.ColorTheme();
    const double r = tree.PixelRatio();
    const int row = tree.mRows.indexOf(tree.mDropTargetId);
    p.setOpacity(1.0);
    if (!tree.mDropTargetId.isEmpty() && row >= 0) {
        const QRectF s = tree.selectionRect(row);
        if (tree.mDropPosition == FolderDropPosition::Inside) {
            p.setBrush(theme.accentSubtle);
            p.setPen(QPen(theme.accent, r));
            p.drawRoundedRect(s, 4 * r, 4 * r);
        } else if (tree.mDropPosition == FolderDropPosition::Before ||
                   tree.mDropPosition == FolderDropPosition::After) {
            const QRectF r0 = tree.rowRect(row);
            const double y = tree.mDropPosition == FolderDropPosition::Before ? r0.top() : r0.bottom();
            p.setPen(QPen(theme.accent, 2 * r));
            p.drawLine(QPointF(s.left(), y), QPointF(s.right(), y));
        }
        p.setPen(Qt::NoPen);
    }
    const QRectF target = tree.deleteTargetRect();
    if (target.isEmpty()) {
        return;
    }
    const bool active = tree.mDropPosition == FolderDropPosition::OnDeleteTarget;
    QColor fill = theme.danger;
    if (!active) {
        const QColor over = theme.dangerSubtle;
        const QColor under = theme.surface;
        const double a = over.alphaF();
        fill = QColor::fromRgbF(over.redF() * a + under.redF() * (1 - a),
                                over.greenF() * a + under.greenF() * (1 - a),
                                over.blueF() * a + under.blueF() * (1 - a), 1.0);
    }
    p.setBrush(fill);
    const double side = target.width();
    p.drawRoundedRect(target, std::min(4 * r, side / 2), std::min(4 * r, side / 2));
    const double glyphSize = std::max(std::min(18 * r, side - 2 * r), 0.0);
    if (glyphSize > 0.0) {
        const QRectF glyph(target.center().x() - glyphSize / 2, target.center().y() - glyphSize / 2,
                           glyphSize, glyphSize);
        RotatedGlyph::fill(p, QChar(0xE6EB), glyph, 0.0, active ? theme.dangerForeground : theme.danger);
    }
}

} // namespace JuxWidget2::Internal
