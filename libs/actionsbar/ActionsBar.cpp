#include "actionsbar/ActionsBar.h"

#include "actionsbar/ActionsBarLayer.h"
#include "actionsbar/ActionsGapLine.h"
#include "actionsbar/AdvancedLabel.h"
#include "actionsbar/MoveControl.h"
#include "actionsbar/MoveMarker.h"
#include "platform/kits/JuxIconButton.h"
#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"
#include "widget/ComboBoxWheelSwitcher.h"
#include "widget/ComboEntriesWidth.h"
#include "widget/ShadowMarginCut.h"
#include "widget2/JuxTooltip.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// An icon font's glyph says nothing to a screen reader.
bool showsNoWords(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

const char* const kOwnSheet = ":/qss/ActionsBarQSS";

// The reason a mode does not fit its parent and view, empty when it fits.
QString modeFault(ActionsBarMode mode, QWidget* parent, QGraphicsView* view)
{
    switch (mode) {
    case ActionsBarModeIndenpWindow:
        if (parent) {
            return QStringLiteral("ActionsBarModeIndenpWindow must be a top level widget");
        }
        if (view) {
            return QStringLiteral("ActionsBarModeIndenpWindow can't set scene");
        }
        return QString();
    case ActionsBarModeSubWidget:
    case ActionsBarModeOwnedWindow:
        if (view) {
            return QStringLiteral("ActionsBarModeSubWidget can't set scene");
        }
        if (!parent) {
            return QStringLiteral("ActionsBarModeSubWidget must set parent");
        }
        return QString();
    case ActionsBarModeGraphicsProxyWidget:
        if (!view) {
            return QStringLiteral("ActionsBarModeGraphicsProxyWidget must set scene");
        }
        if (parent) {
            return QStringLiteral("ActionsBarModeGraphicsProxyWidget must be a top level widget");
        }
        return QString();
    }
    return QStringLiteral("Unknown mode");
}

// Checked before the widget exists, so that a refused bar never becomes a child of the parent.
QWidget* checkedParent(ActionsBarMode mode, QWidget* parent, QGraphicsView* view)
{
    const QString fault = modeFault(mode, parent, view);
    if (!fault.isEmpty()) {
        qWarning().noquote() << "[checkedParent]" << fault;
        throw std::invalid_argument(fault.toStdString());
    }
    return parent;
}

int roundAway(double v)
{
    return int(std::round(v));
}

void hideTooltip()
{
    JuxWidget2::JuxTooltip::hideText();
}

} // namespace

ActionsBar::ActionsBar(double ratio, ActionsBarMode mode, QWidget* parent, QGraphicsView* graphicsView,
                       QStringList sheets)
    : QWidget(checkedParent(mode, parent, graphicsView))
{
    setVisible(false);
    qssFiles = sheets;
    barMode = mode;
    view = graphicsView;
    setProperty("ActionsBarArrangeType", 0);
    Qt::WindowFlags flags = windowFlags();
    if (mode == ActionsBarModeIndenpWindow) {
        flags |= Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
    } else if (mode == ActionsBarModeOwnedWindow) {
        flags |= Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::WindowDoesNotAcceptFocus;
    }
    setWindowFlags(flags);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    VelmoIcon::ensureFontLoaded();

    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    mainLayout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    if (mode == ActionsBarModeIndenpWindow || mode == ActionsBarModeOwnedWindow) {
        mCut = ShadowMarginCut::setUp(this, [this] { return bodyRegion(); });
    }

    resetPixelRatio(float(ratio));
    addLayer();
    auto* marker = new MoveMarker(this, layers.first());
    marker->setAccessibleName(tr("Drag to move"));
    addButton(marker, tr("Hold down the mouse to drag the annotation toolbar."), 0);

    relayoutTimer.setSingleShot(true);
    relayoutTimer.setInterval(0);
    connect(&relayoutTimer, &QTimer::timeout, this, [this] { readjustSize(false); });
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this, &ActionsBar::refreshStyleSheet);
}

ActionsBar::~ActionsBar()
{
    // Not cut again for each layer that goes.
    delete mCut;
    mCut = nullptr;
    while (!layers.isEmpty()) {
        delete layers.takeLast();
    }
}

