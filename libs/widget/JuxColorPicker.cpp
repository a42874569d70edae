#include "widget/JuxColorPicker.h"

#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowUtils.h"
#include "utils/GeometryUtils.h"
#include "utils/JuxLocalStorage.h"
#include "widget/ColorHexEdit.h"
#include "widget/ColorPanel.h"
#include "widget/ColorSlider.h"
#include "widget/QColorPickingEventFilter.h"
#include "style/ProgramStyleSheet.h"

#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

namespace {
const char* kColorTypeKey = "JuxColorPicker.ColorType";
QPoint gLastCursorPos(0, 0);

QSpinBox* makeValueBox(const char* name, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}
} // namespace

JuxColorPicker::JuxColorPicker(const QColor& color, QWidget* parent) : QDialog(parent)
{
    buildForm();
    mPickTimer = new QTimer(this);
    connect(mPickTimer, &QTimer::timeout, this, &JuxColorPicker::pickingTick);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    mPickButton->setAutoDefault(false);
    mPickButton->setDefault(false);
    mCancelButton->setAutoDefault(false);
    mCancelButton->setDefault(false);
    mConfirmButton->setAutoDefault(true);
    mConfirmButton->setDefault(true);
    setFocusPolicy(Qt::StrongFocus);

    const QColor c = color.isValid() ? color : QColor(Qt::white);
    const int a = int(std::floor(c.alphaF() * 100 + 0.5));
    mOpacitySlider->opacity = qint16(a);
    mOpacitySlider->value = a / 100.0;
    mOpacitySlider->refreshHandleColor();
    mOpacityBox->setValue(a);

    updateQSS();
    mPickButton->setText(QString(QChar(0xE67F)));
    mPickButton->setAccessibleName(tr("Pick a color from the screen"));
    setColor(c);
    initColorTypeCheckbox();

    connect(mPanel, &ColorPanel::sigSVChanged, this, &JuxColorPicker::onHsvSaturationValueChange);
    connect(mHueSlider, &ColorHueSlider::sigHueChanged, this, &JuxColorPicker::onHueValueChange);
    connect(mOpacitySlider, &ColorOpacitySlider::sigOpacityChanged, this, &JuxColorPicker::setOpacityValue);
    connect(mOpacityBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (v != mOpacitySlider->opacity) {
            mOpacitySlider->opacity = qint16(v);
            mOpacitySlider->value = v / 100.0;
            mOpacitySlider->refreshHandleColor();
            emit mOpacitySlider->sigOpacityChanged(v);
        }
    });
    connect(mHexEdit, &ColorHexEdit::sigColorChanged, this, &JuxColorPicker::setColor);
    for (QSpinBox* box : {mVal1, mVal2, mVal3}) {
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &JuxColorPicker::onColorEdtValueChanged);
    }
    connect(mCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(mConfirmButton, &QPushButton::clicked, this, &JuxColorPicker::onAcceptRequested);
    connect(mPickButton, &QPushButton::clicked, this, [this](bool checked) {
        if (checked) {
            startPicking();
        } else {
            finishPicking();
        }
    });

    auto addShortcut = [this](const QKeySequence& keys, void (JuxColorPicker::*slot)()) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    addShortcut(QKeySequence(Qt::Key_Space), &JuxColorPicker::togglePickScreenColor);
    addShortcut(QKeySequence(Qt::Key_Return), &JuxColorPicker::onAcceptRequested);
    addShortcut(QKeySequence(Qt::Key_Enter), &JuxColorPicker::onAcceptRequested);
    setFocus(Qt::OtherFocusReason);
}

JuxColorPicker::~JuxColorPicker()
{
    if (mPicking) {
        releasePicking();
    }
}

