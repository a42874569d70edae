#include "movie/playback/JuxPlaybackKeyboardTrack.h"

#include <QDebug>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

JuxPlaybackKeyboardTrack::JuxPlaybackKeyboardTrack(const QString& folder, int frameCount, double pixelRatio)
    : JuxPlaybackTrack(QStringLiteral("Keyboard"), folder)
    , mFrameCount(frameCount)
    , mPixelRatio(pixelRatio > 0 && std::isfinite(pixelRatio) ? pixelRatio : 1.0)
{
    QFile file(folder + QStringLiteral("/keyboard.keymeta"));
    if (!file.open(QIODevice::ReadOnly)) {
        setErrorText(QStringLiteral("JuxPlaybackKeyboardTrack open meta file failed: ") + folder);
        qCritical() << "[JuxPlaybackKeyboardTrack::JuxPlaybackKeyboardTrack] Key file cannot be opened";
        return;
    }
    if (!KeyMetaFile::read(&file, &mMeta)) {
        setErrorText(QStringLiteral("JuxPlaybackKeyboardTrack meta file size error: ") + folder);
        qCritical() << "[JuxPlaybackKeyboardTrack::JuxPlaybackKeyboardTrack] Key file has a wrong size or frame rate";
        return;
    }
    buildItems();
}

void JuxPlaybackKeyboardTrack::buildItems()
{
    mItems.clear();
    mCurrentItem = -1;
    if (mMeta.entries.isEmpty()) {
        return;
    }
    const KeyDisplayRules rules{mStyle.keepTime, mStyle.maxHistoryCount, mStyle.maxContinueChar};
    mItems = KeyDisplayItems::build(mMeta.entries, mMeta.header.frameRate, mFrameCount, rules);
}

void JuxPlaybackKeyboardTrack::setStyle(const KeyOverlayStyle& style)
{
    const bool rebuild = style.keepTime != mStyle.keepTime || style.maxHistoryCount != mStyle.maxHistoryCount ||
                         style.maxContinueChar != mStyle.maxContinueChar || style.showKeyType != mStyle.showKeyType;
    mStyle = style;
    if (rebuild && !mMeta.entries.isEmpty()) {
        buildItems();
    }
}

void JuxPlaybackKeyboardTrack::seekToFrame(int frame)
{
    if (mItems.isEmpty()) {
        mCurrentItem = -1;
        if (!mClearedWhileEmpty) {
            mStackOffset = 0;
            mBoxPicture = QPixmap();
            mClearedWhileEmpty = true;
        }
        return;
    }
    mClearedWhileEmpty = false;
    // The last item at or before the frame counts only when it is the frame's own.
    auto it = std::upper_bound(mItems.cbegin(), mItems.cend(), frame,
                               [](int f, const KeyDisplayItem& item) { return f < item.frame; });
    mCurrentItem = -1;
    if (it != mItems.cbegin() && (it - 1)->frame == frame) {
        mCurrentItem = int(it - 1 - mItems.cbegin());
    }
    mStackOffset = 0;
    if (frame == 0) {
        mBoxPicture = QPixmap();
        mCurrentItem = -1;
    }
}

int JuxPlaybackKeyboardTrack::nextFrame()
{
    if (mCurrentItem < 0 || mCurrentItem + 1 >= mItems.size()) {
        return -1;
    }
    return mItems[mCurrentItem + 1].frame;
}

bool JuxPlaybackKeyboardTrack::isPaintEnabled() const
{
    return mStyle.enabled && mStyle.showKeyType != 0;
}

void JuxPlaybackKeyboardTrack::resetOverlay()
{
    mStackOffset = 0;
    mBoxPicture = QPixmap();
    mCurrentItem = -1;
}

void JuxPlaybackKeyboardTrack::paint(QPainter* painter)
{
    if (!painter || mCurrentItem < 0 || mCurrentItem >= mItems.size()) {
        return;
    }
    const KeyDisplayItem& item = mItems[mCurrentItem];
    if (item.run.kind == KeyRun::None && item.history.isEmpty()) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    int o = 0;
    if (item.run.kind != KeyRun::None && (item.run.kind & mStyle.showKeyType)) {
        o = drawRun(painter, item.run, o);
        mStackOffset = o;
    } else {
        o = item.history.isEmpty() ? 0 : mStackOffset;
    }
    for (int i = item.history.size() - 1; i >= 0; --i) {
        if (item.history[i].kind & mStyle.showKeyType) {
            o = drawRun(painter, item.history[i], o);
        }
    }
    painter->restore();
}