ActionsBar* ActionsBar::create(double ratio, ActionsBarMode mode, QWidget* parent,
                               QGraphicsView* graphicsView, QStringList sheets) noexcept
{
    try {
        return new ActionsBar(ratio, mode, parent, graphicsView, sheets);
    } catch (const std::exception&) {
        // The constructor has logged the reason.
        return nullptr;
    }
}

ActionsBarLayer* ActionsBar::layerAt(int index) const
{
    return index >= 0 && index < layers.size() ? layers.at(index) : nullptr;
}

void ActionsBar::addLayerToLayout(QWidget* layer)
{
    mainLayout->insertWidget(mainLayout->count() - 1, layer, 0, Qt::AlignRight);
}

int ActionsBar::addLayer()
{
    auto* layer = new ActionsBarLayer(this);
    layers.append(layer);
    addLayerToLayout(layer);
    layer->show();
    if (mCut) {
        mCut->watch(layer);
    }
    return layers.size() - 1;
}

void ActionsBar::removeLayer()
{
    hideTooltip();
    if (layers.isEmpty()) {
        return;
    }
    ActionsBarLayer* layer = layers.takeLast();
    mainLayout->removeWidget(layer);
    layer->hide();
    layer->deleteLater();
}

QWidget* ActionsBar::getLayer(int index) const
{
    return layerAt(index);
}

void ActionsBar::clearLayerActions(int index)
{
    ActionsBarLayer* layer = layerAt(index);
    if (!layer) {
        return;
    }
    const QList<QWidget*> items = layer->items();
    for (int i = items.size() - 1; i >= 0; --i) {
        QWidget* item = items.at(i);
        layer->takeItem(item);
        item->hide();
        item->deleteLater();
    }
}

void ActionsBar::removeWidget(QWidget* widget, int index)
{
    ActionsBarLayer* layer = layerAt(index);
    if (layer && widget && layer->takeItem(widget)) {
        widget->deleteLater();
    }
}

void ActionsBar::setUpdatesEnabled(bool enable)
{
    for (ActionsBarLayer* layer : qAsConst(layers)) {
        layer->setUpdatesEnabled(enable);
    }
}

bool ActionsBar::hasMouse() const
{
    for (ActionsBarLayer* layer : layers) {
        if (layer->isHovered()) {
            return true;
        }
    }
    return false;
}

void ActionsBar::addWidget(QWidget* widget, int index, QWidget* before, bool sizedByLayout)
{
    ActionsBarLayer* layer = layerAt(index);
    Q_ASSERT(layer);
    if (!layer || !widget) {
        return;
    }
    widget->setProperty("TessalBarLayer", QString::number(index));
    layer->insertItem(widget, before);
    if (qobject_cast<QLabel*>(widget) || sizedByLayout) {
        widget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::MinimumExpanding);
    } else {
        const QSize source = widget->size();
        widget->setProperty("SrcSize", source);
        const QSize scaled(roundAway(source.width() * mPixelRatio), roundAway(source.height() * mPixelRatio));
        widget->resize(scaled);
        widget->setFixedSize(scaled);
    }
    widget->setProperty("TessalActBar", QStringLiteral("1"));
    // A width chosen for English cuts the longer languages' entries.
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        ComboEntriesWidth::keepFitted(box);
    }
    for (QComboBox* box : widget->findChildren<QComboBox*>()) {
        ComboEntriesWidth::keepFitted(box);
    }
}

QAbstractButton* ActionsBar::addButton(const QChar& glyph, const QString& tip, int index, QWidget* before)
{
    auto* button = new JuxIconButton(layerAt(index));
    button->setIconChar(glyph);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tip);
    addWidget(button, index, before, true);
    return button;
}

QPushButton* ActionsBar::addButton(QPushButton* button, const QString& tip, int index, float, QWidget* before)
{
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tip);
    if (button->accessibleName().isEmpty() && showsNoWords(button->text())) {
        button->setAccessibleName(tip);
    }
    button->setProperty("TessalIcon", QStringLiteral("1"));
    addWidget(button, index, before, true);
    return button;
}

QLabel* ActionsBar::addIconLabel(QChar glyph, int index)
{
    return addIconLabel(new QLabel(QString(glyph), layerAt(index)), index);
}

QLabel* ActionsBar::addIconLabel(QLabel* label, int index)
{
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("TessalIcon", QStringLiteral("1"));
    addWidget(label, index, nullptr, true);
    return label;
}

