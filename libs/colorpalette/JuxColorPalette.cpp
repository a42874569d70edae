#include "colorpalette/JuxColorPalette.h"

#include "colorpalette/JuxColorBlock.h"
#include "colorpalette/JuxColorBlockListWidget.h"
#include "colorpalette/JuxColorBlockMain.h"
#include "colorpalette/JuxColorDeleteButton.h"
#include "colorpalette/JuxColorGapLine.h"
#include "colorpalette/JuxColorListPanel.h"
#include "utils/ColorHelpers.h"
#include "widget/DialogUtils.h"
#include "widget/WheelEventLimit.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWheelEvent>

namespace {
const QColor* gMainThemeColor = nullptr;
constexpr int kMaxPaletteParts = 51;
} // namespace

QList<QColor> JuxColorPalette::parsePaletteString(const QString& s)
{
    QList<QColor> colors;
    int taken = 0;
    for (const QString& part : s.split(QLatin1Char(','))) {
        if (part.isEmpty()) {
            continue;
        }
        if (++taken > kMaxPaletteParts) {
            break;
        }
        const QColor c(part);
        if (c.isValid()) {
            colors << c;
        }
    }
    return colors;
}

QString JuxColorPalette::toPaletteString(const QList<QColor>& colors)
{
    QString s;
    for (const QColor& c : colors) {
        s += c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb) + QLatin1Char(',');
    }
    return s;
}

JuxColorPalette::JuxColorPalette(const Params& params, QWidget* parent) : QWidget(parent), mParams(params)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    const int gap = int(0.07 * params.blockSize);
    mLayout = new QHBoxLayout(this);
    mLayout->setContentsMargins(gap, 0, gap, 0);
    mLayout->setSpacing(gap);
    if (params.mode == PaletteModePick) {
        mMain = new JuxColorBlockMain(params.shape, QColor(0, 255, 0), params.blockSize, this);
        mLayout->addWidget(mMain);
        if (params.display == 0) {
            mLayout->addWidget(new JuxColorGapLine(params.blockSize, this));
        }
    }
    if (params.display == 1) {
        mPanel =
            new JuxColorListPanel(params.shape, params.blockSize, params.paletteString, params.paletteLayout);
        mPanel->setAttachParentWidget(this);
        connect(this, &QObject::destroyed, mPanel.data(), &QObject::deleteLater);
        mList = mPanel->blockList();
    } else {
        mList = new JuxColorBlockListWidget(params.shape, params.blockSize, params.paletteString,
                                            params.paletteLayout, this);
        mLayout->addWidget(mList);
        if (params.mode == PaletteModeEdit) {
            auto* add = new QPushButton(QString(QChar(0xEAF3)), this);
            add->setProperty("SmallIconFont", "1");
            add->setAccessibleName(tr("Add color"));
            add->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
            connect(add, &QPushButton::clicked, this, &JuxColorPalette::onAddColorButtonClicked);
            mLayout->addWidget(add);
            mLayout->addWidget(new JuxColorDeleteButton(this));
        }
    }
    // The blocks reach their palette through the list, also when it sits in the folded panel.
    mList->setPalette(this);
    mReportTimer.setSingleShot(true);
    mReportTimer.setInterval(kChangeReportDelayMs);
    connect(&mReportTimer, &QTimer::timeout, this, &JuxColorPalette::deliverPendingChange);
}

JuxColorPalette::~JuxColorPalette()
{
    mReportTimer.stop();
    if (mParams.mode == PaletteModePick) {
        deliverPendingChange();
    }
}

JuxColorListPanel* JuxColorPalette::listPanel() const
{
    return mPanel;
}

QColor JuxColorPalette::getMainColor() const
{
    return mMain ? mMain->color() : QColor(0, 0, 0);
}

