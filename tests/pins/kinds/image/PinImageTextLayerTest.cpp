// The text of image pins: recognised by the kit when the pin is made, laid over the picture,
// hidden and shown for each reason, copied, and kept with its marks across a restart.
#include "PinTestSupport.h"

#include "TranslationTestSupport.h"
#include "base/GlobalSettings.h"
#include "ocr/OcrConfirmedDialog.h"
#include "ocr/OcrLanguage.h"
#include "ocr/OcrTextBlockItem.h"
#include "ocr/OcrTextLayerItem.h"
#include "ocr/OcrTextLineItem.h"
#include "pins/PinGraphicView.h"
#include "pins/PinWindowRoute.h"
#include "pins/ScaleOpacityIndicateItem.h"
#include "pins/kinds/image/JuxFloatTextLayerItem.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "support/LogCapture.h"
#include "support/OcrTextImage.h"
#include "widget/JuxBubbleMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGraphicsItem>
#include <QJsonArray>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

#include <memory>

namespace {

class PinImageText : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        mSettings = GlobalSettings::instance();
        mEnglish = std::make_unique<TranslationTestSupport::EnglishRecognition>();
        GlobalSettings::instance().pin.defaultTextSelectable = true;
    }
    void TearDown() override
    {
        for (const QPointer<OcrConfirmedDialog>& dialog : resultDialogsGuarded()) {
            delete dialog.data();
        }
        PinFixture::TearDown();
        mEnglish.reset();
        GlobalSettings::instance() = mSettings;
    }
    PinWindowPixmap* pinImage(const QImage& image)
    {
        QMimeData mime;
        mime.setImageData(image);
        return qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
    }
    // Waits out a recognition running on the pin.
    static bool recognised(PinWindowPixmap* pin)
    {
        return waitFor([pin]() { return pin->ocrState() != 1; }, 60000);
    }
    static QImage helloImage()
    {
        return velmo::test::renderTextImage({QStringLiteral("Hello pinned world")});
    }
    static QString tip(PinWindow* pin)
    {
        return pin->indicator() ? pin->indicator()->shownText() : QString();
    }
    static QList<QPointer<OcrConfirmedDialog>> resultDialogsGuarded()
    {
        QList<QPointer<OcrConfirmedDialog>> found;
        for (OcrConfirmedDialog* dialog : resultDialogs()) {
            found << dialog;
        }
        return found;
    }
    static QList<OcrConfirmedDialog*> resultDialogs()
    {
        QList<OcrConfirmedDialog*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<OcrConfirmedDialog*>(widget)) {
                found << dialog;
            }
        }
        return found;
    }
    PinWindowPixmap* restartedPin()
    {
        PinWindowRoute* next = restart();
        return next->pins().size() == 1 ? qobject_cast<PinWindowPixmap*>(next->pins().first()) : nullptr;
    }
    GlobalSettings mSettings;
    std::unique_ptr<TranslationTestSupport::EnglishRecognition> mEnglish;
};

TEST_F(PinImageText, RecognisedTextLiesSelectableOverThePicture)
{
    PinWindowPixmap* pin = pinImage(helloImage());
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->ocrState(), 1) << "a new pin recognises its text at once";
    ASSERT_TRUE(recognised(pin));
    ASSERT_EQ(pin->ocrState(), 2);
    ASSERT_NE(pin->textLayer(), nullptr);
    EXPECT_TRUE(pin->isTextLayerVisible());
    EXPECT_EQ(velmo::test::wordsOf(pin->textLayer()->allText(0)),
              (QStringList{QStringLiteral("Hello"), QStringLiteral("pinned"), QStringLiteral("world")}));
    EXPECT_TRUE(pin->hasOcrTextJson());
    EXPECT_TRUE(pin->isTextSelectable());

    // The layer's blocks sit where the text is in the picture (logical pixels of the image).
    const QRectF block = pin->textRectAt(QPointF(60, 40));
    EXPECT_FALSE(block.isNull());
    EXPECT_TRUE(pin->textRectAt(QPointF(2, 2)).isNull()) << "the margin holds no text";

    std::unique_ptr<QMenu> menu(pin->buildMenu());
    EXPECT_TRUE(pinMenuEntries(menu.get()).contains(QStringLiteral("Text Selectable")));
    EXPECT_FALSE(pinMenuEntries(menu.get()).contains(QStringLiteral("Copy Selected Text")));
    QMenu* recognition = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->menu() && action->text() == QStringLiteral("Recognition")) {
            recognition = action->menu();
        }
    }
    ASSERT_NE(recognition, nullptr);
    EXPECT_EQ(pinMenuEntries(recognition).value(0), QStringLiteral("Copy All Text"));

    ASSERT_TRUE(pin->selectAllText());
    std::unique_ptr<QMenu> selected(pin->buildMenu());
    EXPECT_TRUE(pinMenuEntries(selected.get()).contains(QStringLiteral("Copy Selected Text")));
}

