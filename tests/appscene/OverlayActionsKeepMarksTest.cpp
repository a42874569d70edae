// Every action of the overlay, each run on a shot with marks drawn: the marks go with what the
// action hands on, or the user is asked first (and the shot with its marks is in the history
// whatever the answer), or the shot stays with its marks, and a change of its area is a step that
// undo takes back. The actions come from the sources: the ShotAction values, the tool bar's
// buttons, the built-in shortcuts' scripts, the view's slots (which scripts reach) and its mouse
// actions; one neither run here nor listed with its reason fails the test.
#include "OverlayTestSupport.h"
#include "SceneTestItems.h"

#include "actions/ActionBarButtons.h"
#include "actions/BtnActionInfoWithConf.h"
#include "actions/BuiltInShortcutManage.h"
#include "actions/ScreenShotActBarConf.h"
#include "base/DialogUtils.h"
#include "base/ScriptEnums.h"
#include "base/ScriptPreset.h"
#include "base/seams/OcrSeam.h"
#include "base/seams/ScriptSeam.h"
#include "editor/BtnActionGroup.h"
#include "editor/EditItem.h"
#include "editor/EditItemMeta.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "longshot/LongShotLauncher.h"
#include "longshot/LongShotWidget.h"
#include "editor/items/geometry/MarkGeometryConfig.h"
#include "notification/JuxMsgBox.h"
#include "ocr/OcrLanguage.h"
#include "pins/ScreenshotHistory.h"
#include "pins/ShotRectHistory.h"
#include "screenshot/ScreenShotEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <typeinfo>
#include <QGraphicsItem>
#include <functional>
#include <iostream>
#include <map>

using namespace velmo::test;

namespace OverlayActionsKeepMarksTest {

// What becomes of the shot and its marks.
enum class Outcome
{
    // The image handed on (copied, pinned, saved, printed, recognised, edited) holds the marks.
    Carries,
    // The user is asked first; the history holds the shot with its marks either way.
    Asks,
    // The overlay stays with its marks; a change of the area it made is undone by one undo.
    Keeps,
    // As Keeps, and the area does change.
    AreaStep,
    // Another shot is shown; the shot with its marks is in the history and the way back shows it.
    OtherShot,
};

const char* nameOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Carries:
        return "carries the marks";
    case Outcome::Asks:
        return "asks";
    case Outcome::Keeps:
        return "keeps the marks";
    case Outcome::AreaStep:
        return "an undo step of the area";
    case Outcome::OtherShot:
        return "another shot";
    }
    return "?";
}

bool& confirmOnCloseSetting()
{
    static bool value = false;
    return value;
}

QString& quickSaveSetting()
{
    static QString value;
    return value;
}

int& quickSaveConflictSetting()
{
    static int value = 1;
    return value;
}

template <class T> void registerOnce(const char* key, T* value)
{
    const QString name = QString::fromLatin1(key);
    if (!ConfStorage::instance()->contains(name)) {
        ConfStorage::instance()->registerConf(name, value);
    }
}

// What the overlay hands on, with the pictures.
class HandedOn : public velmo::test::RecordingHandoff
{
public:
    bool pinFromMimeData(const QMimeData* mime) override
    {
        take(QStringLiteral("pin"), qvariant_cast<QImage>(mime->imageData()));
        return true;
    }
    bool pinWindowRegion(QRect, std::optional<QPoint>) override
    {
        calls << QStringLiteral("window pin");
        return true;
    }
    QString saveWithDialog(const QPixmap& image) override
    {
        take(QStringLiteral("save"), image.toImage());
        return QString();
    }
    bool printImage(const QPixmap& image) override
    {
        take(QStringLiteral("print"), image.toImage());
        return true;
    }
    bool translateImage(const QPixmap& image, int) override
    {
        take(QStringLiteral("translate"), image.toImage());
        return true;
    }
    bool recognizeTable(const QPixmap& image) override
    {
        take(QStringLiteral("table"), image.toImage());
        return true;
    }
    bool recognizeFormula(const QPixmap& image) override
    {
        take(QStringLiteral("formula"), image.toImage());
        return true;
    }
    QString decodeQRCode(const QPixmap&, bool* available) override
    {
        calls << QStringLiteral("qr");
        *available = true;
        return QStringLiteral("code");
    }
    bool gifScreenShot(QRect, const QMap<QString, QString>&) override
    {
        calls << QStringLiteral("recording");
        return true;
    }
    void take(const QString& call, const QImage& image)
    {
        calls << call;
        images << image;
    }
    QStringList calls;
    QList<QImage> images;
};

