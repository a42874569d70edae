// The camera label and its panel against a fake camera list: which rows start checked from the
// stored indices, the limit of two cameras, what a change of the set writes, the look of the
// selected camera, and a label that stays hidden without a camera or behind a stuck driver.
#include "SettingsWriteLog.h"

#include "movie/widgets/CameraCtrlWidget.h"
#include "movie/widgets/FloatPlaneCameraCtrl.h"
#include "support/fakes/FakeVideoCaptureDevices.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxSlider.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

using velmo::test::FakeVideoCaptureDevices;

namespace {

QList<int> checkedRows(const FloatPlaneCameraCtrl* panel)
{
    QList<int> rows;
    for (int row = 0; row < panel->deviceModel()->rowCount(); ++row) {
        if (panel->deviceModel()->item(row)->checkState() == Qt::Checked) {
            rows << row;
        }
    }
    return rows;
}

// A release on a row of the open device list, as the user's click ends.
void clickDeviceRow(FloatPlaneCameraCtrl* panel, int row)
{
    panel->deviceList()->showPopup();
    QAbstractItemView* view = panel->deviceList()->view();
    const QRect rect = view->visualRect(panel->deviceModel()->index(row, 0));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, rect.center());
}

class CameraPanel : public ::testing::Test
{
protected:
    SettingsWriteLog settings;
    FakeVideoCaptureDevices cameras;
};

TEST_F(CameraPanel, AThirdCameraIsRefusedAndUncheckingTheFirstMovesTheOtherUp)
{
    cameras.setCameras(3);
    auto& camera = gJuxMovieConfig.record.camera;
    camera.enabled = true;
    camera.deviceIndex = 0;
    camera.deviceIndex2 = 2;
    CameraCtrlWidget label;
    FloatPlaneCameraCtrl* panel = label.cameraPanel();
    QSignalSpy setChanged(&label, &CameraCtrlWidget::sigConfigUpdated);
    ASSERT_EQ(checkedRows(panel), (QList<int>{0, 2}));
    EXPECT_EQ(panel->deviceList()->lineEdit()->text(), QStringLiteral("Camera 1, Camera 3"));

    clickDeviceRow(panel, 1);
    EXPECT_EQ(checkedRows(panel), (QList<int>{0, 2}));
    EXPECT_TRUE(settings.writes.isEmpty());
    EXPECT_TRUE(setChanged.isEmpty());
    // The list stays open for another choice.
    EXPECT_TRUE(panel->deviceList()->view()->isVisible());

    clickDeviceRow(panel, 0);
    EXPECT_EQ(checkedRows(panel), (QList<int>{2}));
    EXPECT_EQ(camera.deviceIndex, 2);
    EXPECT_EQ(camera.deviceIndex2, -1);
    EXPECT_EQ(settings.last(QStringLiteral("JuxMovie.record.camera.deviceIndex")), QVariant(2));
    EXPECT_EQ(settings.last(QStringLiteral("JuxMovie.record.camera.deviceIndex2")), QVariant(-1));
    EXPECT_EQ(panel->deviceList()->lineEdit()->text(), QStringLiteral("Camera 3"));
    EXPECT_EQ(setChanged.size(), 1);

    clickDeviceRow(panel, 1);
    EXPECT_EQ(checkedRows(panel), (QList<int>{1, 2}));
    EXPECT_EQ(camera.deviceIndex, 1);
    EXPECT_EQ(camera.deviceIndex2, 2);
}

TEST_F(CameraPanel, APressOnTheNamesOpensAndClosesTheListOnlyWhenItCanBeUsed)
{
    const struct
    {
        const char* name;
        bool overlayOn;
        bool opens;
    } cases[] = {{"overlay on", true, true}, {"overlay off: list greyed", false, false}};
    for (const auto& c : cases) {
        cameras.setCameras(3);
        gJuxMovieConfig.record.camera.enabled = c.overlayOn;
        CameraCtrlWidget label;
        FloatPlaneCameraCtrl* panel = label.cameraPanel();
        QLineEdit* names = panel->deviceList()->lineEdit();
        QAbstractItemView* popup = panel->deviceList()->view();
        QTest::mousePress(names, Qt::LeftButton);
        EXPECT_EQ(popup->isVisible(), c.opens) << c.name;
        QTest::mousePress(names, Qt::LeftButton);
        EXPECT_FALSE(popup->isVisible()) << c.name;
        // The press only opens the list; it never changes the choice.
        EXPECT_EQ(names->text(), QStringLiteral("Camera 1")) << c.name;
    }
}