TEST_F(PinImageText, EachHideReasonHidesTheSameLayerUntilItGoes)
{
    PinWindowPixmap* pin = pinImage(helloImage());
    ASSERT_NE(pin, nullptr);
    ASSERT_TRUE(recognised(pin));
    JuxFloatTextLayerItem* layer = pin->textLayer();
    ASSERT_NE(layer, nullptr);
    const struct
    {
        const char* name;
        std::function<void(bool)> hide;
    } reasons[] = {
        {"text selection off", [pin](bool on) { pin->setTextSelectable(!on); }},
        {"thumbnail mode", [pin](bool on) { pin->setDisplayMode(on ? 1 : 0); }},
        {"a reason of the caller", [pin](bool on) { pin->setLayerHidden(QStringLiteral("Other"), on); }},
    };
    for (const auto& reason : reasons) {
        reason.hide(true);
        EXPECT_FALSE(pin->isTextLayerVisible()) << reason.name;
        EXPECT_FALSE(pin->selectAllText()) << reason.name;
        reason.hide(false);
        EXPECT_TRUE(pin->isTextLayerVisible()) << reason.name;
        EXPECT_EQ(pin->textLayer(), layer) << reason.name << ": kept, not rebuilt";
        EXPECT_NE(pin->ocrState(), 1) << reason.name << ": no second recognition";
    }
    // Two reasons at once: the layer shows only when both are gone.
    pin->setTextSelectable(false);
    pin->setLayerHidden(QStringLiteral("Other"), true);
    pin->setTextSelectable(true);
    EXPECT_FALSE(pin->isTextLayerVisible());
    pin->setLayerHidden(QStringLiteral("Other"), false);
    EXPECT_TRUE(pin->isTextLayerVisible());

    GlobalSettings::instance().pin.textSelectableInRoiMode = true;
    pin->setDisplayMode(1);
    EXPECT_TRUE(pin->isTextLayerVisible()) << "selectable in thumbnail mode when set so";
}

TEST_F(PinImageText, SelectabilityStartsRecognitionOnlyWhenNeeded)
{
    GlobalSettings::instance().pin.defaultTextSelectable = false;
    PinWindowPixmap* pin = pinImage(helloImage());
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->ocrState(), 0) << "nothing recognised while text is not selectable";
    EXPECT_FALSE(pin->isTextSelectable());
    pin->setTextSelectable(true);
    EXPECT_EQ(tip(pin), QStringLiteral("Recognizing text..."));
    EXPECT_EQ(pin->ocrState(), 1);
    pin->setTextSelectable(false);
    EXPECT_EQ(pin->ocrState(), 1) << "a change while recognising is ignored";
    ASSERT_TRUE(recognised(pin));
    EXPECT_TRUE(pin->isTextLayerVisible());

    QImage blank(200, 80, QImage::Format_RGB32);
    blank.fill(Qt::white);
    PinWindowPixmap* empty = pinImage(blank);
    ASSERT_NE(empty, nullptr);
    empty->setTextSelectable(true);
    ASSERT_TRUE(recognised(empty));
    EXPECT_EQ(empty->ocrState(), 3);
    EXPECT_EQ(empty->textLayer(), nullptr);
    empty->setTextSelectable(true);
    EXPECT_EQ(tip(empty), QStringLiteral("No text detected"));
    EXPECT_NE(empty->ocrState(), 1);
    std::unique_ptr<QMenu> menu(empty->buildMenu());
    EXPECT_FALSE(pinMenuEntries(menu.get()).contains(QStringLiteral("Text Selectable")));

    // A recognition replaced by another: only the new one's result reaches the pin.
    PinWindowPixmap* again = pinImage(velmo::test::renderTextImage({QStringLiteral("Second picture")}));
    ASSERT_NE(again, nullptr);
    again->detectText(GetOcrLanguage());
    ASSERT_TRUE(recognised(again));
    EXPECT_EQ(again->ocrState(), 2);
    settle();
    EXPECT_EQ(again->ocrState(), 2);

    JuxOcr::OcrLanguageInfo missing = GetOcrLanguage();
    missing.modelPath = mDir.filePath(QStringLiteral("no-model"));
    again->detectText(missing);
    EXPECT_EQ(tip(again), QStringLiteral("Language not supported"));
    EXPECT_NE(again->ocrState(), 1);
}