// The recognition's dialog is not made: the picture it was given is kept.
class RecognitionSeen : public OcrSeam
{
public:
    RecognitionSeen() { OcrSeam::install(this); }
    ~RecognitionSeen() override { OcrSeam::install(nullptr); }
    QList<JuxOcr::OcrLanguageInfo> languages() override { return {}; }
    QString defaultLanguage() override { return QStringLiteral("eng"); }
    void downloadModel(const QString&) override {}
    QDialog* createConfirmedDialog(const OcrDialogParams& params, QWidget*) override
    {
        images << params.image;
        return nullptr;
    }
    QList<QImage> images;
};

// Answers every question the overlay asks, as told, and keeps its title and text.
class QuestionAnswerer
{
public:
    explicit QuestionAnswerer(bool yes)
    {
        mTimer.setInterval(5);
        QObject::connect(&mTimer, &QTimer::timeout, [this, yes] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<JuxMsgBox*>(w);
                if (box && box->isVisible() && !box->property("answered").toBool()) {
                    box->setProperty("answered", true);
                    asked << box->windowTitle() + QLatin1Char('|') + box->messageLabel()->text();
                    box->done(yes ? JuxMsgBox::ButtonConfirm : JuxMsgBox::ButtonCancel);
                }
            }
        });
        mTimer.start();
    }
    QStringList asked;

private:
    QTimer mTimer;
};

// One action as the user reaches it and what it must do to the marks.
struct Case
{
    Outcome outcome;
    std::function<void(class OverlayActionsKeepMarks*)> run;
};

