#include "editor/items/serial/SerialActions.h"

#include "actionsbar/ActionsBar.h"
#include "base/GlobalSettings.h"
#include "colorpalette/JuxColorPalette.h"
#include "configuration/ConfStorage.h"
#include "editor/EditCtrlSizeCtrl.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/items/serial/EditItemSerial.h"
#include "editor/items/serial/EmbeddedTextActions.h"
#include "editor/items/serial/MarkSerialConfig.h"
#include "editor/items/serial/SerialIndexAdjustWidget.h"
#include "editor/items/serial/SerialIndexDialog.h"
#include "editor/items/serial/SerialMarkerDrawing.h"
#include "editor/items/serial/SerialStylePanel.h"
#include "editor/items/serial/SerialSytleLabel.h"
#include "utils/ColorHelpers.h"
#include "widget/ArrowHeadComboBox.h"
#include "widget/ComboBoxWheelSwitcher.h"
#include "widget/JuxComboBox.h"

#include <QAbstractButton>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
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
            connect(scene, &TrigerGraphicScene::sigSceneMouseUpdate, this, [this]() {
                TrigerGraphicEditManage* editor = manage();
                if (editor && !editor->focusedEditItem() && updateAutoColour()) {
                    editor->updateCursor();
                }
            });
        }
    }
    refresh();
}

SerialActions::~SerialActions()
{
    delete mEmbedded;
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
    QWidget* host = bar->getLayer(layer);
    const int h = bar->buttonHeight();
    bar->addGap(8, layer);
    mBadge = new SerialSytleLabel(host);
    mBadge->setFixedSize(h, h);
    mBadge->setNumber(mNextIndex);
    connect(mBadge->stylePanel(), &SerialStylePanel::sigStyleChanged, this, &SerialActions::onStyleChanged);
    bar->addWidget(mBadge, layer);

    mAdjust = new SerialIndexAdjustWidget(h, bar->getPixelRatio(), host);
    bar->addWidget(mAdjust, layer, nullptr, true);
    connect(mAdjust->increaseButton(), &QPushButton::clicked, this, [this]() { adjustNextIndex(1); });
    connect(mAdjust->decreaseButton(), &QPushButton::clicked, this, [this]() { adjustNextIndex(-1); });
    connect(mBadge, &SerialSytleLabel::sigPressed, this, [this]() {
        if (mBadge && mBadge->stylePanel()) {
            mBadge->stylePanel()->hideManual();
        }
        QTimer::singleShot(0, this, &SerialActions::openIndexDialog);
    });
    bar->addGapLine(layer, 2, 8, 1);
    refresh();

    auto* typeBox = new JuxComboBox(host, 1, false);
    mSerialType = typeBox;
    mSerialType->setObjectName(QStringLiteral("SerialTypeCombox"));
    ComboBoxWheelSwitcher::Install(mSerialType, 40);
    for (int i = 0; i < 5; ++i) {
        mSerialType->addItem(SerialMarkerDrawing::serialTypeName(i), i);
    }
    bar->addWidget(mSerialType, layer);
    connect(mSerialType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SerialActions::onSerialTypeChanged);

    mSize = new EditCtrl::SizeCtrl(host);
    SizeCtrlParams size;
    size.minimum = 1.0;
    size.maximum = GlobalSettings::instance().mark.maxPencilWidth;
    size.step = 1.0;
    size.value = 2.0;
    size.title = tr("Pencil");
    size.hint = tr("Can also be adjusted with wheel.");
    size.mainTitle = tr("Size");
    size.decimals = 0;
    size.withFloatPanel = true;
    mSize->init(size);
    bar->addWidget(mSize, layer, nullptr, true);
    connect(bar, &ActionsBar::sigWheelEvent, mSize, &EditCtrl::SizeCtrl::handleWheel);
    connect(mSize, &EditCtrl::SizeCtrl::sigValueChanged, this, &SerialActions::onSizeChanged);

    bar->addGapLine(layer, 2, 8, 1);
    JuxColorPalette* palette = addColorPalette(this, bar, layer, false);
    connect(palette, &JuxColorPalette::sigMainColorChanged, this, &SerialActions::onColorChanged);

    bar->addGapLine(layer, 2, 8, 1);
    mEmbedded = new EmbeddedTextActions(bar, layer, true, [this, bar, layer]() {
        mGuideLine = bar->addButton(QChar(0xE659), tr("Text guide line"), layer);
        mGuideLine->setCheckable(true);
        bar->setWidgetToAdvanced(mGuideLine, layer, true);
        connect(mGuideLine, &QAbstractButton::clicked, this, &SerialActions::onGuideLineClicked);
    });
    connect(mEmbedded, &EmbeddedTextActions::sigEmbeddedTextFontChanged, this,
            &SerialActions::onEmbeddedTextFontChanged);
    connect(mEmbedded, &EmbeddedTextActions::sigEmbeddedTextSizeFactorChanged, this,
            &SerialActions::onEmbeddedTextSizeFactorChanged);
    connect(mEmbedded, &EmbeddedTextActions::sigEmbeddedTextOutlineChanged, this,
            &SerialActions::onEmbeddedTextOutlineChanged);

    mArrowHead = new ArrowHeadComboBox(ArrowHeadComboBox::EndArrow, host, ArrowHeadComboBox::WithPullOutArrow);
    mArrowHead->setArrowType(ArrowHeadType(MarkSerialConfig::instance().arrowType));
    bar->addWidget(mArrowHead, layer);
    bar->setWidgetToAdvanced(mArrowHead, layer, true);
    connect(mArrowHead, &ArrowHeadComboBox::arrowTypeChanged, this,
            [this](ArrowHeadType type) { onArrowTypeChanged(int(type)); });

    bar->addAdvancedButton(QChar(0xF303), QChar(0xE658), layer);
    refreshWidgets();
}

