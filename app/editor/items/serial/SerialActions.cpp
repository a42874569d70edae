#include "editor/items/serial/SerialActions.h"

#include "actionsbar/ActionsBar.h"
#include "colorpalette/JuxColorPalette.h"
#include "config/GlobalSettings.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/items/serial/EditItemSerial.h"
#include "editor/items/serial/MarkSerialConfig.h"
#include "editor/items/serial/SerialIndexDialog.h"
#include "editor/items/serial/SerialMarkerDrawing.h"
#include "widget/ComboBoxWheelSwitcher.h"

#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>

SerialActions::SerialActions(QObject* parent) : EditActions(parent), mCursor(Qt::CrossCursor)
{
    mTimer = new QTimer(this);
    mTimer->setSingleShot(true);
    mTimer->setInterval(0);
    connect(mTimer, &QTimer::timeout, this, &SerialActions::recomputeNextIndex);
    mNextIndex = MarkSerialConfig::minimumIndex();
    if (TrigerGraphicEditManage* owner = manage()) {
        if (TrigerGraphicScene* scene = owner->graphicScene()) {
            scene->installEventFilter(this);
        }
    }
    refresh();
}

EditActions* SerialActions::create(QObject* parent)
{
    return new SerialActions(parent);
}

TrigerGraphicEditManage* SerialActions::manage() const
{
    return qobject_cast<TrigerGraphicEditManage*>(parent());
}

void SerialActions::setActionsBar(ActionsBar* bar, int layer)
{
    if (!bar) {
        return;
    }
    bar->addGap(8, layer);
    mNumberButton = new QPushButton(QString::number(mNextIndex), bar->getLayer(layer));
    mNumberButton->setObjectName(QStringLiteral("SerialNumberButton"));
    mNumberButton->setToolTip(tr("Serial number"));
    bar->addWidget(mNumberButton, layer);
    connect(mNumberButton, &QPushButton::clicked, this,
            [this]() { QTimer::singleShot(0, this, &SerialActions::openIndexDialog); });
    bar->addGapLine(layer, 2, 8, 1);
    mSerialType = new QComboBox(bar->getLayer(layer));
    mSerialType->setObjectName(QStringLiteral("SerialTypeCombox"));
    ComboBoxWheelSwitcher::Install(mSerialType, 40);
    for (int i = 0; i < 5; ++i) {
        mSerialType->addItem(SerialMarkerDrawing::serialTypeName(i), i);
    }
    bar->addWidget(mSerialType, layer);
    connect(mSerialType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SerialActions::onSerialTypeChanged);
    bar->addGapLine(layer, 2, 8, 1);
    JuxColorPalette* palette = addColorPalette(this, bar, layer, false);
    connect(palette, &JuxColorPalette::sigMainColorChanged, this, &SerialActions::onColorChanged);
    refreshWidgets();
}

void SerialActions::refreshWidgets()
{
    const QSignalBlocker block(this);
    const MarkSerialConfig& config = MarkSerialConfig::instance();
    if (mSerialType) {
        const QSignalBlocker boxBlock(mSerialType);
        mSerialType->setCurrentIndex(qBound(0, config.serialType, 4));
    }
    if (JuxColorPalette* palette = colorPalette()) {
        palette->setMainColor(config.currentColor(), false);
    }
    refresh();
}

void SerialActions::refresh()
{
    mTimer->start();
}

int SerialActions::globalFloor()
{
    const int minimum = MarkSerialConfig::minimumIndex();
    // Another canvas may have handed out numbers since this one last looked: the larger wins.
    const int stored = EditItemSerial::loadGlobalSerialIndex(minimum);
    mSeenStored = stored;
    mCachedGlobal = std::max({mCachedGlobal, stored, minimum});
    return mCachedGlobal;
}

void SerialActions::publish(int next, bool refreshCursor, bool byHand)
{
    mNextIndex = std::max(next, MarkSerialConfig::minimumIndex());
    if (GlobalSettings::instance().mark.serialGlobalCounting) {
        // Only a step back by hand lowers the number kept across canvases.
        if (byHand || mNextIndex > EditItemSerial::loadGlobalSerialIndex(-1)) {
            EditItemSerial::storeGlobalSerialIndex(mNextIndex);
        }
        mCachedGlobal = byHand ? mNextIndex : std::max(mCachedGlobal, mNextIndex);
        mSeenStored = EditItemSerial::loadGlobalSerialIndex(mNextIndex);
    }
    if (mNumberButton) {
        const int type = MarkSerialConfig::instance().serialType;
        mNumberButton->setText(SerialMarkerDrawing::formatSerialIndex(mNextIndex, type));
    }
    mCursorStale = true;
    if (refreshCursor) {
        if (TrigerGraphicEditManage* owner = manage()) {
            owner->updateCursor();
        }
    }
}

