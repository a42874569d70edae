#include "movie/widgets/FloatPlaneCameraCtrl.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/CameraCtrlWidget.h"
#include "movie/widgets/CameraSlotSettings.h"
#include "movie/widgets/RecordPanelLayout.h"
#include "movie/widgets/RecordSettingWriter.h"
#include "platform/kits/VelmoIcon.h"
#include "widget/ColorSelectButton.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxSlider.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kMaxCameras = 2;
const QColor kTransformIconColour(70, 76, 84);
const char* const kTransformIconProperty = "CameraTransformIcon";

const char* const kTransformButtonQss =
    "QPushButton {  border: 1px solid rgba(120, 130, 140, 0.65);  border-radius: 4px;  background: rgba(255, "
    "255, "
    "255, 0.45);  padding: 0px;}QPushButton:hover {  border-color: rgba(51, 136, 255, 0.85);  background: "
    "rgba(51, "
    "136, 255, 0.10);}QPushButton:pressed, QPushButton:checked {  border-color: rgba(51, 136, 255, 0.95);  "
    "background: rgba(51, 136, 255, 0.20);}QPushButton:disabled {  border-color: rgba(120, 130, 140, 0.25);  "
    "background: rgba(255, 255, 255, 0.18);}";

// The stored index when it names a row of the current list, else -1.
int rowOf(int index, int rows)
{
    return index >= 0 && index < rows ? index : -1;
}

} // namespace

FloatPlaneCameraCtrl::FloatPlaneCameraCtrl(const QList<CameraDeviceInfo>& devices, CameraCtrlWidget* label)
    : FloatPanel(label), mLabel(label)
{
    buildControls();
    syncControls();
    setControlsEnabled(gJuxMovieConfig.record.camera.enabled);
    fillDevices(devices);
    updateQSS();
}

void FloatPlaneCameraCtrl::buildControls()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    mLayout = new QVBoxLayout(central);

    mEnableBox = new QCheckBox(tr("Enable Camera Overlay"), central);
    mEnableBox->setChecked(gJuxMovieConfig.record.camera.enabled);
    connect(mEnableBox, &QCheckBox::toggled, this, &FloatPlaneCameraCtrl::onEnableToggled);
    mLayout->addWidget(mEnableBox);

    mDeviceTitle = new QLabel(tr("Camera Device (max 2)"), central);
    mLayout->addWidget(mDeviceTitle);
    mDeviceList = new JuxComboBox(central);
    mDeviceList->setProperty("TessalActBar", QStringLiteral("1"));
    mDeviceList->setEditable(true);
    mDeviceList->setCompleter(nullptr);
    mDeviceList->lineEdit()->setReadOnly(true);
    mDeviceList->lineEdit()->setFocusPolicy(Qt::NoFocus);
    mModel = new QStandardItemModel(mDeviceList);
    mDeviceList->setModel(mModel);
    mLayout->addWidget(mDeviceList);

    auto* selectorRow = new QHBoxLayout;
    selectorRow->setSpacing(6);
    mSelector = new JuxComboBox(central);
    mSelector->setProperty("TessalActBar", QStringLiteral("1"));
    mSelector->setFixedWidth(120);
    mRotate = createTransformButton(QChar(0xE66B), tr("Rotate camera clockwise 90 degrees"));
    mMirror = createTransformButton(QChar(0xE6C2), tr("Mirror camera"));
    mMirror->setCheckable(true);
    selectorRow->addWidget(mSelector);
    selectorRow->addWidget(mRotate);
    selectorRow->addWidget(mMirror);
    selectorRow->addStretch();
    mLayout->addLayout(selectorRow);
    connect(mSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { syncControls(); });
    connect(mRotate, &QPushButton::clicked, this, &FloatPlaneCameraCtrl::onRotate);
    connect(mMirror, &QPushButton::toggled, this, &FloatPlaneCameraCtrl::onMirrorToggled);

    mLayout->addWidget(new QLabel(tr("Shape"), central));
    auto* shapeRow = new QHBoxLayout;
    shapeRow->setSpacing(8);
    mShapeGroup = new QButtonGroup(this);
    const QString shapes[] = {tr("Rectangle"), tr("Circle")};
    for (int id = 0; id < 2; ++id) {
        auto* radio = new QRadioButton(shapes[id], central);
        mShapeGroup->addButton(radio, id);
        shapeRow->addWidget(radio);
    }
    shapeRow->addStretch();
    mLayout->addLayout(shapeRow);
    connect(mShapeGroup, &QButtonGroup::idToggled, this, &FloatPlaneCameraCtrl::onShapeToggled);

    mLayout->addWidget(new QLabel(tr("Size"), central));
    mSizeSlider = new JuxSlider(central);
    mSizeSlider->setRange(120, 480);
    mSizeSlider->setTicksVisible(false);
    mLayout->addWidget(mSizeSlider);
    connect(mSizeSlider, &JuxSlider::valueChanged, this, &FloatPlaneCameraCtrl::onSizeChanged);

    auto* borderRow = new QHBoxLayout;
    borderRow->setSpacing(4);
    borderRow->addWidget(new QLabel(tr("Border"), central));
    mColorButton = new ColorSelectButton(central);
    borderRow->addWidget(mColorButton);
    borderRow->addStretch();
    mLayout->addLayout(borderRow);
    mBorderSlider = new JuxSlider(central);
    mBorderSlider->setRange(0, 10);
    mBorderSlider->setTicksVisible(false);
    mLayout->addWidget(mBorderSlider);
    connect(mColorButton, &ColorSelectButton::sigColorChanged, this, &FloatPlaneCameraCtrl::onColorChanged);
    connect(mBorderSlider, &JuxSlider::valueChanged, this, &FloatPlaneCameraCtrl::onBorderChanged);

    mDeviceList->view()->installEventFilter(this);
    mDeviceList->view()->viewport()->installEventFilter(this);
    mDeviceList->lineEdit()->installEventFilter(this);
    mSelector->view()->installEventFilter(this);
}