void SerialActions::refreshWidgets()
{
    const QSignalBlocker block(this);
    const MarkSerialConfig& config = MarkSerialConfig::instance();
    if (mSize) {
        const QSignalBlocker sizeBlock(mSize);
        mSize->setValue(config.penWidth);
    }
    if (JuxColorPalette* palette = colorPalette()) {
        palette->setMainColor(config.currentColor(), false);
    }
    if (mBadge) {
        if (SerialStylePanel* panel = mBadge->stylePanel()) {
            const QSignalBlocker panelBlock(panel);
            panel->setStyle(config.styleType);
        }
        mBadge->update();
    }
    if (mSerialType) {
        const QSignalBlocker boxBlock(mSerialType);
        mSerialType->setCurrentIndex(qBound(0, config.serialType, 4));
    }
    if (mGuideLine) {
        const QSignalBlocker buttonBlock(mGuideLine);
        mGuideLine->setChecked(config.embeddedTextIndicate == 1);
    }
    if (mEmbedded) {
        const QSignalBlocker embeddedBlock(mEmbedded);
        mEmbedded->setFont(config.embeddedTextFont);
        mEmbedded->setSizeFactor(config.embeddedTextSizeFactor);
        mEmbedded->setOutline(config.embeddedTextOutline);
    }
    if (mArrowHead) {
        const QSignalBlocker arrowBlock(mArrowHead);
        mArrowHead->setArrowType(ArrowHeadType(config.arrowType));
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
    if (mBadge) {
        mBadge->setNumber(mNextIndex);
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
                SceneFocus::dropItem(marker);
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
    if (!mBadge) {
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

void SerialActions::announceChange()
{
    mCursorStale = true;
    emit sigConfigUpdated();
}

void SerialActions::onColorChanged(const QColor& color)
{
    MarkSerialConfig::instance().setColor(color);
    announceChange();
}

void SerialActions::onStyleChanged(int style)
{
    MarkSerialConfig& config = MarkSerialConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("SytleType"), config.styleType, style);
    if (mBadge) {
        mBadge->update();
    }
    announceChange();
}

void SerialActions::onSizeChanged(double size)
{
    MarkSerialConfig& config = MarkSerialConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, size);
    announceChange();
}

void SerialActions::onGuideLineClicked(bool checked)
{
    MarkSerialConfig& config = MarkSerialConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("EmbeddedTextIndicate"), config.embeddedTextIndicate, checked ? 1 : 0);
    announceChange();
}

void SerialActions::onEmbeddedTextFontChanged(const QFont& font)
{
    MarkSerialConfig& config = MarkSerialConfig::instance();
    if (config.embeddedTextFont != font) {
        ConfStorage::instance()->set(config.key("EmbeddedTextFont"), font);
    }
    announceChange();
}

void SerialActions::onEmbeddedTextSizeFactorChanged(double factor)
{
    MarkSerialConfig& config = MarkSerialConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("EmbeddedTextSizeFactor"), config.embeddedTextSizeFactor, factor);
    announceChange();
}

void SerialActions::onEmbeddedTextOutlineChanged(bool outline)
{
    MarkSerialConfig& config = MarkSerialConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("EmbeddedTextOutline"), config.embeddedTextOutline, outline);
    announceChange();
}

void SerialActions::onArrowTypeChanged(int type)
{
    MarkSerialConfig& config = MarkSerialConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("ArrowType"), config.arrowType, type);
    announceChange();
}

bool SerialActions::updateAutoColour() const
{
    const MarkSerialConfig& config = MarkSerialConfig::instance();
    const GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
    TrigerGraphicEditManage* editor = manage();
    TrigerGraphicScene* scene = editor ? editor->graphicScene() : nullptr;
    QGraphicsView* view = editor ? editor->view() : nullptr;
    if (mark.serialOutlineColorMode == QLatin1String("color") || config.styleType != 1 || !scene || !view) {
        return false;
    }
    const QPointF scenePoint = view->mapToScene(view->viewport()->mapFromGlobal(QCursor::pos()));
    const QColor below = scene->colorAt(scenePoint);
    if (!below.isValid()) {
        const bool wasValid = mAutoColour.isValid();
        mAutoColour = QColor();
        if (wasValid) {
            mCursorStale = true;
        }
        return wasValid;
    }
    const QColor ring = clacBackgroudColorAuto(config.currentColor(), mark.serialOutlineColor, below);
    if (ring == mAutoColour) {
        return false;
    }
    mAutoColour = ring;
    mCursorStale = true;
    return true;
}

const QCursor* SerialActions::cursor() const
{
    if (!mCursorStale) {
        return &mCursor;
    }
    updateAutoColour();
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
    QString mode = mark.serialOutlineColorMode;
    QColor ring = mark.serialOutlineColor;
    if (config.styleType == 1 && mode != QLatin1String("color") && mAutoColour.isValid()) {
        mode = QStringLiteral("color");
        ring = mAutoColour;
    }
    SerialMarkerDrawing::paintMarker(s * v, &painter, path, config.currentColor(), config.styleType, text, box, font,
                                     mode, ring, QPainterPath());
    painter.end();
    mCursor = QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
    mCursorStale = false;
    return &mCursor;
}