class OverlayActionsKeepMarks : public OverlayFixture
{
protected:
    void SetUp() override
    {
        useMonitorSize(QSize(480, 360));
        initMarkEdit();
        if (GetScreenShotActBarButtons().isEmpty()) {
            InitScreenShotActBarConf();
        }
        registerOnce("Screenshot.ConfirmOnCloseByKey", &confirmOnCloseSetting());
        registerOnce("Save.QuickSave", &quickSaveSetting());
        registerOnce("Save.QuickSave.whenConflict", &quickSaveConflictSetting());
        setClickActions();
        ConfStorage::instance()->set(QStringLiteral("Screenshot.ConfirmOnCloseByKey"), true);
        ConfStorage::instance()->set(QStringLiteral("Save.QuickSave"), saved.filePath(QStringLiteral("shot.png")));
        ConfStorage::instance()->set(QStringLiteral("Save.QuickSave.whenConflict"), 1);
        PointInfoLoupe::setMaker([](QWidget* parent, TrigerGraphicScene*) { return new FakeLoupe(parent); });
        OverlayFixture::SetUp();
    }
    // The clicks' default actions (Pin, Copy), also where another suite bound the keys.
    static void setClickActions()
    {
        ConfStorage* store = ConfStorage::instance();
        if (store->contains(QStringLiteral("Screenshot.ScreenshotMidClickAction"))) {
            store->set(QStringLiteral("Screenshot.ScreenshotMidClickAction"), int(ShotAction::Pin));
        }
        if (store->contains(QStringLiteral("Screenshot.ScreenshotLeftDoubleClickAction"))) {
            store->set(QStringLiteral("Screenshot.ScreenshotLeftDoubleClickAction"), int(ShotAction::Copy));
        }
    }
    void TearDown() override
    {
        closeOtherWindows();
        // Later tests of the process close without a question and quick-save nowhere.
        ConfStorage::instance()->set(QStringLiteral("Screenshot.ConfirmOnCloseByKey"), false);
        ConfStorage::instance()->set(QStringLiteral("Save.QuickSave"), QString());
        DialogUtils::resetConfirmOnCloseForTest();
        PointInfoLoupe::setMaker(nullptr);
        BuiltInShortcutManage::instance()->restoreAllDefault();
        OverlayFixture::TearDown();
    }

public:
    using OverlayFixture::view;
    // A new overlay whose area (100, 60)-(299, 179) holds a rectangle, an arrow and a text.
    void shotWithMarks()
    {
        delete view;
        ScreenshotHistory::instance().clear();
        if (ShotRectHistory* areas = ShotRectHistory::instance()) {
            areas->clear();
            // An earlier area, for the previous-area keys.
            QBuffer earlier;
            earlier.open(QIODevice::WriteOnly);
            view = newView();
            view->setShotRect(QRect(20, 20, 60, 40));
            view->selectItem()->saveSelection(&earlier);
            areas->add(earlier.data());
            delete view;
        }
        view = newView();
        item = view->selectItem();
        view->setShotRect(kArea);
        QCoreApplication::processEvents(); // the after-select action binds the editor
        edit = dynamic_cast<ScreenShotEdit*>(view->shotEdit());
        ASSERT_NE(edit, nullptr);
        TrigerGraphicEditManage* manage = edit->editManager();
        // A rectangle and an arrow drawn as the user draws them, then a text typed.
        view->switchMarkEditTypeTo(QStringLiteral("Geometry"));
        velmo::test::dragOnView(view, QPointF(120, 80), QPointF(180, 120));
        view->switchMarkEditTypeTo(QStringLiteral("Arrow"));
        velmo::test::dragOnView(view, QPointF(200, 90), QPointF(260, 140));
        manage->exitEditMode();
        EditItem* text = EditItemMeta::get(QStringLiteral("Text"))->create(QPointF(150, 150), manage);
        manage->setupNewItem(text);
        text->asGraphicsItem()->setFocus();
        for (const QChar c : QStringLiteral("Hi")) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(view->scene(), &press);
        }
        text->asGraphicsItem()->clearFocus();
        manage->exitEditMode();
        // The loupe shows, as for the colour and coordinate copies.
        view->setShowAuxiliary(true);
        QCoreApplication::processEvents();
        marks = manage->editItems().size();
        ASSERT_EQ(marks, 3) << "a rectangle, an arrow and a text";
        markIds.clear();
        for (EditItem* mark : manage->editItems()) {
            markIds << mark->itemId();
        }
        marked = view->getRawPixmap(false).toImage().convertToFormat(QImage::Format_RGB32);
        markBytes = edit->saveToHistory();
        area = view->getShotRect();
        QGuiApplication::clipboard()->clear();
        handed.calls.clear();
        handed.images.clear();
        recognition.images.clear();
        handoff.actions.clear();
        DialogUtils::resetConfirmOnCloseForTest();
    }
    bool ended() const { return view->getScreenshotStatus() == ScreenShotView::StatusEnded; }
    int marksNow() const { return edit ? edit->editManager()->editItems().size() : -1; }
    // Every mark drawn is still on the shot (a step may add one of its own, as the auto mosaic does).
    bool marksKept() const
    {
        QStringList now;
        for (EditItem* mark : edit ? edit->editManager()->editItems() : QList<EditItem*>()) {
            if (!mark->isDeletePending()) {
                now << mark->itemId();
            }
        }
        return std::all_of(markIds.begin(), markIds.end(), [&](const QString& id) { return now.contains(id); });
    }
    // The newest history entry holds the shot's marks.
    bool historyHoldsTheMarks() const
    {
        const QVariantMap newest = ScreenshotHistory::instance().load(-1);
        return !markBytes.isEmpty() && newest.value(QStringLiteral("mark")).toByteArray() == markBytes;
    }
    void slot(const char* signature, QGenericArgument a = {}, QGenericArgument b = {},
              QGenericArgument c = {}, QGenericArgument d = {})
    {
        const QByteArray name = QByteArray(signature).left(QByteArray(signature).indexOf('('));
        ASSERT_TRUE(QMetaObject::invokeMethod(view, name.constData(), Qt::DirectConnection, a, b, c, d))
            << signature;
    }
    // A mouse event on the viewport at a point of the area, away from the marks and from the bars
    // at the area's left.
    void mouse(QEvent::Type type, Qt::MouseButton button)
    {
        const QPoint at = view->mapFromScene(QPointF(290, 70));
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                          Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &event);
    }
    void doubleClick(Qt::MouseButton button)
    {
        mouse(QEvent::MouseButtonPress, button);
        mouse(QEvent::MouseButtonRelease, button);
        mouse(QEvent::MouseButtonDblClick, button);
        mouse(QEvent::MouseButtonRelease, button);
    }
    // The tool bar's button of the action.
    void clickBarButton(int action)
    {
        ASSERT_NE(edit->buttonGroup(), nullptr);
        for (QAbstractButton* button : edit->buttonGroup()->buttons()) {
            if (button->property("BtnActionGroupValue").toInt() == action) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button for action " << action;
    }
    // The picture the action handed on, however it went: clipboard, file, a seam, a window.
    QImage handedOnPicture()
    {
        if (!handed.images.isEmpty()) {
            return handed.images.last();
        }
        if (!recognition.images.isEmpty()) {
            return recognition.images.last();
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<ImageEditWindow*>(w)) {
                return window->baseImage();
            }
        }
        QImage clipped;
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        if (mime && mime->hasImage()) {
            clipped = qvariant_cast<QImage>(mime->imageData());
        }
        if (!clipped.isNull()) {
            return clipped;
        }
        QImage file;
        (void)QTest::qWaitFor(
            [&] { return !(file = QImage(saved.filePath(QStringLiteral("shot.png")))).isNull(); }, 5000);
        return file;
    }
    void closeOtherWindows()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<ImageEditWindow*>(w) || qobject_cast<JuxMsgBox*>(w)) {
                w->deleteLater();
            }
        }
        // The long screenshot a yes started.
        if (LongShotWidget* longShot = LongShotLauncher::current()) {
            longShot->close();
            longShot->deleteLater();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QFile::remove(saved.filePath(QStringLiteral("shot.png")));
    }

    void check(const QString& name, const Case& c);

    static constexpr QRect kArea{100, 60, 200, 120};
    QTemporaryDir saved;
    HandedOn handed;
    RecognitionSeen recognition;
    ScreenShotEdit* edit = nullptr;
    int marks = 0;
    QImage marked;
    QByteArray markBytes;
    QStringList markIds;
    QRect area;
};