TEST_F(CameraPanel, StoredIndicesOutsideTheListCountAsNone)
{
    const struct
    {
        const char* name;
        int cameras;
        int index;
        int index2;
        QList<int> checked;
        int storedIndex; // after construction
        QString shown;
        QList<int> selectorSlots;
    } cases[] = {
        {"both valid", 3, 0, 2, {0, 2}, 0, "Camera 1, Camera 3", {0, 1}},
        {"both beyond the list", 3, 5, 7, {}, 5, "(None)", {}},
        {"list shrank under the first", 2, 2, 1, {1}, 2, "Camera 2", {1}},
        {"same row twice", 3, 1, 1, {1}, 1, "Camera 2", {0}},
        {"one camera, none stored", 1, -1, -1, {0}, 0, "Camera 1", {0}},
        {"one camera, a stale index", 1, 4, -1, {0}, 0, "Camera 1", {0}},
    };
    for (const auto& c : cases) {
        SettingsWriteLog caseSettings;
        cameras.setCameras(c.cameras);
        gJuxMovieConfig.record.camera.deviceIndex = c.index;
        gJuxMovieConfig.record.camera.deviceIndex2 = c.index2;
        CameraCtrlWidget label;
        FloatPlaneCameraCtrl* panel = label.cameraPanel();
        EXPECT_EQ(checkedRows(panel), c.checked) << c.name;
        EXPECT_EQ(gJuxMovieConfig.record.camera.deviceIndex, c.storedIndex) << c.name;
        EXPECT_EQ(panel->deviceList()->lineEdit()->text(), c.shown) << c.name;
        QList<int> shownSlots;
        for (int i = 0; i < panel->cameraSelector()->count(); ++i) {
            shownSlots << panel->cameraSelector()->itemData(i).toInt();
        }
        EXPECT_EQ(shownSlots, c.selectorSlots) << c.name;
        EXPECT_EQ(panel->cameraSelector()->isVisibleTo(panel), shownSlots.size() == 2) << c.name;
        EXPECT_EQ(panel->deviceList()->isVisibleTo(panel), c.cameras > 1) << c.name;
    }
}

TEST_F(CameraPanel, WithoutACameraTheLabelStaysHidden)
{
    gJuxMovieConfig.record.camera.enabled = true;
    QWidget toolBar;
    auto* label = new CameraCtrlWidget(&toolBar);
    toolBar.show();
    label->show();
    EXPECT_FALSE(label->isCameraAvailable());
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(gJuxMovieConfig.record.camera.enabled);
    // Only the member: the stored choice is kept for when a camera is back.
    EXPECT_TRUE(settings.writes.isEmpty());
}

TEST_F(CameraPanel, ACameraThatFailsHidesTheLabelAndSwitchesTheOverlayOff)
{
    cameras.setCameras(2);
    gJuxMovieConfig.record.camera.enabled = true;
    QWidget toolBar;
    auto* label = new CameraCtrlWidget(&toolBar);
    toolBar.show();
    EXPECT_TRUE(label->isVisible());
    label->markCameraUnavailable();
    label->show();
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(settings.last(QStringLiteral("JuxMovie.record.camera.enabled")), QVariant(false));
}

TEST_F(CameraPanel, NamesThatAreNotUtf8ShowReplacementCharacters)
{
    cameras.devices = {
        {QByteArray("Cam\xff\xfe"
                    "era"),
         QStringLiteral("/dev/video0"), QStringLiteral("/dev/video0")},
        {QByteArray(), QStringLiteral("/dev/video2"), QStringLiteral("/dev/video2")},
        {QByteArray("Kamera \xc3\xa4"), QStringLiteral("/dev/video4"), QStringLiteral("/dev/video4")}};
    CameraCtrlWidget label;
    QStandardItemModel* model = label.cameraPanel()->deviceModel();
    // The nameless camera is left out.
    ASSERT_EQ(model->rowCount(), 2);
    const QString broken = model->item(0)->text();
    EXPECT_TRUE(broken.startsWith(QStringLiteral("Cam"))) << qPrintable(broken);
    EXPECT_TRUE(broken.endsWith(QStringLiteral("era"))) << qPrintable(broken);
    EXPECT_TRUE(broken.contains(QChar(QChar::ReplacementCharacter))) << qPrintable(broken);
    EXPECT_EQ(model->item(1)->text(), QStringLiteral("Kamera ") + QChar(0xE4));
}