TEST_F(PinImageText, CopyCommandsFollowShowDialogWhen)
{
    PinWindowPixmap* pin = pinImage(helloImage());
    ASSERT_NE(pin, nullptr);
    ASSERT_TRUE(recognised(pin));
    ASSERT_NE(pin->textLayer(), nullptr);
    const QString all = pin->textLayer()->allText(GlobalSettings::instance().system.ocrLayout);
    QClipboard* clipboard = QApplication::clipboard();

    // "Copy Pin all text" off: straight to the clipboard.
    GlobalSettings::instance().system.copyTextConfirmation = 1 | 2;
    clipboard->setText(QStringLiteral("before"));
    pin->copyOcrText();
    EXPECT_EQ(clipboard->text(), all);
    EXPECT_TRUE(resultDialogs().isEmpty());

    // On: the result dialog with the pin's result, and the text copied all the same ("Detect Text
    // And Copy" copies as its name says).
    GlobalSettings::instance().system.copyTextConfirmation = 4;
    clipboard->setText(QStringLiteral("before"));
    pin->copyOcrText();
    EXPECT_EQ(clipboard->text(), all);
    ASSERT_EQ(resultDialogs().size(), 1);
    EXPECT_NE(pin->ocrState(), 1) << "the dialog shows the pin's result without recognising";
    delete resultDialogs().first();

    // A selection with "Copy Pin selected text" off copies only the selection.
    GlobalSettings::instance().system.copyTextConfirmation = 4;
    pin->textLayer()->ocrLayer()->selectAll();
    pin->copyOcrText();
    EXPECT_EQ(clipboard->text(), pin->textLayer()->selectedText(GlobalSettings::instance().system.ocrLayout));
    EXPECT_TRUE(resultDialogs().isEmpty());

    // The plain copy never opens the dialog.
    GlobalSettings::instance().system.copyTextConfirmation = 7;
    pin->textLayer()->ocrLayer()->clearSelection();
    clipboard->setText(QStringLiteral("before"));
    pin->copyText();
    EXPECT_EQ(clipboard->text(), all);
    EXPECT_EQ(tip(pin), QStringLiteral("Copy All Text"));
    EXPECT_TRUE(resultDialogs().isEmpty());
}

TEST_F(PinImageText, PinsWithoutRecognisedTextCopyNothing)
{
    QImage blank(200, 80, QImage::Format_RGB32);
    blank.fill(Qt::white);
    PinWindowPixmap* pin = pinImage(blank);
    ASSERT_NE(pin, nullptr);
    ASSERT_TRUE(recognised(pin));
    ASSERT_EQ(pin->ocrState(), 3);
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    pin->copyOcrText();
    pin->copyText();
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
    EXPECT_EQ(tip(pin), QStringLiteral("No Text"));
    EXPECT_TRUE(resultDialogs().isEmpty());

    // Never recognised: the result dialog recognises the picture itself.
    GlobalSettings::instance().pin.defaultTextSelectable = false;
    PinWindowPixmap* fresh = pinImage(helloImage());
    ASSERT_NE(fresh, nullptr);
    fresh->copyOcrText();
    EXPECT_EQ(resultDialogs().size(), 1);
}