void JuxColorPicker::buildForm()
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("JuxColorPicker"));
    }
    resize(273, 259);
    setWindowTitle(tr("Color Picker"));
    auto* vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setContentsMargins(0, 0, 0, 0);
    mPanel = new ColorPanel(this);
    mPanel->setObjectName(QStringLiteral("colorPanel"));
    vertical->addWidget(mPanel);

    auto* main = new QVBoxLayout;
    main->setObjectName(QStringLiteral("mainLayout"));
    main->setContentsMargins(9, 9, 9, 9);
    vertical->addLayout(main);

    auto* row1 = new QHBoxLayout;
    row1->setObjectName(QStringLiteral("horizontalLayout"));
    mPickButton = new QPushButton(this);
    mPickButton->setObjectName(QStringLiteral("btnPickScreen"));
    mPickButton->setCheckable(true);
    mPickButton->setProperty("IconFontButton", "1");
    row1->addWidget(mPickButton);
    auto* sliders = new QVBoxLayout;
    sliders->setObjectName(QStringLiteral("verticalLayout_2"));
    mHueSlider = new ColorHueSlider(this);
    mHueSlider->setObjectName(QStringLiteral("slidHue"));
    mHueSlider->setMinimumSize(0, 10);
    mOpacitySlider = new ColorOpacitySlider(this);
    mOpacitySlider->setObjectName(QStringLiteral("slidOpacity"));
    sliders->addWidget(mHueSlider);
    sliders->addWidget(mOpacitySlider);
    row1->addLayout(sliders);
    main->addLayout(row1);

    auto* row2 = new QHBoxLayout;
    row2->setObjectName(QStringLiteral("horizontalLayout_2"));
    row2->setSpacing(0);
    mTypeBox = new QComboBox(this);
    mTypeBox->setObjectName(QStringLiteral("cmbColorType"));
    row2->addWidget(mTypeBox);
    row2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mHexEdit = new ColorHexEdit(this);
    mHexEdit->setObjectName(QStringLiteral("edtHex"));
    mHexEdit->setMaxLength(7);
    row2->addWidget(mHexEdit);
    mVal1 = makeValueBox("edtColorVal1", this);
    mVal2 = makeValueBox("edtColorVal2", this);
    mVal3 = makeValueBox("edtColorVal3", this);
    mOpacityBox = makeValueBox("edtColorOpacity", this);
    mOpacityBox->setMaximum(100);
    mOpacityBox->setSuffix(QStringLiteral("%"));
    for (QSpinBox* box : {mVal1, mVal2, mVal3, mOpacityBox}) {
        row2->addWidget(box);
    }
    main->addLayout(row2);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setProperty("class", "SplitLine");
    main->addWidget(line);

    auto* row3 = new QHBoxLayout;
    row3->setObjectName(QStringLiteral("horizontalLayout_3"));
    row3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mConfirmButton = new QPushButton(tr("Confirm"), this);
    mConfirmButton->setObjectName(QStringLiteral("btnConfirm"));
    mConfirmButton->setProperty("MainButton", "1");
    mCancelButton = new QPushButton(tr("Cancel"), this);
    mCancelButton->setObjectName(QStringLiteral("btnCancel"));
    row3->addWidget(mConfirmButton);
    row3->addWidget(mCancelButton);
    main->addLayout(row3);
}

QColor JuxColorPicker::getColor() const
{
    return QColor::fromHsvF(mHueSlider->hue(), mPanel->saturation, mPanel->value,
                            mOpacitySlider->opacity / 100.0);
}

void JuxColorPicker::setOptions(QColorDialog::ColorDialogOptions options)
{
    const bool alpha = options.testFlag(QColorDialog::ShowAlphaChannel);
    mOpacitySlider->setVisible(alpha);
    mOpacityBox->setVisible(alpha);
}

void JuxColorPicker::setSlotBlock(bool block)
{
    for (QObject* o :
         std::initializer_list<QObject*>{mPanel, mHueSlider, mOpacitySlider, mHexEdit, mVal1, mVal2, mVal3}) {
        o->blockSignals(block);
    }
}

void JuxColorPicker::setColor(const QColor& color)
{
    if (!color.isValid()) {
        return;
    }
    const QColor hsv = color.toHsv();
    setSlotBlock(true);
    mPanel->setHue(hsv.hsvHueF());
    mPanel->saturation = hsv.hsvSaturationF();
    mPanel->value = hsv.valueF();
    mPanel->updateMarker();
    mPanel->update();
    mHueSlider->setHue(hsv.hsvHueF());
    mOpacitySlider->baseColor = color;
    mOpacitySlider->refreshHandleColor();
    mOpacitySlider->update();
    refreshEdtColorValue();
    setSlotBlock(false);
}