// Pixels of two pictures of one size that differ by more than a little.
int differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        return a.width() * a.height() + 1;
    }
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            count += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 24;
        }
    }
    return count;
}

void OverlayActionsKeepMarks::check(const QString& name, const Case& c)
{
    SCOPED_TRACE(name.toStdString() + ": " + nameOf(c.outcome));
    const auto runOnce = [&](bool yes) {
        shotWithMarks();
        QuestionAnswerer answer(yes);
        c.run(this);
        QCoreApplication::processEvents();
        return answer.asked;
    };
    switch (c.outcome) {
    case Outcome::Carries: {
        const QStringList asked = runOnce(true);
        EXPECT_TRUE(asked.isEmpty()) << qPrintable(asked.join('\n'));
        const QImage picture = handedOnPicture().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(picture.isNull()) << "nothing was handed on";
        EXPECT_LT(differing(picture, marked), marked.width() * marked.height() / 100)
            << "the picture handed on is not the shot with its marks";
        EXPECT_TRUE(historyHoldsTheMarks());
        break;
    }
    case Outcome::Asks:
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(yes ? "answered yes" : "answered no");
            const QStringList asked = runOnce(yes);
            EXPECT_EQ(asked.size(), 1) << qPrintable(asked.join('\n'));
            EXPECT_TRUE(historyHoldsTheMarks()) << "the shot with its marks is in the history";
            if (!yes) {
                EXPECT_FALSE(ended());
                EXPECT_TRUE(marksKept());
                EXPECT_TRUE(handed.calls.isEmpty()) << qPrintable(handed.calls.join(','));
            } else {
                EXPECT_TRUE(ended() || !handed.calls.isEmpty()) << "the answer yes lets the step go on";
            }
            closeOtherWindows();
        }
        break;
    case Outcome::Keeps:
    case Outcome::AreaStep: {
        const QStringList asked = runOnce(true);
        EXPECT_TRUE(asked.isEmpty()) << qPrintable(asked.join('\n'));
        ASSERT_FALSE(ended());
        EXPECT_TRUE(marksKept());
        const QRect now = view->getShotRect();
        if (c.outcome == Outcome::AreaStep) {
            EXPECT_NE(now, area) << "the area did not change";
        }
        if (now != area) {
            view->undoMark();
            QCoreApplication::processEvents();
            EXPECT_EQ(view->getShotRect(), area) << "one undo brings the area back";
            EXPECT_TRUE(marksKept());
            view->redoMark();
            QCoreApplication::processEvents();
            EXPECT_EQ(view->getShotRect(), now) << "redo takes it again";
        }
        break;
    }
    case Outcome::OtherShot: {
        runOnce(true);
        ASSERT_FALSE(ended());
        EXPECT_TRUE(historyHoldsTheMarks());
        // The way back: the next screenshot is the one drawn on.
        view->setHistoryShot(1);
        QCoreApplication::processEvents();
        EXPECT_EQ(view->getShotRect(), area);
        EXPECT_TRUE(marksKept());
        EXPECT_LT(differing(view->getRawPixmap(false).toImage().convertToFormat(QImage::Format_RGB32), marked),
                  marked.width() * marked.height() / 100);
        break;
    }
    }
    closeOtherWindows();
}

Case act(int action, Outcome outcome)
{
    return {outcome, [action](OverlayActionsKeepMarks* t) { t->view->runAction(action); }};
}