TEST_F(PinImageText, MarksComeBackAfterARestartWithoutASecondRecognition)
{
    PinWindowPixmap* pin = pinImage(helloImage());
    ASSERT_NE(pin, nullptr);
    ASSERT_TRUE(recognised(pin));
    ASSERT_NE(pin->textLayer(), nullptr);
    OcrTextLayerItem* layer = pin->textLayer()->ocrLayer();
    layer->selectAll();
    layer->applyTool(OcrTextLayerItem::ToolHighlighter);
    const QJsonObject marks = layer->highlightData();
    ASSERT_FALSE(marks.isEmpty());
    EXPECT_EQ(pin->getOcrTextHighlightData(), marks);
    const QString text = pin->textLayer()->allText(0);
    pin->saveData();
    settle();

    velmo::test::LogCapture log;
    PinWindowPixmap* back = restartedPin();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ocrState(), 2) << "rebuilt from the stored result, not recognised again";
    ASSERT_NE(back->textLayer(), nullptr);
    EXPECT_EQ(back->textLayer()->allText(0), text);
    EXPECT_EQ(back->textLayer()->highlightData(), marks);
    EXPECT_EQ(back->getOcrTextHighlightData(), marks);
    EXPECT_FALSE(log.contains(QStringLiteral("[PinWindowPixmap::detectText] Recognising")));

    // A new recognition of the pin drops the marks.
    back->detectText(GetOcrLanguage());
    ASSERT_TRUE(recognised(back));
    EXPECT_TRUE(back->getOcrTextHighlightData().isEmpty());
}

TEST_F(PinImageText, AStoredResultOfAnotherShapeIsRecognisedAgain)
{
    const struct
    {
        const char* name;
        QVariant stored;
    } cases[] = {
        {"text", QStringLiteral("not json")},
        {"an array", QVariant::fromValue(QJsonDocument(QJsonArray{1, 2}))},
        {"a line with more positions than letters",
         QVariant::fromValue(QJsonDocument::fromJson(
             R"({"language":"en-us","logicalPixel":true,"blocks":[{"lines":[{"text":"a","box":[],)"
             R"("leftPos":[0,1,2,3],"centerPos":[0,1,2,3],"rightPos":[0,1,2,3],"vertical":false}],)"
             R"("outline":[],"textRegion":true,"direction":0,"alignment":0}],"highlightData":{"0":{}}})"))},
    };
    for (const auto& c : cases) {
        PinWindowPixmap* pin = pinImage(helloImage());
        ASSERT_NE(pin, nullptr) << c.name;
        ASSERT_TRUE(recognised(pin)) << c.name;
        pin->pinData().setValue(QStringLiteral("OcrTextJson"), c.stored);
        pin->saveData();
        settle();
        PinWindowPixmap* back = restartedPin();
        ASSERT_NE(back, nullptr) << c.name;
        EXPECT_EQ(back->ocrState(), 1) << c.name << ": recognised again";
        ASSERT_TRUE(recognised(back)) << c.name;
        EXPECT_EQ(back->ocrState(), 2) << c.name;
        EXPECT_TRUE(back->getOcrTextHighlightData().isEmpty()) << c.name;
        back->destoryPinNoConfirm();
        settle();
    }
}

