// A pin's content leaving the pin (copied, quick-saved, printed, its text copied) and a pin
// replaced by pasted or dropped content.
#include "PinTestSupport.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "pins/PinWindowRoute.h"
#include "pins/ScaleOpacityIndicateItem.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "support/ImageTools.h"
#include "utils/ClipMetaData.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

// A kind with nothing to copy, as the live window-region pin.
class NothingToCopyPin : public PinWindow
{
public:
    NothingToCopyPin()
    {
        const QPoint at(300, 300);
        initFromContentSize(QSize(80, 60), &at);
    }
    QString kindName() const override { return QStringLiteral("WinRoi"); }
};

class PinCopySave : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        mSavedPin = GlobalSettings::instance().pin;
        mSavedSave = GlobalSettings::instance().save;
        mSavedSystem = GlobalSettings::instance().system;
        // The saving code reads these through the settings store, as the program registers them.
        ConfStorage* store = ConfStorage::instance();
        const QString after = QStringLiteral("Save.AfterSaveActions");
        if (!store->contains(after)) {
            store->registerConf(after, &GlobalSettings::instance().save.afterSaveActions);
        }
        const QString exif = QStringLiteral("Save.WriteExif");
        if (!store->contains(exif)) {
            store->registerConf(exif, &GlobalSettings::instance().save.writeExif);
        }
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        GlobalSettings::instance().pin = mSavedPin;
        GlobalSettings::instance().save = mSavedSave;
        GlobalSettings::instance().system = mSavedSystem;
        PinFixture::TearDown();
    }
    PinWindow* pinFrom(QMimeData& mime)
    {
        PinWindow* made = route()->LoadPinWindowFromMimeData(&mime, nullptr);
        EXPECT_NE(made, nullptr);
        if (made) {
            made->show();
        }
        return made;
    }
    PinWindowPixmap* imagePin()
    {
        QMimeData mime;
        mime.setImageData(makeTestImage(120, 90, qRgb(200, 40, mSeed++)));
        return qobject_cast<PinWindowPixmap*>(pinFrom(mime));
    }
    PinWindow* textPin(const QString& text)
    {
        QMimeData mime;
        mime.setText(text);
        return pinFrom(mime);
    }
    static QString tip(PinWindow* pin) { return pin->indicator() ? pin->indicator()->shownText() : QString(); }
    static QImage clipboardImage()
    {
        QImage image;
        waitFor([&image]() {
            image = QGuiApplication::clipboard()->image();
            return !image.isNull();
        });
        return image;
    }

    GlobalSettings::Pin mSavedPin;
    GlobalSettings::Save mSavedSave;
    GlobalSettings::System mSavedSystem;
    int mSeed = 1;
};

TEST_F(PinCopySave, CopiedImageCarriesThePinsOpacityUnlessTheSourceIsAsked)
{
    struct Case
    {
        const char* name;
        int saveCopyImageType;
        bool original;
        int expectedAlpha;
    };
    const Case cases[] = {
        {"as shown", 0, false, 128},
        {"source by setting", 1, false, 255},
        {"Copy Original Image", 0, true, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalSettings::instance().pin.saveCopyImageType = c.saveCopyImageType;
        PinWindowPixmap* p = imagePin();
        ASSERT_NE(p, nullptr);
        p->setWindowOpacity(0.5, false);
        QGuiApplication::clipboard()->clear();
        if (c.original) {
            QAction* original = p->actionCopyRawSizeImage();
            ASSERT_NE(original, nullptr) << "offered while the pin is faded";
            original->trigger();
        } else {
            p->copy();
        }
        const QImage copied = clipboardImage();
        ASSERT_FALSE(copied.isNull());
        EXPECT_EQ(copied.size(), QSize(120, 90));
        EXPECT_NEAR(qAlpha(copied.pixel(60, 45)), c.expectedAlpha, 2);
        const ClipMetaData meta = GetClipMetaDataToMimeData(QGuiApplication::clipboard()->mimeData());
        EXPECT_FALSE(meta.hasPastePos());
        EXPECT_EQ(meta.devicePixelRatio, 1.0);
        EXPECT_EQ(tip(p), QStringLiteral("Copied"));
        route()->closeAllPin();
    }
}

TEST_F(PinCopySave, CopyOfAKindWithNothingToCopyKeepsTheUsersClipboard)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's own text"));
    auto* p = new NothingToCopyPin;
    p->show();
    p->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own text"));
    EXPECT_EQ(tip(p), QStringLiteral("Copy Failed"));
    std::unique_ptr<QMenu> menu(p->buildMenu());
    const QStringList entries = pinMenuEntries(menu.get());
    EXPECT_FALSE(entries.contains(QStringLiteral("Mark")));
    EXPECT_FALSE(entries.contains(QStringLiteral("Hide Mark")));
    p->destoryPinNoConfirm();
}