// Each ShotAction value, as runAction runs it (scripts, settings and the hotkeys reach it so).
const std::map<QString, Case>& shotActionCases()
{
    static const std::map<QString, Case> cases{
        {"Edit", act(ShotAction::Edit, Outcome::Keeps)},
        {"Copy", act(ShotAction::Copy, Outcome::Carries)},
        {"Pin", act(ShotAction::Pin, Outcome::Carries)},
        {"LongShot", act(ShotAction::LongShot, Outcome::Asks)},
        {"GifShot", act(ShotAction::GifShot, Outcome::Asks)},
        {"CopyOcrText", act(ShotAction::CopyOcrText, Outcome::Carries)},
        {"Save", act(ShotAction::Save, Outcome::Carries)},
        {"QuickSave", act(ShotAction::QuickSave, Outcome::Carries)},
        {"Translate", act(ShotAction::Translate, Outcome::Carries)},
        {"Close", act(ShotAction::Close, Outcome::Asks)},
        {"OcrTable", act(ShotAction::OcrTable, Outcome::Carries)},
        {"LatexRecognition", act(ShotAction::LatexRecognition, Outcome::Carries)},
        {"WinRoi", act(ShotAction::WinRoi, Outcome::Asks)},
        {"Print", act(ShotAction::Print, Outcome::Carries)},
        {"CopyQRCodeText", act(ShotAction::CopyQRCodeText, Outcome::Asks)},
        {"AirDrop", act(ShotAction::AirDrop, Outcome::Keeps)},
        {"NoAction", act(ShotAction::NoAction, Outcome::Keeps)},
        {"ImageEdit", act(ShotAction::ImageEdit, Outcome::Carries)},
    };
    return cases;
}

// What each built-in shortcut's script of the overlay does, by its title; the script run is the
// registry's own.
const std::map<QString, Outcome>& scriptCases()
{
    static const std::map<QString, Outcome> cases{
        {"Close", Outcome::Asks},
        {"Copy", Outcome::Carries},
        {"Save To File", Outcome::Carries},
        {"Quick Save", Outcome::Carries},
        {"Print", Outcome::Carries},
        {"Detect Text And Copy", Outcome::Carries},
        {"Redo Mark", Outcome::Keeps},
        {"Enable/Disable Mark Reoperate", Outcome::Keeps},
        {"Show Magnifier/Auxiliary", Outcome::Keeps},
        {"Copy Color", Outcome::Asks},
        {"Copy Mouse Coordinates", Outcome::Asks},
        {"Switch Color Format", Outcome::Keeps},
        {"Translate", Outcome::Carries},
        {"Forms Recognition", Outcome::Carries},
        {"LaTeX Recognition", Outcome::Carries},
        {"Move Cursor Up", Outcome::Keeps},
        {"Move Cursor Down", Outcome::Keeps},
        {"Move Cursor Left", Outcome::Keeps},
        {"Move Cursor Right", Outcome::Keeps},
        {"Set Mark Mode To Geometry", Outcome::Keeps},
        {"Set Mark Mode To BrokenLine", Outcome::Keeps},
        {"Set Mark Mode To Arrow", Outcome::Keeps},
        {"Set Mark Mode To Serial ", Outcome::Keeps},
        {"Set Mark Mode To Pencil", Outcome::Keeps},
        {"Set Mark Mode To Marker", Outcome::Keeps},
        {"Set Mark Mode To Mosaic", Outcome::Keeps},
        {"Set Mark Mode To Text", Outcome::Keeps},
        {"Set Mark Mode To Eraser", Outcome::Keeps},
        {"Set Mark Mode To HightLight", Outcome::Keeps},
        {"Set Mark Mode To Watermark", Outcome::Keeps},
        {"Set Mark Mode To Magnifier", Outcome::Keeps},
        {"Set Mark Mode To Auto Mosaic", Outcome::Keeps},
        {"Simulate scroll wheel up", Outcome::Keeps},
        {"Simulate scroll wheel down", Outcome::Keeps},
        {"Pin Image", Outcome::Carries},
        {"Copy Image", Outcome::Carries},
        {"Show/hide Cursor", Outcome::Keeps},
        {"Select Screen Or All", Outcome::AreaStep},
        {"Previous screenshot area", Outcome::AreaStep},
        {"Next screenshot area", Outcome::Keeps},
        {"Previous screenshot", Outcome::OtherShot},
        {"Next screenshot", Outcome::Keeps},
        {"Enable/Disable QRCode Detect", Outcome::Keeps},
        {"Long Screenshot", Outcome::Asks},
        {"Screen Recording", Outcome::Asks},
        {"Pause/Continue Recording", Outcome::Keeps},
        {"Move Select Up", Outcome::AreaStep},
        {"Move Select Down", Outcome::AreaStep},
        {"Move Select Left", Outcome::AreaStep},
        {"Move Select Right", Outcome::AreaStep},
        {"Shrink Select Up", Outcome::AreaStep},
        {"Shrink Select Down", Outcome::AreaStep},
        {"Shrink Select Left", Outcome::AreaStep},
        {"Shrink Select Right", Outcome::AreaStep},
        {"Expand Select Up", Outcome::AreaStep},
        {"Expand Select Down", Outcome::AreaStep},
        {"Expand Select Left", Outcome::AreaStep},
        {"Expand Select Right", Outcome::AreaStep},
        {"Toggle detection window/element", Outcome::Keeps},
        {"Switch screenshot mode", Outcome::Keeps},
        {"Switch to previous screenshot mode", Outcome::Keeps},
        {"Hide Mark Bar", Outcome::Keeps},
        {"Window ROI", Outcome::Asks},
        {"Switch Coordinate Mode", Outcome::Keeps},
        {"Start Refresh", Outcome::Keeps},
    };
    return cases;
}