QPushButton* FloatPlaneCameraCtrl::createTransformButton(QChar glyph, const QString& toolTip)
{
    auto* button = new QPushButton(centralWidget());
    button->setProperty(kTransformIconProperty, QString(glyph));
    button->setIcon(VelmoIcon::Icon(glyph, kTransformIconColour, 16, QMargins()));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(28, 24);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(toolTip);
    button->setStyleSheet(QLatin1String(kTransformButtonQss));
    return button;
}

void FloatPlaneCameraCtrl::fillDevices(const QList<CameraDeviceInfo>& devices)
{
    const bool several = devices.size() > 1;
    mDeviceTitle->setVisible(several);
    mDeviceList->setVisible(several);
    mModel->clear();
    if (devices.isEmpty()) {
        mDeviceList->lineEdit()->clear();
        mDeviceList->setEnabled(false);
        rebuildSelector();
        syncControls();
        return;
    }
    const auto& camera = gJuxMovieConfig.record.camera;
    const int first = rowOf(camera.deviceIndex, devices.size());
    const int second = rowOf(camera.deviceIndex2, devices.size());
    for (int row = 0; row < devices.size(); ++row) {
        auto* item = new QStandardItem(devices.at(row).name);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(row == first || row == second ? Qt::Checked : Qt::Unchecked);
        mModel->appendRow(item);
    }
    mDeviceList->setEnabled(camera.enabled);
    updateDeviceText();
    rebuildSelector();
    syncControls();
}

void FloatPlaneCameraCtrl::toggleDeviceRow(int row)
{
    QStandardItem* item = mModel->item(row);
    if (!item) {
        return;
    }
    QList<int> checked;
    for (int r = 0; r < mModel->rowCount(); ++r) {
        if (mModel->item(r)->checkState() == Qt::Checked) {
            checked.append(r);
        }
    }
    if (item->checkState() != Qt::Checked && checked.size() >= kMaxCameras) {
        return;
    }
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    checked.clear();
    for (int r = 0; r < mModel->rowCount(); ++r) {
        if (mModel->item(r)->checkState() == Qt::Checked) {
            checked.append(r);
        }
    }
    auto& camera = gJuxMovieConfig.record.camera;
    writeRecordSetting(QStringLiteral("JuxMovie.record.camera.deviceIndex"), camera.deviceIndex,
                       checked.value(0, -1));
    writeRecordSetting(QStringLiteral("JuxMovie.record.camera.deviceIndex2"), camera.deviceIndex2,
                       checked.value(1, -1));
    updateDeviceText();
    rebuildSelector();
    syncControls();
    emit mLabel->sigConfigUpdated();
}