void JuxColorPicker::refreshEdtColorValue()
{
    const QColor c = getColor();
    const int type = mTypeBox->currentData().toInt();
    auto put = [](QSpinBox* box, int v) {
        const bool old = box->blockSignals(true);
        box->setValue(v);
        box->blockSignals(old);
    };
    if (type == ColorTypeHex) {
        if (mHexEdit->text() != c.name()) {
            const bool old = mHexEdit->blockSignals(true);
            mHexEdit->setText(c.name());
            mHexEdit->blockSignals(old);
        }
    } else if (type == ColorTypeRgb) {
        put(mVal1, c.red());
        put(mVal2, c.green());
        put(mVal3, c.blue());
    } else if (type == ColorTypeHsv) {
        // Saturation and value travel as percent both ways, matching the boxes' 0-100 range.
        put(mVal1, int(mHueSlider->hue() * 360 + 1e-6));
        put(mVal2, qRound(mPanel->saturation * 100));
        put(mVal3, qRound(mPanel->value * 100));
    }
    if (c != mLastAnnounced) {
        mLastAnnounced = c;
        emit currentColorChanged(c);
    }
}

void JuxColorPicker::onColorEdtValueChanged()
{
    const int type = mTypeBox->currentData().toInt();
    if (type == ColorTypeRgb) {
        setColor(QColor(mVal1->value(), mVal2->value(), mVal3->value()));
    } else if (type == ColorTypeHsv) {
        const double hue = std::min(mVal1->value(), 359) / 360.0;
        const double s = mVal2->value() / 100.0;
        const double v = mVal3->value() / 100.0;
        setSlotBlock(true);
        // Set the numbers directly: a round trip through QColor would lose the hue of greys
        // and the precision of the percent values.
        mPanel->setHue(hue);
        mHueSlider->setHue(hue);
        mPanel->saturation = s;
        mPanel->value = v;
        mPanel->updateMarker();
        mPanel->update();
        mOpacitySlider->baseColor = QColor::fromHsvF(hue, s, v);
        mOpacitySlider->refreshHandleColor();
        refreshEdtColorValue();
        setSlotBlock(false);
    }
}

void JuxColorPicker::initColorTypeCheckbox()
{
    mTypeBox->addItem(tr("Hex"), ColorTypeHex);
    mTypeBox->addItem(tr("RGB"), ColorTypeRgb);
    mTypeBox->addItem(tr("HSV"), ColorTypeHsv);
    const int stored = LocalStorage.get(QLatin1String(kColorTypeKey), 0).toInt();
    const int index = mTypeBox->findData(stored);
    if (index >= 0) {
        mTypeBox->setCurrentIndex(index);
    }
    onColorTypeChange();
    connect(mTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &JuxColorPicker::onColorTypeChange);
}

void JuxColorPicker::onColorTypeChange()
{
    const int type = mTypeBox->currentData().toInt();
    LocalStorage.set(QLatin1String(kColorTypeKey), type);
    mHexEdit->setVisible(type == ColorTypeHex);
    for (QSpinBox* box : {mVal1, mVal2, mVal3}) {
        box->setVisible(type == ColorTypeRgb || type == ColorTypeHsv);
    }
    setSlotBlock(true);
    if (type == ColorTypeRgb) {
        for (QSpinBox* box : {mVal1, mVal2, mVal3}) {
            box->setRange(0, 255);
        }
    } else if (type == ColorTypeHsv) {
        mVal1->setRange(0, 360);
        mVal2->setRange(0, 100);
        mVal3->setRange(0, 100);
    }
    setSlotBlock(false);
    refreshEdtColorValue();
}

void JuxColorPicker::onHsvSaturationValueChange()
{
    setSlotBlock(true);
    mOpacitySlider->baseColor = getColor();
    mOpacitySlider->refreshHandleColor();
    mOpacitySlider->update();
    refreshEdtColorValue();
    setSlotBlock(false);
}