TEST_F(CameraPanel, AStuckCameraDriverCountsAsNoCameraWithinABoundedWait)
{
    cameras.setCameras(2);
    cameras.setHang(true);
    QElapsedTimer clock;
    clock.start();
    {
        CameraCtrlWidget label;
        EXPECT_FALSE(label.isCameraAvailable());
    }
    // A second label while the first list still hangs does not ask (and wait) again.
    CameraCtrlWidget again;
    EXPECT_FALSE(again.isCameraAvailable());
    EXPECT_EQ(cameras.calls(), 1);
    EXPECT_LT(clock.elapsed(), 3000);
    cameras.release();
}

TEST_F(CameraPanel, TheSizeLimitCapsTheSliderNotTheStoredSize)
{
    cameras.setCameras(1);
    gJuxMovieConfig.record.camera.size = 300;
    CameraCtrlWidget label;
    FloatPlaneCameraCtrl* panel = label.cameraPanel();
    label.setCameraSizeLimit(200);
    EXPECT_EQ(panel->sizeSlider()->value(), 200);
    EXPECT_EQ(gJuxMovieConfig.record.camera.size, 300);
    EXPECT_TRUE(settings.writes.isEmpty());

    panel->sizeSlider()->setValue(180);
    EXPECT_EQ(gJuxMovieConfig.record.camera.size, 180);
    panel->sizeSlider()->setValue(450);
    EXPECT_EQ(panel->sizeSlider()->value(), 200);
    EXPECT_EQ(settings.last(QStringLiteral("JuxMovie.record.camera.size")), QVariant(200));

    label.setCameraSizeLimit(1000);
    EXPECT_EQ(panel->sizeLimit(), 480);
    label.setCameraSizeLimit(0);
    EXPECT_EQ(panel->sizeLimit(), 1);
}

TEST_F(CameraPanel, TheOverlaySwitchWritesItselfAndGreysTheControls)
{
    cameras.setCameras(2);
    CameraCtrlWidget label;
    FloatPlaneCameraCtrl* panel = label.cameraPanel();
    EXPECT_FALSE(panel->sizeSlider()->isEnabled());
    EXPECT_FALSE(panel->deviceList()->isEnabled());
    QSignalSpy setChanged(&label, &CameraCtrlWidget::sigConfigUpdated);
    panel->enableBox()->click();
    EXPECT_EQ(settings.last(QStringLiteral("JuxMovie.record.camera.enabled")), QVariant(true));
    EXPECT_EQ(setChanged.size(), 1);
    for (QWidget* control :
         std::initializer_list<QWidget*>{panel->deviceList(), panel->cameraSelector(), panel->rotateButton(),
                                         panel->mirrorButton(), panel->sizeSlider(), panel->borderSlider()}) {
        EXPECT_TRUE(control->isEnabled()) << qPrintable(control->metaObject()->className());
    }
}

TEST_F(CameraPanel, TheLookControlsEditTheCameraPickedInTheSelector)
{
    cameras.setCameras(2);
    auto& camera = gJuxMovieConfig.record.camera;
    camera.enabled = true;
    camera.deviceIndex = 0;
    camera.deviceIndex2 = 1;
    camera.rotation2 = 270;
    camera.shape2 = 1;
    CameraCtrlWidget label;
    FloatPlaneCameraCtrl* panel = label.cameraPanel();
    QSignalSpy lookChanged(&label, &CameraCtrlWidget::sigApplyConfigOnly);
    EXPECT_EQ(panel->shapeGroup()->checkedId(), 0);

    panel->cameraSelector()->setCurrentIndex(1);
    EXPECT_EQ(panel->selectedSlot(), 1);
    EXPECT_EQ(panel->shapeGroup()->checkedId(), 1);
    panel->rotateButton()->click();
    panel->mirrorButton()->click();
    panel->shapeGroup()->button(0)->click();
    EXPECT_EQ(camera.rotation2, 0);
    EXPECT_TRUE(camera.mirrored2);
    EXPECT_EQ(camera.shape2, 0);
    EXPECT_EQ(settings.last(QStringLiteral("JuxMovie.record.camera.rotation2")), QVariant(0));
    EXPECT_EQ(settings.last(QStringLiteral("JuxMovie.record.camera.mirrored2")), QVariant(true));
    EXPECT_EQ(settings.last(QStringLiteral("JuxMovie.record.camera.shape2")), QVariant(0));
    EXPECT_EQ(lookChanged.size(), 3);
    // The first camera is untouched.
    EXPECT_EQ(camera.rotation, 0);
    EXPECT_FALSE(camera.mirrored);
    EXPECT_FALSE(settings.last(QStringLiteral("JuxMovie.record.camera.rotation")).isValid());
}

} // namespace