void FloatPlaneCameraCtrl::updateDeviceText()
{
    QStringList names;
    for (int r = 0; r < mModel->rowCount(); ++r) {
        if (mModel->item(r)->checkState() == Qt::Checked) {
            names << mModel->item(r)->text();
        }
    }
    mDeviceList->lineEdit()->setText(names.isEmpty() ? tr("(None)") : names.join(QStringLiteral(", ")));
    // The start of the names, not their end, when they do not fit.
    mDeviceList->lineEdit()->setCursorPosition(0);
}

void FloatPlaneCameraCtrl::rebuildSelector()
{
    const int remembered = selectedSlot();
    const QSignalBlocker blocker(mSelector);
    mSelector->clear();
    // One entry per chosen camera, carrying the slot whose settings it uses.
    const auto& camera = gJuxMovieConfig.record.camera;
    const int rows = mModel->rowCount();
    const int first = rowOf(camera.deviceIndex, rows);
    int second = rowOf(camera.deviceIndex2, rows);
    if (second == first) {
        second = -1;
    }
    const int slotRows[kMaxCameras] = {first, second};
    for (int slot = 0; slot < kMaxCameras; ++slot) {
        const int row = slotRows[slot];
        if (row < 0 || mModel->item(row)->checkState() != Qt::Checked) {
            continue;
        }
        const QString name = mModel->item(row)->text();
        mSelector->addItem(name.isEmpty() ? tr("Camera %1").arg(slot + 1) : name, slot);
    }
    mSelector->setVisible(mSelector->count() == kMaxCameras);
    int index = mSelector->findData(remembered);
    mSelector->setCurrentIndex(index >= 0 ? index
                                          : std::max(0, std::min(remembered, mSelector->count() - 1)));
}

int FloatPlaneCameraCtrl::selectedSlot() const
{
    if (!mSelector || mSelector->count() == 0) {
        return 0;
    }
    return mSelector->currentData().toInt();
}

void FloatPlaneCameraCtrl::syncControls()
{
    const CameraSlotSettings slot(selectedSlot());
    {
        const QSignalBlocker blocker(mShapeGroup);
        mShapeGroup->button(slot.shape() == 1 ? 1 : 0)->setChecked(true);
    }
    {
        const QSignalBlocker blocker(mSizeSlider);
        mSizeSlider->setValue(std::min(slot.size(), mSizeLimit));
    }
    {
        const QSignalBlocker blocker(mColorButton);
        mColorButton->setColor(slot.borderColor());
    }
    {
        const QSignalBlocker blocker(mBorderSlider);
        mBorderSlider->setValue(slot.borderWidth());
    }
    const QSignalBlocker blocker(mMirror);
    mMirror->setChecked(slot.mirrored());
}

void FloatPlaneCameraCtrl::setControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{mDeviceList, mSelector, mRotate, mMirror,
                                                            mSizeSlider, mBorderSlider, mColorButton}) {
        control->setEnabled(enabled);
    }
    for (QAbstractButton* shape : mShapeGroup->buttons()) {
        shape->setEnabled(enabled);
    }
}

void FloatPlaneCameraCtrl::setSizeLimit(int limit)
{
    mSizeLimit = limit > 480 ? 480 : (limit < 2 ? 1 : limit);
    const QSignalBlocker blocker(mSizeSlider);
    mSizeSlider->setValue(std::min(CameraSlotSettings(selectedSlot()).size(), mSizeLimit));
}