int SerialActions::indexForNewMarker()
{
    if (GlobalSettings::instance().mark.serialGlobalCounting) {
        const int stored = EditItemSerial::loadGlobalSerialIndex(-1);
        if (stored > mSeenStored) {
            // Another canvas handed out numbers meanwhile.
            mNextIndex = std::max(mNextIndex, stored);
            mCachedGlobal = std::max(mCachedGlobal, stored);
            mSeenStored = stored;
        }
    }
    return mNextIndex;
}

void SerialActions::recomputeNextIndex()
{
    const int type = MarkSerialConfig::instance().serialType;
    const bool global = GlobalSettings::instance().mark.serialGlobalCounting;
    int c = global ? globalFloor() : MarkSerialConfig::minimumIndex();
    c -= 1;
    if (TrigerGraphicEditManage* owner = manage()) {
        for (EditItem* item : owner->editItems()) {
            auto* marker = dynamic_cast<EditItemSerial*>(item);
            if (!marker) {
                continue;
            }
            if (global || marker->serialType() == type) {
                c = std::max(c, marker->serialIndex());
            }
            if (marker->serialType() != type && marker->hasFocus()) {
                marker->clearFocus();
            }
        }
    }
    publish(c + 1, true, false);
}

void SerialActions::adjustNextIndex(int delta)
{
    publish(mNextIndex + delta, true, delta < 0);
}

void SerialActions::setNextIndex(int n)
{
    publish(n, true, true);
}

void SerialActions::takeNextIndexFrom(int n)
{
    publish(n, false);
}

void SerialActions::openIndexDialog()
{
    if (!mNumberButton) {
        return;
    }
    const int minimum = MarkSerialConfig::minimumIndex();
    const bool global = GlobalSettings::instance().mark.serialGlobalCounting;
    SerialIndexDialog dialog(nullptr);
    dialog.setMinimum(minimum);
    dialog.setValue(mNextIndex);
    dialog.setResetMode(global);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (dialog.resetRequested()) {
        EditItemSerial::resetGlobalSerialIndex();
        mCachedGlobal = minimum;
        setNextIndex(minimum);
        return;
    }
    setNextIndex(dialog.value());
}

bool SerialActions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* scene = qobject_cast<QGraphicsScene*>(watched);
        const bool typing = scene && dynamic_cast<QGraphicsTextItem*>(scene->focusItem());
        if (key->modifiers() == Qt::NoModifier && !typing
            && (key->key() == Qt::Key_Z || key->key() == Qt::Key_X)) {
            adjustNextIndex(key->key() == Qt::Key_Z ? 1 : -1);
            event->accept();
            return true;
        }
    }
    return EditActions::eventFilter(watched, event);
}

void SerialActions::onSerialTypeChanged(int index)
{
    MarkSerialConfig& config = MarkSerialConfig::instance();
    const int type = mSerialType ? mSerialType->itemData(index).toInt() : index;
    MarkConfigBase::setIfDifferent(config.key("SerialType"), config.serialType, type);
    refresh();
}

void SerialActions::onColorChanged(const QColor& color)
{
    MarkSerialConfig::instance().setColor(color);
    mCursorStale = true;
    emit sigConfigUpdated();
}

const QCursor* SerialActions::cursor() const
{
    if (!mCursorStale) {
        return &mCursor;
    }
    const MarkSerialConfig& config = MarkSerialConfig::instance();
    TrigerGraphicEditManage* owner = manage();
    const double v = owner ? owner->viewScale() : 1.0;
    const double s = config.penWidth > 0 && std::isfinite(config.penWidth) ? std::min(config.penWidth, 200.0) : 16.0;
    const QString text = SerialMarkerDrawing::formatSerialIndex(mNextIndex, config.serialType);
    QFont font = config.embeddedTextFont;
    QRectF box;
    QPainterPath path = SerialMarkerDrawing::buildMarkerPath(s, text, {}, {}, &box, &font, 12, false, nullptr,
                                                             config.styleType);
    const QTransform scale = QTransform::fromScale(v, v);
    path = scale.map(path);
    box = scale.mapRect(box);
    const int pixel = int(std::lround(font.pixelSize() * v));
    font.setPixelSize(pixel < 2 ? 1 : pixel);
    const int g = int(std::ceil(s * v * 0.2 * 0.5));
    const QRectF frame = path.boundingRect().adjusted(-g, -g, g, g);
    path.translate(-frame.topLeft());
    box.translate(-frame.topLeft());
    QPixmap pixmap(frame.size().toSize().expandedTo(QSize(1, 1)));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
    SerialMarkerDrawing::paintMarker(s * v, &painter, path, config.currentColor(), config.styleType, text, box, font,
                                     mark.serialOutlineColorMode, mark.serialOutlineColor, QPainterPath());
    painter.end();
    mCursor = QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
    mCursorStale = false;
    return &mCursor;
}