void JuxColorPicker::onHueValueChange(double hue)
{
    setSlotBlock(true);
    mPanel->setHue(hue);
    mHueSlider->setHue(hue);
    mOpacitySlider->baseColor = getColor();
    mOpacitySlider->refreshHandleColor();
    mOpacitySlider->update();
    refreshEdtColorValue();
    setSlotBlock(false);
}

void JuxColorPicker::setOpacityValue(int opacity)
{
    mOpacityBox->setValue(opacity);
    const QColor c = getColor();
    if (c != mLastAnnounced) {
        mLastAnnounced = c;
        emit currentColorChanged(c);
    }
}

void JuxColorPicker::updateQSS()
{
    const double r = getPixelRatio(QCursor::pos());
    QScreen* screen = JuxScreenAt(QCursor::pos());
    mPanel->scale = r;
    mPanel->margin = int(8 * r);
    mHueSlider->setScale(r);
    mOpacitySlider->setScale(r);
    mHexEdit->setMaximumWidth(int(90 * r));
    if (auto* main = findChild<QVBoxLayout*>(QStringLiteral("mainLayout"))) {
        const int m = int(10 * r);
        main->setContentsMargins(m, m, m, m);
    }
    AppleStyleParams params;
    params.qssFiles = QStringList{programStyleSheet(QStringLiteral("ThirdParty/JuxUtils/res/qss/JuxColorPicker.qss"),
                                                    QStringLiteral(":/JuxWidget/JuxColorPickerQss"))};
    params.pixelRatio = r;
    params.withCommonWindowQss = true;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    setFixedSize(int(260 * r), int(370 * r));
    if (screen) {
        QRect g(QPoint(), size());
        g.moveCenter(screen->geometry().center());
        move(g.topLeft());
    }
}

QColor JuxColorPicker::colorAt(const QPoint& globalPos) const
{
    const QColor c = GetScreenPixelColor(globalPos);
    return c.isValid() ? QColor(c.red(), c.green(), c.blue()) : QColor();
}

void JuxColorPicker::startPicking()
{
    if (mPicking) {
        return;
    }
    if (!mPickFilter) {
        mPickFilter = new QColorPickingEventFilter(this);
    }
    installEventFilter(mPickFilter);
    mPicking = true;
    mColorBeforePicking = getColor();
    grabMouse(Qt::CrossCursor);
    // The pointer grab routes the finishing click to this dialog; no helper window under the
    // cursor is needed, and one would cover the very pixel being read.
    mPickTimer->start(30);
    grabKeyboard();
    setMouseTracking(true);
    setColor(colorAt(QCursor::pos()));
}

void JuxColorPicker::pickingTick()
{
    const QPoint pos = QCursor::pos();
    if (pos == gLastCursorPos) {
        return;
    }
    gLastCursorPos = pos;
    if (frameGeometry().contains(pos)) {
        return;
    }
    setColor(colorAt(pos));
}

void JuxColorPicker::releasePicking()
{
    if (mPickFilter) {
        removeEventFilter(mPickFilter);
    }
    releaseMouse();
    mPickTimer->stop();
    releaseKeyboard();
    setMouseTracking(false);
    mPicking = false;
}

void JuxColorPicker::finishPicking()
{
    if (!mPicking) {
        onPickScreenColorFinish();
        return;
    }
    setColor(colorAt(QCursor::pos()));
    releasePicking();
    onPickScreenColorFinish();
}

void JuxColorPicker::cancelPicking()
{
    if (!mPicking) {
        return;
    }
    releasePicking();
    onPickScreenColorFinish();
    setColor(mColorBeforePicking);
}

void JuxColorPicker::onPickScreenColorFinish()
{
    const bool old = mPickButton->blockSignals(true);
    mPickButton->setChecked(false);
    mPickButton->blockSignals(old);
}

void JuxColorPicker::togglePickScreenColor()
{
    if (mPicking) {
        finishPicking();
    } else {
        mPickButton->click();
    }
}

void JuxColorPicker::onAcceptRequested()
{
    if (mPicking) {
        finishPicking();
    }
    accept();
}