// Scripts listed, not run, with the reason.
const std::map<QString, const char*>& scriptsListed()
{
    static const std::map<QString, const char*> listed{
        {"Undo Mark", "the user's own undo of a mark; redo gives it back (the area cases run it)"},
        {"Clear All Mark", "removes the marks themselves, as the user asks, for good; it neither replaces nor "
                           "leaves the shot"},
    };
    return listed;
}

Case call(std::function<void(OverlayActionsKeepMarks*)> f, Outcome outcome)
{
    return {outcome, std::move(f)};
}

// The view's slots that scripts reach, by signature.
const std::map<QString, Case>& slotCases()
{
    using T = OverlayActionsKeepMarks;
    static const std::map<QString, Case> cases{
        {"close()", call([](T* t) { t->slot("close()"); }, Outcome::Asks)},
        {"longShot()", call([](T* t) { t->slot("longShot()"); }, Outcome::Asks)},
        {"gifShot()", call([](T* t) { t->slot("gifShot()"); }, Outcome::Asks)},
        {"copyOcrText()", call([](T* t) { t->slot("copyOcrText()"); }, Outcome::Carries)},
        {"refreshPreview(bool)", call([](T* t) {
             t->view->refreshPreview(true);
             t->view->refreshPreview(false);
         }, Outcome::Keeps)},
        {"resetStatus()", call([](T* t) { t->slot("resetStatus()"); }, Outcome::AreaStep)},
        {"setShotScreenRect(QRect)",
         call([](T* t) { t->view->setShotScreenRect(QRect(30, 30, 150, 100).translated(t->view->origin())); },
              Outcome::AreaStep)},
        {"setShotRect(QRect)", call([](T* t) { t->view->setShotRect(QRect(30, 30, 150, 100)); }, Outcome::AreaStep)},
        {"setShotRectRatio(double)", call([](T* t) { t->view->setShotRectRatio(1.0); }, Outcome::Keeps)},
        {"setShotRectRoundRadius(double)", call([](T* t) { t->view->setShotRectRoundRadius(6.0); }, Outcome::Keeps)},
        {"selectScreenOrAll()", call([](T* t) { t->slot("selectScreenOrAll()"); }, Outcome::AreaStep)},
        {"switchDetWinOrEle()", call([](T* t) { t->slot("switchDetWinOrEle()"); }, Outcome::Keeps)},
        {"setShowAuxiliary(bool)", call([](T* t) { t->view->setShowAuxiliary(true); }, Outcome::Keeps)},
        {"onSectionChangeEnd()", call([](T* t) { t->slot("onSectionChangeEnd()"); }, Outcome::Keeps)},
        {"switchSelectModeFromShortcut()", call([](T* t) { t->slot("switchSelectModeFromShortcut()"); }, Outcome::Keeps)},
        {"switchPreviousSelectModeFromShortcut()",
         call([](T* t) { t->slot("switchPreviousSelectModeFromShortcut()"); }, Outcome::Keeps)},
        {"addCaptureArea()", call([](T* t) { t->slot("addCaptureArea()"); }, Outcome::Keeps)},
        {"removeCaptureArea()", call([](T* t) { t->slot("removeCaptureArea()"); }, Outcome::Keeps)},
        {"moveSelectBy(int,int)", call([](T* t) { t->view->moveSelectBy(8, 6); }, Outcome::AreaStep)},
        {"adjustSelectBy(int,int,int,int)", call([](T* t) { t->view->adjustSelectBy(-5, -5, 5, 5); }, Outcome::AreaStep)},
        {"setCursorVisible(bool)", call([](T* t) { t->view->setCursorVisible(false); }, Outcome::Keeps)},
        {"copyColor()", call([](T* t) { t->slot("copyColor()"); }, Outcome::Asks)},
        {"copyMouseCoordinate()", call([](T* t) { t->slot("copyMouseCoordinate()"); }, Outcome::Asks)},
        {"switchColorFormat()", call([](T* t) { t->slot("switchColorFormat()"); }, Outcome::Keeps)},
        {"redoMark()", call([](T* t) { t->slot("redoMark()"); }, Outcome::Keeps)},
        {"refreshCurrentArea()", call([](T* t) { t->slot("refreshCurrentArea()"); }, Outcome::Keeps)},
        {"onShadowPreviewPanelVisibleChanged(bool)",
         call([](T* t) { t->view->onShadowPreviewPanelVisibleChanged(true); }, Outcome::Keeps)},
        {"setHistoryShot(int)", call([](T* t) { t->view->setHistoryShot(-1); }, Outcome::OtherShot)},
        {"setHistoryShotRect(int)", call([](T* t) { t->view->setHistoryShotRect(-1); }, Outcome::AreaStep)},
        {"setQRCodeDetectEnable(bool)", call([](T* t) { t->view->setQRCodeDetectEnable(false); }, Outcome::Keeps)},
        {"startRefreshFromShortcut()", call([](T* t) { t->slot("startRefreshFromShortcut()"); }, Outcome::Keeps)},
        {"stopRefreshFromShortcut()", call([](T* t) {
             t->slot("startRefreshFromShortcut()");
             t->slot("stopRefreshFromShortcut()");
         }, Outcome::Keeps)},
        {"switchCoordinateMode()", call([](T* t) { t->slot("switchCoordinateMode()"); }, Outcome::Keeps)},
        {"setMarkBarVisible(bool)", call([](T* t) { t->view->setMarkBarVisible(false); }, Outcome::Keeps)},
        {"setMarkItemReoperateEnable(bool)", call([](T* t) { t->view->setMarkItemReoperateEnable(false); }, Outcome::Keeps)},
        {"switchMarkEditTypeTo(QString)", call([](T* t) { t->view->switchMarkEditTypeTo(QStringLiteral("Pencil")); }, Outcome::Keeps)},
        {"simulateWheel(int)", call([](T* t) { t->view->simulateWheel(120); }, Outcome::Keeps)},
        {"copyScreenColorAndApplyToMark()", call([](T* t) { t->view->copyScreenColorAndApplyToMark(); }, Outcome::Keeps)},
    };
    return cases;
}

