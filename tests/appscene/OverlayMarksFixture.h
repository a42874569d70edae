#pragma once

// An overlay whose area holds a rectangle, an arrow and a text, and what an action run on it must
// do to them: carry them in what it hands on, ask first (the shot with its marks in the history
// either way), keep them (a change of the area undone in one step), show another shot with the
// way back, or take the screens again with the old shot in the history.
#include "OverlayTestSupport.h"
#include "SceneTestItems.h"
#include "ShotBarSettings.h"

#include "actions/BuiltInShortcutManage.h"
#include "actions/ScreenShotActBarConf.h"
#include "base/DialogUtils.h"
#include "base/ScriptEnums.h"
#include "base/seams/OcrSeam.h"
#include "editor/BtnActionGroup.h"
#include "editor/EditItem.h"
#include "editor/EditItemMeta.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "longshot/LongShotLauncher.h"
#include "longshot/LongShotWidget.h"
#include "notification/JuxMsgBox.h"
#include "ocr/OcrLanguage.h"
#include "pins/ScreenshotHistory.h"
#include "pins/ShotRectHistory.h"
#include "screenshot/QRCodeLayer.h"
#include "screenshot/ScreenPixmapItem.h"
#include "screenshot/ScreenShotEdit.h"
#include "support/StoreSetting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace OverlayMarks {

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
    // The screens are taken again under the marks, which stay; the history holds the shot they were
    // drawn on, which the previous screenshot brings back.
    Retakes,
    // As Keeps, and the next copy holds the marks, whatever the control did to the area's shape or
    // its edge.
    KeepsInOutput,
};

inline const char* nameOf(Outcome outcome)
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
    case Outcome::Retakes:
        return "takes the screens again";
    case Outcome::KeepsInOutput:
        return "keeps the marks in the next copy";
    }
    return "?";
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
    std::function<void(class OverlayMarksFixture*)> run;
};

class OverlayMarksFixture : public velmo::test::OverlayFixture
{
protected:
    void SetUp() override
    {
        useMonitorSize(QSize(480, 360));
        initMarkEdit();
        if (GetScreenShotActBarButtons().isEmpty()) {
            InitScreenShotActBarConf();
        }
        setClickActions();
        velmo::test::setStoreSetting(QStringLiteral("Screenshot.ConfirmOnCloseByKey"), true);
        velmo::test::setStoreSetting(QStringLiteral("Save.QuickSave"),
                                     saved.filePath(QStringLiteral("shot.png")));
        velmo::test::setStoreSetting(QStringLiteral("Save.QuickSave.whenConflict"), 1);
        velmo::test::setStoreSetting(QStringLiteral("Screenshot.qrCodeDetect"), int(QRCodeLayer::AutoEnable));
        PointInfoLoupe::setMaker(
            [](QWidget* parent, TrigerGraphicScene*) { return new velmo::test::FakeLoupe(parent); });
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
        velmo::test::setStoreSetting(QStringLiteral("Screenshot.ConfirmOnCloseByKey"), false);
        velmo::test::setStoreSetting(QStringLiteral("Save.QuickSave"), QString());
        velmo::test::ShotBarSettings::reset();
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
        velmo::test::ShotBarSettings::reset();
        surfaceA->setImage(pictureA);
        surfaceB->setImage(pictureB);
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
        return std::all_of(markIds.begin(), markIds.end(),
                           [&](const QString& id) { return now.contains(id); });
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
        QImage picture;
        // A copy with see-through parts (a shadow) reaches the clipboard once its file is written.
        (void)QTest::qWaitFor([&] { return !(picture = pictureHandedOnNow()).isNull(); }, 5000);
        return picture;
    }
    QImage pictureHandedOnNow()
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
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        if (mime && mime->hasImage()) {
            const QImage clipped = qvariant_cast<QImage>(mime->imageData());
            if (!clipped.isNull()) {
                return clipped;
            }
        }
        return QImage(saved.filePath(QStringLiteral("shot.png")));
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
inline int differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        return a.width() * a.height() + 1;
    }
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            count += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                         std::abs(qBlue(p) - qBlue(q)) >
                     24;
        }
    }
    return count;
}

// Whether `part` stands in `picture` at some place, as the marks inside a shadow or border do.
inline bool holds(const QImage& picture, const QImage& part)
{
    const auto at = [&](int dx, int dy) {
        return differing(picture.copy(dx, dy, part.width(), part.height()), part) <
               part.width() * part.height() / 100;
    };
    // Most often in the middle.
    if (picture.width() >= part.width() && picture.height() >= part.height() &&
        at((picture.width() - part.width()) / 2, (picture.height() - part.height()) / 2)) {
        return true;
    }
    for (int dy = 0; dy + part.height() <= picture.height(); ++dy) {
        for (int dx = 0; dx + part.width() <= picture.width(); ++dx) {
            if (at(dx, dy)) {
                return true;
            }
        }
    }
    return false;
}

inline void OverlayMarksFixture::check(const QString& name, const Case& c)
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
    case Outcome::KeepsInOutput:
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
        if (c.outcome == Outcome::KeepsInOutput) {
            view->runAction(ShotAction::Copy);
            QCoreApplication::processEvents();
            const QImage copied = handedOnPicture().convertToFormat(QImage::Format_RGB32);
            // The marks, clear of the corners a rounding takes off.
            const QImage inner = marked.copy(marked.rect().adjusted(16, 16, -16, -16));
            EXPECT_TRUE(holds(copied, inner)) << "the copy does not hold the marks";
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
        EXPECT_LT(
            differing(view->getRawPixmap(false).toImage().convertToFormat(QImage::Format_RGB32), marked),
            marked.width() * marked.height() / 100);
        break;
    }
    case Outcome::Retakes: {
        shotWithMarks();
        // What the screens show by the time they are taken again.
        const QImage laterA = velmo::test::overlayPattern(monitorSize, 200);
        surfaceA->setImage(laterA);
        surfaceB->setImage(velmo::test::overlayPattern(monitorSize, 230));
        QuestionAnswerer answer(true);
        c.run(this);
        const auto retaken = [&] {
            const QList<ScreenPixmapItem*> screens = view->bgLayer()->screenItems();
            return std::any_of(screens.begin(), screens.end(), [&](ScreenPixmapItem* screen) {
                return screen->pixmap().toImage().convertToFormat(QImage::Format_RGB32) ==
                       laterA.convertToFormat(QImage::Format_RGB32);
            });
        };
        ASSERT_TRUE(QTest::qWaitFor(retaken, 10000)) << "the screens were not taken again";
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }, 10000));
        EXPECT_TRUE(answer.asked.isEmpty()) << qPrintable(answer.asked.join('\n'));
        ASSERT_FALSE(ended());
        EXPECT_TRUE(marksKept());
        EXPECT_EQ(view->getShotRect(), area);
        EXPECT_TRUE(historyHoldsTheMarks()) << "the shot drawn on is not in the history";
        // The way back: the previous screenshot is the one drawn on, with its marks.
        view->setHistoryShot(-1);
        QCoreApplication::processEvents();
        EXPECT_EQ(view->getShotRect(), area);
        EXPECT_TRUE(marksKept());
        EXPECT_LT(
            differing(view->getRawPixmap(false).toImage().convertToFormat(QImage::Format_RGB32), marked),
            marked.width() * marked.height() / 100)
            << "the previous screenshot is not the one drawn on";
        break;
    }
    }
    closeOtherWindows();
}

} // namespace OverlayMarks