void FloatPlaneCameraCtrl::onEnableToggled(bool checked)
{
    writeRecordSetting(QStringLiteral("JuxMovie.record.camera.enabled"),
                       gJuxMovieConfig.record.camera.enabled, checked);
    setControlsEnabled(checked);
    emit mLabel->sigConfigUpdated();
}

void FloatPlaneCameraCtrl::onRotate()
{
    CameraSlotSettings slot(selectedSlot());
    slot.setRotation((slot.rotation() + 90) % 360);
    emit mLabel->sigApplyConfigOnly();
}

void FloatPlaneCameraCtrl::onMirrorToggled(bool checked)
{
    CameraSlotSettings(selectedSlot()).setMirrored(checked);
    emit mLabel->sigApplyConfigOnly();
}

void FloatPlaneCameraCtrl::onShapeToggled(int id, bool checked)
{
    if (!checked) {
        return;
    }
    CameraSlotSettings(selectedSlot()).setShape(id);
    emit mLabel->sigApplyConfigOnly();
}

void FloatPlaneCameraCtrl::onSizeChanged(double value)
{
    const int wanted = int(value);
    const int size = std::min(wanted, mSizeLimit);
    if (size != wanted) {
        const QSignalBlocker blocker(mSizeSlider);
        mSizeSlider->setValue(size);
    }
    CameraSlotSettings(selectedSlot()).setSize(size);
    emit mLabel->sigApplyConfigOnly();
}

void FloatPlaneCameraCtrl::onColorChanged(const QColor& colour)
{
    CameraSlotSettings(selectedSlot()).setBorderColor(colour);
    emit mLabel->sigApplyConfigOnly();
}

void FloatPlaneCameraCtrl::onBorderChanged(double value)
{
    CameraSlotSettings(selectedSlot()).setBorderWidth(int(value));
    emit mLabel->sigApplyConfigOnly();
}

void FloatPlaneCameraCtrl::beforeVisible(bool visible)
{
    FloatPanel::beforeVisible(visible);
    if (!visible) {
        return;
    }
    rebuildSelector();
    syncControls();
}

bool FloatPlaneCameraCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (handlePopupEvent(watched, event)) {
        return true;
    }
    return FloatPanel::eventFilter(watched, event);
}

bool FloatPlaneCameraCtrl::handlePopupEvent(QObject* watched, QEvent* event)
{
    QAbstractItemView* devicePopup = mDeviceList->view();
    const bool isPopupView = watched == devicePopup || watched == mSelector->view();
    if (isPopupView && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        // The panel stays open while one of its lists is open.
        setPreventHide(event->type() == QEvent::Show);
        return false;
    }
    if (watched == mDeviceList->lineEdit() && event->type() == QEvent::MouseButtonPress) {
        if (!mDeviceList->isEnabled() || mModel->rowCount() == 0) {
            return false;
        }
        if (devicePopup->isVisible() || devicePopup->window()->isVisible()) {
            mDeviceList->hidePopup();
            setPreventHide(false);
        } else {
            mDeviceList->showPopup();
        }
        return true;
    }
    if (watched == devicePopup->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QModelIndex index = devicePopup->indexAt(static_cast<QMouseEvent*>(event)->pos());
        if (index.isValid()) {
            toggleDeviceRow(index.row());
        }
        // Consumed: the list stays open for a second choice.
        return true;
    }
    return false;
}

void FloatPlaneCameraCtrl::updateQSS()
{
    FloatPanel::updateQSS();
    if (!mLayout) {
        return;
    }
    const double ratio = qssPixelRatio;
    applyRecordPanelSpacing(mLayout, ratio);
    const int iconSize = int(16 * ratio);
    for (QPushButton* button : {mRotate, mMirror}) {
        const QChar glyph = button->property(kTransformIconProperty).toString().at(0);
        button->setIcon(VelmoIcon::Icon(glyph, kTransformIconColour, iconSize, QMargins()));
        button->setIconSize(QSize(iconSize, iconSize));
        button->setFixedSize(qRound(28 * ratio), qRound(24 * ratio));
    }
}