int JuxPlaybackKeyboardTrack::drawRun(QPainter* painter, const KeyRun& run, int o)
{
    const double r = mPixelRatio;
    const double c = 4 * r;
    const int m = int(8 * r);
    QFont font = mStyle.font;
    font.setPixelSize(qMax(1, int(mStyle.fontSize * r)));
    const QFontMetrics metrics(font);

    // A combination shows its modifiers in an inverted box of their own.
    const int plus = run.text.lastIndexOf(QLatin1Char('+'));
    QString modText;
    QString keyText = run.text;
    QRect modBox;
    QRect keyBox;
    QRect content;
    if (plus > 0) {
        modText = run.text.left(plus);
        keyText = QStringLiteral(" + ") + run.text.mid(plus + 1);
        const int widen = int(4 * r);
        modBox = metrics.boundingRect(modText).adjusted(-widen, 0, widen, 0);
        keyBox = metrics.boundingRect(keyText);
        keyBox.moveBottomLeft(QPoint(modBox.right() + 1, modBox.bottom()));
        content = modBox.united(keyBox);
    } else {
        content = metrics.boundingRect(run.text);
    }
    QRectF box = QRectF(content).adjusted(-m, -m, m, m);
    const int W = mMeta.header.width;
    const int H = mMeta.header.height;
    switch (mStyle.displayPos) {
    case 2:
        box.moveBottomLeft(QPointF(0, H - o));
        box.translate(c, -c);
        break;
    case 3:
        box.moveBottomRight(QPointF(W, H - o));
        box.translate(-c, -c);
        break;
    case 1:
        // Bottom edge on the anchor line like the other positions, centred horizontally.
        box.moveBottom(H - o);
        box.moveLeft(W / 2.0 - box.width() / 2);
        box.translate(0, -c);
        break;
    default:
        break;
    }
    const int newOffset = o + int(box.height() + c);

    QRectF area = box;
    QFont countFont = font;
    QRectF countRect;
    QString countText;
    if (run.count > 1) {
        countText = QStringLiteral("x%1").arg(run.count);
        countFont.setPixelSize(qMax(1, qRound(mStyle.fontSize * 0.8 * r)));
        countRect = QFontMetrics(countFont).boundingRect(countText);
        countRect.moveLeft(box.right() + c);
        countRect.moveTop(box.center().y() - countRect.height() / 2);
        area = area.united(countRect).adjusted(0, 0, c, 0);
        if (mStyle.displayPos == 3) {
            // The count would stand outside the recorded area: the box makes room for it.
            const double shift = area.right() - box.right();
            box.translate(-shift, 0);
            countRect.translate(-shift, 0);
            area.translate(-shift, 0);
        }
    }

    const QSize need(qMax(1, int(std::ceil(area.width()))), qMax(1, int(std::ceil(area.height()))));
    if (need.width() > 16384 || need.height() > 16384) {
        return newOffset;
    }
    if (mBoxPicture.isNull() || mBoxPicture.width() < need.width() || mBoxPicture.height() < need.height()) {
        mBoxPicture = QPixmap(need);
    }
    mBoxPicture.fill(Qt::transparent);
    {
        QPainter p(&mBoxPicture);
        p.setFont(font);
        p.translate(-area.topLeft());
        p.setRenderHint(QPainter::Antialiasing);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setPen(Qt::NoPen);
        p.setBrush(mStyle.bgColor);
        p.drawRoundedRect(area, c, c);
        if (plus > 0) {
            QRectF mod(modBox);
            mod.moveLeft(box.left() + m);
            mod.moveTop(box.center().y() - mod.height() / 2);
            QRectF key(keyBox);
            key.moveLeft(mod.right());
            key.moveTop(box.center().y() - key.height() / 2);
            p.setBrush(mStyle.textColor);
            p.drawRoundedRect(mod, c, c);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.setPen(mStyle.bgColor);
            p.drawText(mod, Qt::AlignCenter, modText);
            p.setPen(mStyle.textColor);
            p.drawText(key, Qt::AlignCenter, keyText);
        } else {
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.setPen(mStyle.textColor);
            p.drawText(box, Qt::AlignCenter, run.text);
        }
        if (!countText.isEmpty()) {
            p.setFont(countFont);
            p.setPen(mStyle.textColor);
            p.drawText(countRect.bottomLeft(), countText);
        }
    }
    painter->drawPixmap(area.topLeft(), mBoxPicture);
    return newOffset;
}
