#include "editor/items/comment/EmbedTextPaths.h"

#include "editor/items/comment/EmbedTextCodec.h"
#include "editor/items/comment/EmbedTextInputDialog.h"
#include "editor/items/comment/EmbedTextStyleStore.h"
#include "screenmanager/JuxScreenManager.h"
#include "style/PixelRatio.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

namespace EmbedTextPathsDetail {

EmbedTextPaths::DialogRunner& runner()
{
    static EmbedTextPaths::DialogRunner run;
    return run;
}

QGraphicsView* firstView(const QGraphicsItem* owner)
{
    if (!owner || !owner->scene() || owner->scene()->views().isEmpty()) {
        return nullptr;
    }
    return owner->scene()->views().first();
}

} // namespace EmbedTextPathsDetail

EmbedTextPaths::EmbedTextPaths(double penWidth, QGraphicsItem* owner) : mOwner(owner)
{
    mStyle.isAutoSize = false;
    QGraphicsView* view = EmbedTextPathsDetail::firstView(owner);
    if (!view) {
        return;
    }
    if (view->inherits("ScreenShotView")) {
        const QPoint at = JuxScreenManager::instance()->wholeRect().topLeft() +
                          owner->boundingRect().center().toPoint();
        mPixelRatio = getPixelRatio(at);
    } else {
        mPixelRatio = getPixelRatio(view->window());
    }
    mStyle = EmbedTextStyleStore::remembered();
    if (penWidth != mPenWidth && mStyle.isAutoSize) {
        setPenWidth(penWidth);
    }
}

EmbedTextPaths::~EmbedTextPaths()
{
    *mAlive = false;
}

void EmbedTextPaths::setDialogRunner(DialogRunner runner)
{
    EmbedTextPathsDetail::runner() = std::move(runner);
}

void EmbedTextPaths::setPenWidth(double width)
{
    if (!mStyle.isAutoSize || width == mPenWidth) {
        return;
    }
    mPenWidth = width;
    applyAutoFontSize();
    rebuildAll();
}

void EmbedTextPaths::applyAutoFontSize()
{
    const double size = mPenWidth * 0.382 + mPixelRatio * 6;
    if (size > 0) {
        mStyle.font.setPointSizeF(size);
    }
}

void EmbedTextPaths::rebuildAll()
{
    for (EmbedTextPath& text : mTexts) {
        text.rebuild(mStyle.font);
    }
}

bool EmbedTextPaths::fromByteArray(const QByteArray& bytes)
{
    if (!EmbedTextCodec::decode(bytes, &mStyle, &mTexts)) {
        qWarning() << "[EmbedTextPaths::fromByteArray] damaged comments left as they were";
        return false;
    }
    return true;
}

QByteArray EmbedTextPaths::toByteArray() const
{
    return EmbedTextCodec::encode(mStyle, mTexts);
}

void EmbedTextPaths::setText(int id, const QString& text, const QPointF& centre, double angle)
{
    for (int i = mTexts.size() - 1; i >= 0; --i) {
        if (mTexts[i].id == id) {
            mTexts[i].follow = mStyle.followArrow;
            mTexts[i].text = text;
            mTexts[i].rebuild(mStyle.font);
            return;
        }
    }
    EmbedTextPath added;
    added.id = id;
    added.text = text;
    added.centre = centre;
    added.angle = angle;
    added.follow = mStyle.followArrow;
    added.rebuild(mStyle.font);
    mTexts.append(added);
}

void EmbedTextPaths::editText(int id, const QPointF& centre, double angle)
{
    QString current;
    for (const EmbedTextPath& text : mTexts) {
        if (text.id == id) {
            current = text.text;
            break;
        }
    }
    QGraphicsView* view = EmbedTextPathsDetail::firstView(mOwner);
    QPoint global;
    if (view && mOwner) {
        global = view->viewport()->mapToGlobal(view->mapFromScene(mOwner->mapToScene(centre)));
    }
    auto* dialog = new EmbedTextInputDialog(global, current, mStyle, view ? view->window() : nullptr);
    // The line may go while the dialog runs (undo, canvas closed): this object goes with it.
    const std::shared_ptr<bool> alive = mAlive;
    const EmbedTextPaths::DialogRunner& run = EmbedTextPathsDetail::runner();
    const bool accepted = run ? run(*dialog) : dialog->exec() == QDialog::Accepted;
    if (!*alive || !mOwner || !mOwner->scene()) {
        dialog->deleteLater();
        return;
    }
    const bool styleChanged = dialog->isStyleChanged();
    const bool textChanged = dialog->isTextChanged();
    const EmbedTextParam style = dialog->style();
    const QString text = dialog->text();
    dialog->deleteLater();
    if (!accepted) {
        return;
    }
    if (styleChanged) {
        mStyle = style;
        mStyle.isTextColorEnabled = true;
        mStyle.textColor = EmbedTextParam::opaqueIfClear(mStyle.textColor);
        mStyle.backgroundColor = EmbedTextParam::opaqueIfClear(mStyle.backgroundColor);
        EmbedTextStyleStore::remember(mStyle);
        if (mStyle.isAutoSize) {
            applyAutoFontSize();
        }
        for (EmbedTextPath& t : mTexts) {
            t.follow = mStyle.followArrow;
        }
        rebuildAll();
    }
    if (textChanged) {
        setText(id, text, centre, angle);
    }
    if ((styleChanged || textChanged) && mChanged) {
        mChanged();
    }
}

void EmbedTextPaths::paint(QPainter* painter, const QColor& lineColour) const
{
    QColor fill = lineColour;
    QColor box = Qt::transparent;
    if (mStyle.isOutline) {
        fill = mStyle.textColor.isValid() ? mStyle.textColor : lineColour;
        if (mStyle.isBackgroundColorEnabled && mStyle.backgroundColor.isValid()) {
            box = mStyle.backgroundColor;
        }
    }
    painter->save();
    for (const EmbedTextPath& text : mTexts) {
        if (box.alpha() > 0) {
            painter->fillPath(text.boxPath, box);
        }
        if (mStyle.isOutline) {
            painter->setPen(QPen(mStyle.outlineColor, qMax(1.0, mStyle.font.pointSizeF() * 0.125), Qt::SolidLine,
                                 Qt::SquareCap, Qt::BevelJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(text.glyphPath);
        }
        painter->fillPath(text.glyphPath, fill);
    }
    painter->restore();
}