TEST_F(PinImageText, RenderingsForCopyAndSaveLeaveTheSelectionOut)
{
    PinWindowPixmap* pin = pinImage(helloImage());
    ASSERT_NE(pin, nullptr);
    ASSERT_TRUE(recognised(pin));
    ASSERT_NE(pin->textLayer(), nullptr);
    OcrTextLayerItem* layer = pin->textLayer()->ocrLayer();
    const QImage plain = pin->grabPixmap(true).toImage();
    ASSERT_FALSE(plain.isNull());

    const struct
    {
        const char* name;
        std::function<QImage()> render;
    } roads[] = {
        {"the copy and save picture", [pin] { return pin->exportPixmap(true).toImage(); }},
        {"the picture as shown", [pin] { return pin->grabPixmap(false, 1.0).toImage(); }},
        {"the route's grab (drag, batch save)", [this, pin] { return route()->grabPixmap(pin).toImage(); }},
        {"Copy Image",
         [pin] {
             pin->actionCopyImage()->trigger();
             return QApplication::clipboard()->image();
         }},
    };
    // The selection paints over the text; a probe where it lies shows whether it got in.
    layer->selectAll();
    ASSERT_TRUE(pin->textLayer()->hasSelection());
    const QRectF selected = layer->blocks().first()->lines().first()->selectionSceneRect();
    ASSERT_FALSE(selected.isEmpty());
    const QPoint probe = (selected.center() * plain.devicePixelRatio()).toPoint();
    ASSERT_TRUE(plain.rect().contains(probe));
    for (const auto& road : roads) {
        const QImage image = road.render().convertToFormat(plain.format());
        ASSERT_EQ(image.size(), plain.size()) << road.name;
        EXPECT_EQ(image.pixel(probe), plain.pixel(probe)) << road.name;
        EXPECT_TRUE(image == plain) << road.name << ": the whole picture as without a selection";
    }
    EXPECT_TRUE(pin->textLayer()->hasSelection()) << "the selection stays";
    EXPECT_FALSE(layer->selectionHiddenStates().contains(true)) << "and shows again";

    // A selection the marks keep hidden stays hidden after a grab; a plain one shows again.
    layer->applyTool(OcrTextLayerItem::ToolHighlighter);
    const QVector<bool> marked = layer->selectionHiddenStates();
    ASSERT_TRUE(marked.contains(true));
    pin->grabPixmap(true);
    EXPECT_EQ(layer->selectionHiddenStates(), marked);
    layer->clearSelection();
    layer->setSelectionHidden(false);
    layer->selectAll();
    pin->grabPixmap(true);
    EXPECT_FALSE(layer->selectionHiddenStates().contains(true));
}

TEST_F(PinImageText, ADragOnTheTextSelectsItAndElsewhereMovesThePin)
{
    PinWindowPixmap* pin = pinImage(helloImage());
    ASSERT_NE(pin, nullptr);
    ASSERT_TRUE(recognised(pin));
    ASSERT_NE(pin->textLayer(), nullptr);
    const QRectF text = pin->textRectAt(QPointF(60, 40));
    ASSERT_FALSE(text.isNull());
    QWidget* viewport = pin->view()->viewport();
    const auto global = [pin, viewport](QPointF scene) {
        return viewport->mapToGlobal(pin->view()->mapFromScene(scene));
    };
    const QPointF across(text.width() - 12, 3);
    const struct
    {
        const char* name;
        bool selectable;
        QPointF from;
        bool selects;
    } cases[] = {
        {"on the text", true, QPointF(text.left() + 6, text.center().y() - 1), true},
        {"on the margin", true, QPointF(2, 2), false},
        {"on the text while text selection is off", false, QPointF(text.left() + 6, text.center().y() - 1),
         false},
    };
    for (const auto& c : cases) {
        pin->setTextSelectable(c.selectable);
        pin->textLayer()->ocrLayer()->clearSelection();
        const QPoint before = pin->pos();
        sendMouseDrag(viewport, Qt::LeftButton, global(c.from), global(c.from + across));
        settle();
        EXPECT_EQ(pin->textLayer()->hasSelection(), c.selects) << c.name;
        EXPECT_EQ(pin->pos() == before, c.selects)
            << c.name << ": the pin moves unless the text took the drag";
    }
}

TEST_F(PinImageText, DragPictureKeepsToItsBounds)
{
    QStringList lines;
    for (int i = 0; i < 100; ++i) {
        lines << QStringLiteral("line %1").arg(i);
    }
    const QPixmap picture = JuxFloatTextLayerItem::makeDragPixmap(lines.join('\n'), 1.0);
    EXPECT_LE(picture.width(), 500);
    EXPECT_LE(picture.height(), 300);
    EXPECT_GT(picture.height(), 250) << "as many lines as fit";
    const QPixmap one = JuxFloatTextLayerItem::makeDragPixmap(QStringLiteral("short"), 1.0);
    EXPECT_LT(one.height(), 60);
    EXPECT_LT(one.width(), 200);
}

} // namespace