// Slots listed, not run, with the reason.
const std::map<QString, const char*>& slotsListed()
{
    static const std::map<QString, const char*> listed{
        {"runAction(int)", "runs a ShotAction value: every value has its case above"},
        {"undoMark()", "the user's own undo of a mark; the area cases run it"},
        {"clearAllMark()", "removes the marks themselves, as the user asks, for good; it neither replaces nor "
                           "leaves the shot"},
        {"showAdjustRectDialog()", "opens the custom area window, whose area comes through setShotRect(QRect)"},
        {"getShotScreenRect()", "reads only"},
        {"getShotRect()", "reads only"},
        {"getShotRectRatio()", "reads only"},
        {"getShotRectRoundRadius()", "reads only"},
        {"isShowAuxiliary()", "reads only"},
        {"isPathSelectMode()", "reads only"},
        {"getScreenshotStatus()", "reads only"},
        {"isCursorVisible()", "reads only"},
        {"qrCodeDetectEnable()", "reads only"},
        {"getQRCodeResultJson()", "reads only"},
        {"qrCodeResultReady()", "reads only"},
        {"isMarkBarVisible()", "reads only"},
        {"isMarkItemReoperateEnable()", "reads only"},
    };
    return listed;
}

// The view's mouse actions, which run the settings' actions or close().
const std::map<QString, Case>& mouseCases()
{
    using T = OverlayActionsKeepMarks;
    static const std::map<QString, Case> cases{
        {"middle click (Pin by default)", call([](T* t) {
             t->mouse(QEvent::MouseButtonPress, Qt::MiddleButton);
             t->mouse(QEvent::MouseButtonRelease, Qt::MiddleButton);
         }, Outcome::Carries)},
        {"left double click (Copy by default)", call([](T* t) { t->doubleClick(Qt::LeftButton); }, Outcome::Carries)},
        {"right double click", call([](T* t) { t->doubleClick(Qt::RightButton); }, Outcome::Asks)},
        {"right click", call([](T* t) {
             t->mouse(QEvent::MouseButtonPress, Qt::RightButton);
             t->mouse(QEvent::MouseButtonRelease, Qt::RightButton);
         }, Outcome::Keeps)},
    };
    return cases;
}