QLabel* ActionsBar::addLabel(QString text, int width, int index)
{
    auto* label = new QLabel(layerAt(index));
    label->setAlignment(Qt::AlignCenter);
    if (!text.isEmpty()) {
        label->setText(text);
    }
    if (width > 0) {
        label->setFixedWidth(width);
    }
    addWidget(label, index, nullptr, true);
    return label;
}

void ActionsBar::addGap(int width, int index)
{
    auto* gap = new QFrame(layerAt(index));
    gap->setObjectName(QStringLiteral("line"));
    gap->setStyleSheet(QStringLiteral("margin:%1px;color: rgb(150, 150, 150);").arg(width / 2));
    gap->setMinimumWidth(width);
    gap->resize(width, 10);
    addWidget(gap, index, nullptr, false);
}

QWidget* ActionsBar::addGapLine(int index, int, int, double)
{
    auto* line = new ActionsGapLine(layerAt(index));
    addWidget(line, index, nullptr, true);
    return line;
}

QWidget* ActionsBar::addAdvancedButton(const QChar&, const QChar&, int index, QWidget* before)
{
    ActionsBarLayer* layer = layerAt(index);
    auto* label = new AdvancedLabel(layer, mPixelRatio);
    layer->setAdvancedButton(label);
    if (layer->displayType() == ActionsBarAdvancedAlwaysShown) {
        label->hide();
    } else {
        label->setOpen(layer->displayType() == ActionsBarAdvancedUnfolded);
        label->show();
    }
    addWidget(label, index, before, true);
    connect(label, &AdvancedLabel::sigAdvancedLabelClicked, this, [this, index] {
        ActionsBarLayer* target = layerAt(index);
        if (!target) {
            return;
        }
        target->applyDisplayType(target->displayType() == ActionsBarAdvancedFolded
                                     ? ActionsBarAdvancedUnfolded
                                     : ActionsBarAdvancedFolded);
        relayoutTimer.start();
    });
    return label;
}

MoveControl* ActionsBar::addMoveControl(QWidget* target, int index)
{
    auto* control = new MoveControl(target, layerAt(index));
    control->setIconSize(20);
    control->setFocusPolicy(Qt::NoFocus);
    control->setToolTip(tr("Drag to move"));
    control->setProperty("TessalIcon", QStringLiteral("1"));
    control->resize(buttonSize);
    addWidget(control, index, nullptr, false);
    connect(control, &MoveControl::sigMove, this, &ActionsBar::sigMove);
    return control;
}

void ActionsBar::addVerticalWidget(QWidget* widget, int index, bool atTop)
{
    ActionsBarLayer* layer = layerAt(index);
    if (!layer || !widget) {
        return;
    }
    if (atTop) {
        layer->outerLayout()->insertWidget(0, widget);
    } else {
        layer->outerLayout()->addWidget(widget);
    }
}

void ActionsBar::setWidgetToAdvanced(QWidget* widget, int index, bool advanced)
{
    ActionsBarLayer* layer = layerAt(index);
    if (!layer || !widget) {
        return;
    }
    widget->setProperty("TessalAdvanced", advanced);
    if (advanced && layer->displayType() == ActionsBarAdvancedFolded) {
        widget->hide();
    }
}

void ActionsBar::setAdvancedDisplayType(int index, ActionsBarAdvancedDisplayType type)
{
    ActionsBarLayer* layer = layerAt(index);
    if (!layer) {
        return;
    }
    layer->applyDisplayType(type);
    relayoutTimer.start();
}

void ActionsBar::setVisible(QString reason, bool visible)
{
    hideTooltip();
    if (visible) {
        hideReasons.remove(reason);
    } else {
        hideReasons.insert(reason);
    }
    relayoutTimer.start(0);
    QWidget::setVisible(hideReasons.isEmpty());
}

void ActionsBar::setVisible(bool visible)
{
    setVisible(QStringLiteral("__"), visible);
}

