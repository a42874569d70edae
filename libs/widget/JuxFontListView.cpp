#include "widget/JuxFontListView.h"

#include "style/PixelRatio.h"
#include "utils/GeometryUtils.h"
#include "widget/JuxFontListTooltip.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>

JuxFontListView::JuxFontListView(QComboBox* box, QWidget* parent) : QListView(parent), mBox(box)
{
    setMouseTracking(true);
}

JuxFontListView::~JuxFontListView()
{
    dropSample();
}

JuxFontListTooltip* JuxFontListView::sampleWindow() const
{
    return mSample.data();
}

QString JuxFontListView::currentFont()
{
    if (!model() || !currentIndex().isValid()) {
        return QString();
    }
    return currentIndex().data(Qt::DisplayRole).toString();
}

void JuxFontListView::mouseMoveEvent(QMouseEvent* event)
{
    QListView::mouseMoveEvent(event);
    onMousePosChange(event->pos());
}

void JuxFontListView::wheelEvent(QWheelEvent* event)
{
    QListView::wheelEvent(event);
    onMousePosChange(viewport()->mapFrom(this, event->position().toPoint()));
}

void JuxFontListView::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    if (!mSample) {
        const QPoint centre = mapToGlobal(rect().center());
        QScreen* screen = JuxScreenAt(centre);
        const QRect bounds = screen ? screen->availableGeometry() : QRect();
        mSample = new JuxFontListTooltip(mBox, getPixelRatio(centre), bounds);
    }
}

void JuxFontListView::hideEvent(QHideEvent* event)
{
    dropSample();
    QListView::hideEvent(event);
}

void JuxFontListView::dropSample()
{
    if (mSample) {
        mSample->hide();
        mSample->deleteLater();
    }
    mSample = nullptr;
}

void JuxFontListView::onMousePosChange(QPoint pos)
{
    const QModelIndex index = indexAt(pos);
    const int row = index.isValid() ? index.row() : -1;
    if (row == mHoveredRow) {
        return;
    }
    if (index.isValid()) {
        mHoveredRow = row;
        onCurrentIndexChange(index);
        return;
    }
    mHoveredRow = -1;
    if (mSample) {
        mSample->hide();
    }
}

void JuxFontListView::onCurrentIndexChange(const QModelIndex& index)
{
    const QString family = index.data(Qt::DisplayRole).toString();
    emit currentFontChanged(family);
    if (!mSample) {
        return;
    }
    const QRect item = visualRect(index);
    const int y = item.center().y();
    const QPoint right = viewport()->mapToGlobal(QPoint(viewport()->width(), y));
    const QPoint left = viewport()->mapToGlobal(QPoint(0, y));
    mSample->showPreview(family, right, left);
    mSample->show();
}