TEST_F(OverlayActionsKeepMarks, EveryActionCarriesTheMarksOrAsksOrKeepsThem)
{
    QStringList unknown;
    int covered = 0;
    const auto runCase = [&](const QString& name, const Case& c) {
        check(name, c);
        ++covered;
    };

    // ShotAction, from its meta-enum.
    const QMetaEnum actions = QMetaEnum::fromType<ShotAction::ShotActionEnum>();
    for (int i = 0; i < actions.keyCount(); ++i) {
        const QString key = QLatin1String(actions.key(i));
        const auto found = shotActionCases().find(key);
        if (found == shotActionCases().end()) {
            unknown << QStringLiteral("ShotAction.") + key;
            continue;
        }
        runCase(QStringLiteral("ShotAction.") + key, found->second);
    }

    // The tool bar's buttons, each run by its button where the bar shows it.
    const BtnActionInfoWithConf* buttons = ActionBarButtons::screenShotButtons();
    for (int i = 0; i < ActionBarButtons::kScreenShotCount; ++i) {
        const BtnActionInfoWithConf& info = buttons[i];
        const int action = info.id.toInt();
        const QString name = QStringLiteral("button ") + info.configKey;
        const auto found = shotActionCases().find(QLatin1String(actions.valueToKey(action)));
        if (found == shotActionCases().end()) {
            unknown << name;
            continue;
        }
        if (info.area() == BtnActionInfo::AreaHidden) {
            // Not on the bar until the user places it there: its action ran as its ShotAction.
            continue;
        }
        runCase(name, {found->second.outcome, [action](OverlayActionsKeepMarks* t) { t->clickBarButton(action); }});
    }

    // The built-in shortcuts' scripts of the overlay.
    QStringList presetTitles;
    for (const ScriptPreset* preset = BuiltInShortcutManage::shotPresets(); preset->title; ++preset) {
        const QString title = QLatin1String(preset->title);
        presetTitles << title;
        const auto found = scriptCases().find(title);
        if (found != scriptCases().end()) {
            const QString text = QLatin1String(preset->script);
            runCase(QStringLiteral("shortcut ") + title,
                    {found->second, [text](OverlayActionsKeepMarks* t) { ScriptSeam::current().runWithShotView(t->view, text); }});
        } else if (scriptsListed().count(title) == 0) {
            unknown << QStringLiteral("shortcut ") + title;
        }
    }

    // The view's public slots, its own and its base's.
    QStringList slotSignatures;
    const QMetaObject& meta = ScreenShotView::staticMetaObject;
    for (int i = TrigerGraphicView::staticMetaObject.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Public) {
            continue;
        }
        const QString signature = QString::fromLatin1(method.methodSignature());
        slotSignatures << signature;
        const auto found = slotCases().find(signature);
        if (found != slotCases().end()) {
            runCase(QStringLiteral("slot ") + signature, found->second);
        } else if (slotsListed().count(signature) == 0) {
            unknown << QStringLiteral("slot ") + signature;
        }
    }

    for (const auto& [name, c] : mouseCases()) {
        runCase(QStringLiteral("mouse ") + name, c);
    }

    EXPECT_TRUE(unknown.isEmpty()) << "actions neither run nor listed: " << qPrintable(unknown.join(", "));
    // And the tables name nothing the sources no longer have.
    QStringList stale;
    for (const auto& [key, c] : shotActionCases()) {
        if (actions.keyToValue(key.toLatin1().constData()) < 0) {
            stale << QStringLiteral("ShotAction.") + key;
        }
    }
    for (const auto& [title, outcome] : scriptCases()) {
        if (!presetTitles.contains(title)) {
            stale << QStringLiteral("shortcut ") + title;
        }
    }
    for (const auto& [title, reason] : scriptsListed()) {
        if (!presetTitles.contains(title)) {
            stale << QStringLiteral("shortcut ") + title;
        }
    }
    for (const auto& [signature, c] : slotCases()) {
        if (!slotSignatures.contains(signature)) {
            stale << QStringLiteral("slot ") + signature;
        }
    }
    for (const auto& [signature, reason] : slotsListed()) {
        if (!slotSignatures.contains(signature)) {
            stale << QStringLiteral("slot ") + signature;
        }
    }
    EXPECT_TRUE(stale.isEmpty()) << "listed but not in the sources: " << qPrintable(stale.join(", "));
    std::cout << "[ OverlayActionsKeepMarks ] " << covered << " actions run with marks drawn" << std::endl;
}

} // namespace OverlayActionsKeepMarksTest