TEST_F(PinCopySave, QuickSaveSaysSoOnlyWhenAFileIsWritten)
{
    struct Case
    {
        const char* name;
        QString pattern;
        bool saved;
    };
    // A file where the pattern wants a folder: nothing can be saved there.
    const QString blocker = mDir.filePath(QStringLiteral("blocker"));
    QFile block(blocker);
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    const Case cases[] = {
        {"writable folder", mDir.filePath(QStringLiteral("quick/%width%x%height%.png")), true},
        {"folder is a file", blocker + QStringLiteral("/inside/pin.png"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalSettings::instance().save.quickSave = c.pattern;
        GlobalSettings::instance().save.quickSaveShowNotification = false;
        GlobalSettings::instance().save.afterSaveActions = 3;
        GlobalSettings::instance().save.writeExif = true;
        QGuiApplication::clipboard()->clear();
        PinWindowPixmap* p = imagePin();
        ASSERT_NE(p, nullptr);
        mToasts.toasts.clear();
        p->quickSave();
        if (c.saved) {
            const QString path = mDir.filePath(QStringLiteral("quick/120x90.png"));
            EXPECT_TRUE(waitFor([&path]() { return QImage(path).size() == QSize(120, 90); }));
            EXPECT_EQ(tip(p), QStringLiteral("Quick Save"));
            const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->urls().value(0).toLocalFile(), QFileInfo(path).absoluteFilePath());
            EXPECT_EQ(clip->text(), QDir::toNativeSeparators(path));
            if (!QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty()) {
                EXPECT_TRUE(velmo::test::exiftoolTags(path).contains(QStringLiteral("DateTimeOriginal")))
                    << "\"Save.WriteExif\" is on";
            }
        } else {
            settle();
            EXPECT_NE(tip(p), QStringLiteral("Quick Save"));
            const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
            EXPECT_TRUE(!clip || !clip->hasUrls()) << "nothing saved, nothing to hand on";
        }
        route()->closeAllPin();
    }
}

TEST_F(PinCopySave, ImagePinAnswersTheFileNameVariables)
{
    PinWindowPixmap* p = imagePin();
    ASSERT_NE(p, nullptr);
    struct Case
    {
        const char* name;
        QString value;
        bool found;
    };
    const Case cases[] = {{"width", QStringLiteral("120"), true},
                          {"height", QStringLiteral("90"), true},
                          {"unknown", QString(), false}};
    for (const Case& c : cases) {
        bool found = false;
        EXPECT_EQ(p->fileNameVariable(QLatin1String(c.name), &found), c.value) << c.name;
        EXPECT_EQ(found, c.found) << c.name;
    }
}

TEST_F(PinCopySave, CopyTextEntriesFollowThePinnedText)
{
    PinWindow* text = textPin(QStringLiteral("pinned words"));
    ASSERT_NE(text, nullptr);
    std::unique_ptr<QMenu> menu(text->buildMenu());
    EXPECT_TRUE(pinMenuEntries(menu.get()).contains(QStringLiteral("Copy Plain Text")));
    text->copyPlainText();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("pinned words"));
    EXPECT_EQ(tip(text), QStringLiteral("Plain text copied"));
    text->copyHtmlText();
    EXPECT_EQ(tip(text), QStringLiteral("No HTML text to copy"));

    PinWindowPixmap* image = imagePin();
    ASSERT_NE(image, nullptr);
    std::unique_ptr<QMenu> imageMenu(image->buildMenu());
    const QStringList entries = pinMenuEntries(imageMenu.get());
    EXPECT_FALSE(entries.contains(QStringLiteral("Copy Plain Text")));
    EXPECT_FALSE(entries.contains(QStringLiteral("Copy Original Image"))) << "shown as its source";
    EXPECT_TRUE(entries.contains(QStringLiteral("Copy Image")));
    image->copyPlainText();
    EXPECT_EQ(tip(image), QStringLiteral("No plain text to copy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("pinned words"));
}

TEST_F(PinCopySave, PastedContentReplacesThePinAtItsCentre)
{
    struct Case
    {
        const char* name;
        int actionOnReplace;
        bool oldOnScreen;
        bool oldRowKept;
    };
    const Case cases[] = {
        {"no action", 0, true, true},
        {"close", 1, false, true},
        {"destroy", 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalSettings::instance().pin.actionOnReplace = c.actionOnReplace;
        QPointer<PinWindowPixmap> p = imagePin();
        ASSERT_NE(p, nullptr);
        p->moveWindowCenterBy(400, 300);
        const int id = p->recordId();
        QGuiApplication::clipboard()->setText(QStringLiteral("replacement %1").arg(c.name));
        p->replaceWithClipboardData();
        settle();
        PinWindow* made = nullptr;
        for (PinWindow* w : route()->pins()) {
            if (w->kindName() == QLatin1String("Text")) {
                made = w;
            }
        }
        ASSERT_NE(made, nullptr);
        EXPECT_NEAR(made->centerPos().x(), 400, 1);
        EXPECT_NEAR(made->centerPos().y(), 300, 1);
        EXPECT_EQ(!p.isNull() && p->isVisible(), c.oldOnScreen);
        EXPECT_EQ(countRows(QStringLiteral("id = %1").arg(id)), c.oldRowKept ? 1 : 0);
        route()->closeAllPin();
        settle();
    }
}

TEST_F(PinCopySave, DropReplacesThePinUnlessItsLockForbids)
{
    GlobalSettings::instance().pin.actionOnReplace = 0;
    PinWindowPixmap* p = imagePin();
    ASSERT_NE(p, nullptr);
    QMimeData dropped;
    dropped.setText(QStringLiteral("dropped text"));
    const auto drop = [&]() {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p, &enter);
        ASSERT_TRUE(enter.isAccepted()) << "every drag is welcome; the drop decides";
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p, &event);
    };

    p->setLocked(true);
    p->showTips(QString());
    drop();
    EXPECT_EQ(route()->pins().size(), 1);
    EXPECT_EQ(tip(p), QStringLiteral("Locked, right click to unlock")) << "the lock tip answers the drop";

    p->setLocked(false);
    drop();
    EXPECT_EQ(route()->pins().size(), 2) << "a drop from elsewhere pins the data";
}

TEST_F(PinCopySave, PrintWritesThePinToThePrintersFile)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        GTEST_SKIP() << "pdfinfo missing";
    }
    PinWindowPixmap* p = imagePin();
    ASSERT_NE(p, nullptr);
    const QString pdf = mDir.filePath(QStringLiteral("pin.pdf"));
    bool answered = false;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&]() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            if (dialog && dialog->isVisible()) {
                answer.stop();
                answered = true;
                dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                dialog->printer()->setOutputFileName(pdf);
                // Past the dialog's own set-up, which would put its chosen printer back.
                dialog->QDialog::done(QDialog::Accepted);
                return;
            }
        }
    });
    answer.start();
    p->print();
    EXPECT_TRUE(answered);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(15000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Pages:")));
}

} // namespace