void ActionsBar::resetPixelRatio(float ratio)
{
    if (ratio == mPixelRatio) {
        return;
    }
    mPixelRatio = ratio;
    refreshStyleSheet();
    for (ActionsBarLayer* layer : qAsConst(layers)) {
        for (QWidget* item : layer->items()) {
            const QVariant source = item->property("SrcSize");
            if (!source.isValid()) {
                continue;
            }
            const QSize s = source.toSize();
            const QSize scaled(roundAway(s.width() * ratio), roundAway(s.height() * ratio));
            item->resize(scaled);
            item->setFixedSize(scaled);
        }
    }
    const int margin = int(6 * ratio);
    mainLayout->setContentsMargins(0, margin, 0, margin);
    mainLayout->setSpacing(0);
    readjustSize(false);
}

void ActionsBar::refreshStyleSheet()
{
    hideTooltip();
    const QString own = QString::fromLatin1(kOwnSheet);
    if (!qssFiles.contains(own)) {
        qssFiles.append(own);
    }
    AppleStyleParams params;
    params.qssFiles = qssFiles;
    params.pixelRatio = mPixelRatio * JuxStyleTheme::instance()->iconSizeScale();
    params.withCommonWindowQss = false;
    params.themeMode = 0;
    // Qt re-polishes the children for a new sheet only once the bar itself is polished; a bar
    // still hidden would keep its layers' old "qproperty-" values.
    ensurePolished();
    JuxStyleTheme::instance()->appleStyleTo(this, params);
}

void ActionsBar::addQssFile(const QString& path)
{
    qssFiles.append(path);
    refreshStyleSheet();
}

double ActionsBar::iconSizeScale()
{
    return JuxStyleTheme::instance()->iconSizeScale();
}

void ActionsBar::setIconSizeScale(double scale)
{
    JuxStyleTheme::instance()->setIconSizeScale(scale);
}

QRect ActionsBar::geometryGlobal() const
{
    return QRect(getPosGlobal(), size());
}

QRegion ActionsBar::bodyRegion() const
{
    QRegion bodies;
    for (ActionsBarLayer* layer : layers) {
        if (!layer->isHidden()) {
            bodies += layer->edgedBody().translated(layer->pos());
        }
    }
    return bodies;
}

QRect ActionsBar::calcRealGlobalGeometry() const
{
    QRect united;
    for (ActionsBarLayer* layer : layers) {
        united = united.united(layer->geometry());
    }
    return united.translated(getPosGlobal());
}

void ActionsBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Its items count in the layout only once they are shown, which is now, before the window
    // system maps the window: sized and placed after the map, a window manager may leave it where
    // it put the first, provisional one (past the screen's edge).
    if (isWindow() && barMode != ActionsBarModeGraphicsProxyWidget && !event->spontaneous()) {
        readjustSize(true);
    }
}

void ActionsBar::prepareReAdjustSize(bool immediately)
{
    relayoutTimer.stop();
    if (immediately) {
        readjustSize(true);
    } else {
        relayoutTimer.start(0);
    }
}

void ActionsBar::prepareReAdjustSize()
{
    prepareReAdjustSize(false);
}

void ActionsBar::emitWheel(QWheelEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier) {
        emit sigWheelEventWithCtrl(event);
    } else if (event->modifiers() == Qt::NoModifier) {
        emit sigWheelEvent(event);
    }
    event->accept();
}

void ActionsBar::onWheelEventRecived(QWheelEvent* event)
{
    if (ComboBoxWheelSwitcher::HandleGlobalWheelEvent(event, this)) {
        return;
    }
    emitWheel(event);
}

bool ActionsBar::keysComeFromView() const
{
    // Shown in a scene, the bar gets its keys from the scene's view, which runs what the bar leaves
    // after it: handed back, a key would come round again without end.
    const QGraphicsProxyWidget* proxy = graphicsProxyWidget();
    return proxy && proxy->scene() && proxy->scene()->focusItem() == proxy;
}

