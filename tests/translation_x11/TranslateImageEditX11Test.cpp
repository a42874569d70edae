// The image edit window's Translate button opens the same translation window as the overlay's
// Translate: a shot of a window showing "Hello world", and that shot in the image edit window,
// each read by the window and translated by the loopback service, end in the same blocks and
// the same translation.
#include "TranslationTestSupport.h"

#include "base/GlobalSettings.h"
#include "core/VelmoScript.h"
#include "editor/BtnActionGroup.h"
#include "editor/InitMarkEdit.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "screenmanager/JuxScreenManager.h"
#include "support/StoreFolder.h"
#include "translation/ImageTranslateResultWidget.h"
#include "translation/JuxTranslateDialog.h"
#include "utils/JuxLocalStorage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace TranslateImageEditX11Test {

using TranslationTestSupport::LoopbackService;

class TranslateFromImageEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GlobalSettings::instance().system.translateLanguage = QStringLiteral("fr-fr");
        JuxScreenManager::init({});
        initMarkEdit();
        LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
    }
    void TearDown() override
    {
        if (editWindow) {
            editWindow->close();
        }
        for (JuxTranslateDialog* dialog : TranslationTestSupport::openDialogs()) {
            delete dialog;
        }
        VelmoScript::release();
        JuxScreenManager::release();
        GlobalSettings::instance().system.translateLanguage = QStringLiteral("follow_software");
    }

    // The translation window the opener made, once it has read its picture and got the answer.
    JuxTranslateDialog* openedBy(const std::function<void()>& open, const char* name)
    {
        const QList<JuxTranslateDialog*> before = TranslationTestSupport::openDialogs();
        service.server().clearRequests();
        open();
        JuxTranslateDialog* opened = nullptr;
        const bool appeared = QTest::qWaitFor(
            [&] {
                for (JuxTranslateDialog* dialog : TranslationTestSupport::openDialogs()) {
                    if (!before.contains(dialog)) {
                        opened = dialog;
                    }
                }
                return opened != nullptr;
            },
            10000);
        if (!appeared) {
            ADD_FAILURE() << name << ": no translation window opened";
            return nullptr;
        }
        EXPECT_TRUE(TranslationTestSupport::waitUntilSettled(*opened, 60000)) << name;
        EXPECT_FALSE(TranslationTestSupport::showsError(*opened))
            << name << ": " << TranslationTestSupport::errorText(*opened).toStdString();
        EXPECT_EQ(service.server().requestCount(LoopbackService::kImagePath), 1) << name;
        return opened;
    }

    velmo::test::StoreFolder dir;
    LoopbackService service;
    TranslationTestSupport::EnglishRecognition recognition;
    QPointer<ImageEditWindow> editWindow;
};

QAbstractButton* translateButton(ImageEditWindow* window)
{
    for (QAbstractButton* button : window->buttonGroup()->buttons()) {
        if (button->toolTip().contains(QLatin1String("Translate"))) {
            return button;
        }
    }
    return nullptr;
}

TEST_F(TranslateFromImageEdit, TheImageEditWindowsTranslateOpensTheWindowTheOverlayOpens)
{
    QLabel shown;
    const QRect area = TranslationTestSupport::showHelloWorld(shown, service);
    ASSERT_FALSE(area.isEmpty()) << "the window to shoot was not shown";
    QImage shot;

    struct Opener
    {
        const char* name;
        std::function<void()> open;
    };
    const Opener openers[] = {
        {"the overlay's Translate",
         [&] {
             runScript(VelmoScript::instance(),
                       QStringLiteral("velmo.directScreenShot(velmo.genRect(%1, %2, %3, %4), ShotAction.Translate)")
                           .arg(area.x())
                           .arg(area.y())
                           .arg(area.width())
                           .arg(area.height()));
         }},
        {"the image edit window's Translate",
         [&] {
             editWindow = new ImageEditWindow(shot);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(editWindow.data()));
             QAbstractButton* button = translateButton(editWindow);
             ASSERT_NE(button, nullptr);
             ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, 5000));
             QTest::mouseClick(button, Qt::LeftButton);
         }},
    };
    QList<JuxTranslateDialog*> dialogs;
    for (const Opener& opener : openers) {
        JuxTranslateDialog* dialog = openedBy(opener.open, opener.name);
        ASSERT_NE(dialog, nullptr) << opener.name;
        EXPECT_EQ(dialog->kind(), TranslateDialogImage) << opener.name;
        EXPECT_TRUE(dialog->isImageMode()) << opener.name;
        EXPECT_TRUE(dialog->isVisible()) << opener.name;
        const QJsonArray sent = service.requestBodies(LoopbackService::kImagePath).value(0).value("blocks").toArray();
        ASSERT_EQ(sent.size(), 1) << opener.name;
        EXPECT_EQ(sent[0].toObject().value("text").toString().simplified(), QStringLiteral("Hello world")) << opener.name;
        EXPECT_EQ(dialog->result().value("translatedText").toString().simplified(), QStringLiteral("Bonjour le monde"))
            << opener.name;
        if (shot.isNull()) {
            shot = dialog->resultView()->sourceImage();
        }
        dialogs << dialog;
    }
    // The same picture read the same way: the same blocks went out and the same result came back.
    EXPECT_EQ(dialogs[1]->resultView()->sourceImage(), dialogs[0]->resultView()->sourceImage());
    EXPECT_EQ(dialogs[1]->requestBlocks(), dialogs[0]->requestBlocks());
    EXPECT_EQ(dialogs[1]->result(), dialogs[0]->result());
}

} // namespace TranslateImageEditX11Test