void JuxColorPalette::setMainColor(QColor color, bool notify)
{
    if (!mMain) {
        return;
    }
    mMain->setColor(color.isValid() ? color : QColor(255, 255, 255));
    if (notify) {
        emit sigMainColorChanged(color);
    }
}

void JuxColorPalette::setWaitingColor(int index, QColor color)
{
    JuxColorBlock* block = mList->block(index);
    if (!block || block->color() == color) {
        return;
    }
    block->setColor(color);
    reportPaletteChange();
}

void JuxColorPalette::addColor(QColor color)
{
    mList->appendColor(color);
    reportPaletteChange();
}

void JuxColorPalette::deleteColor(int index)
{
    const int n = mList->count();
    if (n == 0) {
        return;
    }
    if (index < 0 || index >= n) {
        index = n - 1;
    }
    mList->removeColor(index);
    reportPaletteChange();
}

void JuxColorPalette::exchangeColor(int a, int b)
{
    JuxColorBlock* first = mList->block(a);
    JuxColorBlock* second = mList->block(b);
    if (!first || !second) {
        return;
    }
    const QColor c = first->color();
    first->setColor(second->color());
    second->setColor(c);
    reportPaletteChange();
}

void JuxColorPalette::setPaletteString(QString s)
{
    mList->setColors(parsePaletteString(s));
}

QString JuxColorPalette::paletteString() const
{
    return mList->paletteString();
}

void JuxColorPalette::setPaletteLayout(int layout)
{
    mList->setLayoutValue(layout);
}

void JuxColorPalette::setPaletteChangedCallback(std::function<void(QString)> cb)
{
    mCallback = std::move(cb);
}

void JuxColorPalette::reportPaletteChange()
{
    if (mParams.mode == PaletteModeEdit && mCallback) {
        mCallback(paletteString());
        return;
    }
    mChanged = true;
    // Report pick-mode changes soon after they settle, so a quit or crash does not lose them.
    if (mParams.mode == PaletteModePick) {
        mReportTimer.start();
    }
}

void JuxColorPalette::deliverPendingChange()
{
    if (mChanged && mCallback) {
        mChanged = false;
        mCallback(paletteString());
    }
}

void JuxColorPalette::applyWheelEvent(QWheelEvent* event)
{
    if (JuxWidget::WheelEventLimit(event, 50, false)) {
        return;
    }
    QColor c = getMainColor();
    const int dy = event->angleDelta().y();
    if (dy > 0) {
        if (c.alpha() == 255) {
            return;
        }
        c.setAlpha(std::min(255, c.alpha() + 20));
    } else if (dy < 0) {
        if (c.alpha() <= 50) {
            return;
        }
        c.setAlpha(c.alpha() - 20);
    }
    setMainColor(c, true);
}

void JuxColorPalette::onAddColorButtonClicked()
{
    bool canceled = false;
    QPointer<JuxColorPalette> self(this);
    const QColor chosen = getColorByDialog(QColor(QStringLiteral("#3388ff")), this, tr("Choose Color"), {},
                                           QColorDialog::ShowAlphaChannel, &canceled);
    if (!self || canceled) {
        return;
    }
    mList->appendColor(chosen);
    reportPaletteChange();
}

void JuxColorPalette::setMainThemeColor(const QColor* color)
{
    gMainThemeColor = color;
}

const QColor& JuxColorPalette::mainThemeColor()
{
    if (!gMainThemeColor) {
        qWarning() << "[JuxColorPalette::mainThemeColor] mMainColor is nullptr";
        static const QColor black(0, 0, 0);
        gMainThemeColor = &black;
    }
    return *gMainThemeColor;
}

QBrush& JuxColorPalette::getTranstiledBrush(int cellSize)
{
    static QBrush brush;
    static int builtFor = -1;
    if (cellSize != builtFor) {
        builtFor = cellSize;
        brush = genTransparentGridBrush(std::max(1, cellSize), Qt::white, Qt::lightGray);
    }
    return brush;
}