void ActionsBar::keyPressEvent(QKeyEvent* event)
{
    if (view && !keysComeFromView()) {
        QCoreApplication::sendEvent(view, event);
        event->ignore();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ActionsBar::keyReleaseEvent(QKeyEvent* event)
{
    if (view && !keysComeFromView()) {
        QCoreApplication::sendEvent(view, event);
        event->ignore();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void ActionsBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    event->accept();
}

QRect ActionsBar::clampIntoLimit(QRect p, const QRect& l)
{
    if (!l.isValid()) {
        return p;
    }
    const QRect both = p.intersected(l);
    if (both.isValid()) {
        return both;
    }
    const int x = qMax(l.left(), qMin(l.right() - p.width(), p.left()));
    const int w = qMin(p.width(), l.width());
    if (p.top() >= l.bottom()) {
        return QRect(x, l.bottom() - 1, w, 1);
    }
    if (p.bottom() <= l.top()) {
        return QRect(x, l.top(), w, 1);
    }
    const int y = qMax(l.top(), qMin(l.bottom() - 1, p.top()));
    const int h = qMin(p.height(), l.height());
    return QRect(p.left() < l.left() ? l.left() : l.right() - 1, y, 1, h);
}

void ActionsBar::updatePrimaryRefRectGlobal(QRect rect)
{
    if (rect == primaryRect) {
        return;
    }
    primaryRect = rect;
    readjustPos();
}

void ActionsBar::updateLimitRefRectGlobal(QRect rect)
{
    if (rect == limitRect) {
        return;
    }
    const bool otherWidth = rect.width() != limitRect.width() || rect.isValid() != limitRect.isValid();
    limitRect = rect;
    // A screen of another width may wrap the layers otherwise: they are sized again, and placed.
    if (otherWidth && isVisible()) {
        readjustSize(false);
        return;
    }
    // The owner sets the primary rectangle right after the limit, which places the bar; only a
    // limit that now lies wholly inside the bar is acted on at once.
    const QRect current = geometryGlobal();
    if (current.contains(rect, true)) {
        readjustPos();
    }
}

void ActionsBar::updateSecondaryRefRectGlobal(QRect rect)
{
    if (rect == secondaryRect) {
        return;
    }
    secondaryRect = rect;
    if (geometryGlobal().intersects(rect)) {
        readjustPos();
    }
}

void ActionsBar::setPosMode(PosMode mode)
{
    if (mode == posMode) {
        return;
    }
    posMode = mode;
    if (mode == PosModeAuto) {
        readjustPos();
    }
}

void ActionsBar::setArrangeType(int type)
{
    if (type != mArrangeType) {
        mArrangeType = type;
        mainLayout->setDirection(type == 1 ? QBoxLayout::BottomToTop : QBoxLayout::TopToBottom);
    }
    setProperty("ActionsBarArrangeType", type);
}

void ActionsBar::readjustPos()
{
    if (posMode == PosModeManual) {
        return;
    }
    const QRect& l = limitRect;
    const QRect p = clampIntoLimit(primaryRect, l);
    QRect u;
    for (ActionsBarLayer* layer : qAsConst(layers)) {
        u = u.united(layer->geometry());
    }
    if (!u.isValid()) {
        u = QRect(0, 0, width(), height());
    }
    const int w = width();
    const int h = height();
    const int s = layers.isEmpty() ? 0 : layers.first()->shadowSize();

    int x = p.right() + s - u.right();
    if (l.isValid() && x < l.left() - u.left()) {
        x = l.left() - u.left();
    }
    int y;
    if (p.bottom() + h > l.bottom()) {
        y = p.top() - h;
        setArrangeType(1);
    } else {
        y = p.bottom();
        setArrangeType(0);
    }
    QRect r(x, y, w, h);
    if (r.intersects(secondaryRect)) {
        r.moveTop(secondaryRect.bottom());
        if (r.intersects(p)) {
            r.moveBottom(secondaryRect.top());
        }
    }
    if (r.top() < l.top()) {
        r.moveBottom(p.bottom());
    }
    setPosGlobal(r.topLeft());
    emit sigGeometryChanged();
}

void ActionsBar::readjustSize(bool force)
{
    if (!force && !isVisible()) {
        return;
    }
    const PosMode rememberedMode = posMode;
    const QRect g = geometryGlobal();
    int firstWidth = 0;
    int maxWidth = 0;
    for (int i = 0; i < layers.size(); ++i) {
        ActionsBarLayer* layer = layers.at(i);
        // No wider than the screen: a layer that would be wraps into more rows.
        layer->setWrapWidth(limitRect.isValid() ? limitRect.width() : 0);
        const QSize wanted = layer->sizeHint().expandedTo(QSize(0, layer->minHeight()));
        if (!(layer->size() == wanted && layer->minimumSize() == wanted && layer->maximumSize() == wanted)) {
            layer->resize(wanted);
            layer->setFixedSize(wanted);
        }
        if (i == 0) {
            firstWidth = wanted.width();
        }
        maxWidth = qMax(maxWidth, wanted.width());
    }

    bool leftAligned = false;
    if (firstWidth < maxWidth && !layers.isEmpty() && limitRect.isValid()) {
        const QRect p = clampIntoLimit(primaryRect, limitRect);
        const int s = layers.first()->shadowSize();
        leftAligned = p.x() + p.width() + s - maxWidth < limitRect.left();
    }
    for (int i = 0; i < layers.size(); ++i) {
        ActionsBarLayer* layer = layers.at(i);
        Qt::Alignment wanted;
        if (barMode == ActionsBarModeIndenpWindow) {
            wanted = Qt::AlignRight;
        } else if (leftAligned) {
            wanted = Qt::AlignLeft;
        } else if (i == 0) {
            wanted = firstWidth < maxWidth ? Qt::AlignRight : Qt::AlignLeft;
        } else {
            wanted = layer->width() > firstWidth ? Qt::AlignRight : Qt::AlignLeft;
        }
        const int at = mainLayout->indexOf(layer);
        QLayoutItem* item = at >= 0 ? mainLayout->itemAt(at) : nullptr;
        if (item && item->alignment() != wanted) {
            mainLayout->setAlignment(layer, wanted);
        }
    }

    QSize wanted = sizeHint();
    wanted.setWidth(maxWidth);
    if (barMode == ActionsBarModeIndenpWindow) {
        int w = width();
        if (maxWidth * 1.1 > w) {
            w = 2 * maxWidth;
        }
        wanted.setWidth(w);
        const int extra = w - maxWidth;
        if (extra != extraLeftMargin) {
            extraLeftMargin = extra;
            setContentsMargins(extra, 0, 0, 0);
        }
    }
    if (wanted != size()) {
        // The least height its layout last gave the bar may be that of more rows than it has now.
        setMinimumSize(wanted.width(), qMin(minimumHeight(), wanted.height()));
        resize(wanted);
    }
    if (rememberedMode == PosModeManual && g.isValid()) {
        const QRect n = geometryGlobal();
        if (n.isValid() && n.size() != g.size()) {
            setPosGlobal(QPoint(g.right() - n.width() + 1, g.top()));
        }
    }
    readjustPos();
}

QPoint ActionsBar::keptInsideLimit(QPoint p)
{
    const QRect& l = limitRect;
    if (!l.isValid()) {
        return p;
    }
    // An independent window keeps room on its left for layers that grow: what of that room
    // would stand off the screen is given up, and the layers stay where they were placed.
    if (barMode == ActionsBarModeIndenpWindow && extraLeftMargin > 0 && p.x() < l.left()) {
        const int cut = qMin(extraLeftMargin, l.left() - p.x());
        extraLeftMargin -= cut;
        setContentsMargins(extraLeftMargin, 0, 0, 0);
        setMinimumWidth(width() - cut);
        resize(width() - cut, height());
        p.rx() += cut;
    }
    QRect r(p, size());
    if (r.right() > l.right()) {
        r.moveRight(l.right());
    }
    if (r.left() < l.left()) {
        r.moveLeft(l.left());
    }
    if (r.bottom() > l.bottom()) {
        r.moveBottom(l.bottom());
    }
    if (r.top() < l.top()) {
        r.moveTop(l.top());
    }
    return r.topLeft();
}

void ActionsBar::setPosGlobal(QPoint p)
{
    dragToGlobal(keptInsideLimit(p));
}

void ActionsBar::dragToGlobal(QPoint p)
{
    if (barMode == ActionsBarModeGraphicsProxyWidget && view) {
        p = view->mapToScene(view->mapFromGlobal(p)).toPoint();
    } else if (barMode == ActionsBarModeSubWidget && !isWindow() && parentWidget()) {
        p = parentWidget()->mapFromGlobal(p);
    }
    if (p != pos()) {
        hideTooltip();
        move(p);
    }
}

QPoint ActionsBar::getPosGlobal() const
{
    if (barMode == ActionsBarModeGraphicsProxyWidget && view) {
        return view->mapToGlobal(view->mapFromScene(QPointF(pos())));
    }
    if (barMode == ActionsBarModeSubWidget && !isWindow() && parentWidget()) {
        return parentWidget()->mapToGlobal(pos());
    }
    return pos();
}
