#include "PinTestSupport.h"

#include "base/GlobalSettings.h"
#include "base/seams/TranslationSeam.h"
#include "widget/LoadingLabel.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/text/PinGraphicsTextItem.h"
#include "pins/kinds/text/PinWindowText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace {

// Records in-place translation requests; answers only when told.
class FakeTextTranslator : public TranslationSeam
{
public:
    FakeTextTranslator() { TranslationSeam::install(this); }
    ~FakeTextTranslator() override { TranslationSeam::install(nullptr); }
    bool translateText(QObject*, const QString&, const QString& text, const QString& to, const QString&,
                       TextFinished finished) override
    {
        languages << to;
        texts << text;
        pending = std::move(finished);
        return true;
    }
    QStringList languages;
    QStringList texts;
    TextFinished pending;
};

class TextPinTest : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        mSaved = GlobalSettings::instance().pin;
        mSavedSystem = GlobalSettings::instance().system;
    }
    void TearDown() override
    {
        GlobalSettings::instance().pin = mSaved;
        GlobalSettings::instance().system = mSavedSystem;
        PinWindowText::setLongTextQuestion(nullptr);
        PinFixture::TearDown();
    }
    PinWindowText* pin(const QString& text, const QString& html = QString())
    {
        QMimeData mime;
        if (!text.isNull()) {
            mime.setText(text);
        }
        if (!html.isEmpty()) {
            mime.setHtml(html);
        }
        return qobject_cast<PinWindowText*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
    }
    static QStringList texts(QMenu* menu)
    {
        QStringList out;
        for (QAction* action : menu->actions()) {
            out << action->text();
        }
        return out;
    }
    GlobalSettings::Pin mSaved;
    GlobalSettings::System mSavedSystem;
};

} // namespace

TEST(TextPinHtml, FirstStyleAndColours)
{
    struct StyleCase
    {
        const char* html;
        const char* style;
    };
    const StyleCase styles[] = {
        {"<div style=\"color:#ff0000;\">x</div>", "color:#ff0000;"},
        {"<span class=a style=\"font-family:&quotArial&quot;\">x</span>", "font-family: Arial ;"},
        {"<p style=\"color:red;\"><div style=\"color:#00ff00;\">x</div></p>", ""},
        {"<div>plain</div>", ""},
    };
    for (const StyleCase& c : styles) {
        EXPECT_EQ(PinGraphicsTextItem::firstStyleAttribute(QLatin1String(c.html)), QLatin1String(c.style)) << c.html;
    }
    struct ColorCase
    {
        const char* value;
        QColor colour;
    };
    const ColorCase colours[] = {
        {"#ff8800", QColor(255, 136, 0)},
        {" rgb(0,0,255)", QColor(0, 0, 255)},
        {"RGB(1, 2, 3)", QColor(1, 2, 3)},
        {"rgb(300,0,0)", QColor()},
        {"rgb( 0,0,255)", QColor()},
        {"red", QColor()},
    };
    for (const ColorCase& c : colours) {
        const QColor got = PinGraphicsTextItem::parseHtmlColor(QLatin1String(c.value));
        EXPECT_EQ(got.isValid(), c.colour.isValid()) << c.value;
        if (c.colour.isValid()) {
            EXPECT_EQ(got, c.colour) << c.value;
        }
    }
}

TEST_F(TextPinTest, LongTextAsksFirst)
{
    int asked = 0;
    bool tick = false;
    PinWindowText::setLongTextQuestion([&](int, bool* notAskAgain) {
        ++asked;
        *notAskAgain = tick;
        return false;
    });
    GlobalSettings::instance().pin.textLongTextWarning = true;
    PinWindowText* exact = pin(QString(PinWindowText::kLongTextThreshold, QLatin1Char('a')));
    EXPECT_NE(exact, nullptr);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(pin(QString(PinWindowText::kLongTextThreshold + 1, QLatin1Char('a'))), nullptr);
    EXPECT_EQ(asked, 1);
    // Declined with the box ticked: no pin, and the warning is off from now on.
    tick = true;
    EXPECT_EQ(pin(QString(PinWindowText::kLongTextThreshold + 1, QLatin1Char('b'))), nullptr);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(GlobalSettings::instance().pin.textLongTextWarning);
    EXPECT_NE(pin(QString(PinWindowText::kLongTextThreshold + 1, QLatin1Char('c'))), nullptr);
    EXPECT_EQ(asked, 2);
}

TEST_F(TextPinTest, HtmlColoursAndPlainFallbacks)
{
    GlobalSettings::instance().pin.textDisplayHtmlStyle = true;
    PinWindowText* styled =
        pin(QStringLiteral("Hello"),
            QStringLiteral("<div style=\"color:#ff0000;background-color:rgb(0,0,255);\">Hello</div>"));
    ASSERT_NE(styled, nullptr);
    EXPECT_EQ(styled->textItem()->defaultTextColor(), QColor(255, 0, 0));
    EXPECT_EQ(styled->textItem()->backgroundColor(), QColor(0, 0, 255));

    // No closing semicolon: the default colour.
    PinWindowText* open = pin(QStringLiteral("Hi"), QStringLiteral("<div style=\"color:#ff0000\">Hi</div>"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->textItem()->defaultTextColor(), PinGraphicsTextItem::themeTextColor());

    // HTML without text: pinned, and the plain display renders the HTML's text.
    PinWindowText* htmlOnly = pin(QString(), QStringLiteral("<b>Bold words</b>"));
    ASSERT_NE(htmlOnly, nullptr);
    EXPECT_TRUE(htmlOnly->pinData().contains(QStringLiteral("MimeHtml")));
    EXPECT_FALSE(htmlOnly->pinData().contains(QStringLiteral("MimeText")));
    htmlOnly->setIgnoreFormat(true);
    EXPECT_EQ(htmlOnly->textItem()->toPlainText(), QStringLiteral("Bold words"));

    // Presentation HTML is pinned as plain text, and ignoring a format it has not does nothing.
    PinWindowText* slides =
        pin(QStringLiteral("Slide"),
            QStringLiteral("<html><head><meta name=Generator content=\"Microsoft PowerPoint 15\"></head>"
                           "<body>Slide</body></html>"));
    ASSERT_NE(slides, nullptr);
    EXPECT_FALSE(slides->pinData().contains(QStringLiteral("MimeHtml")));
    slides->setIgnoreFormat(true);
    EXPECT_FALSE(slides->pinData().contains(QStringLiteral("IgnoreFormat")));
    std::unique_ptr<QMenu> menu(slides->buildMenu());
    EXPECT_FALSE(texts(menu.get()).contains(QStringLiteral("Ignore Format")));
}

TEST_F(TextPinTest, HtmlLoadsNoResources)
{
    const QString image = mDir.filePath(QStringLiteral("secret.png"));
    ASSERT_TRUE(makeTestImage(30, 30, qRgb(1, 2, 3)).save(image));
    const QUrl url = QUrl::fromLocalFile(image);
    PinWindowText* shown =
        pin(QStringLiteral("x"), QStringLiteral("<p>x<img src=\"%1\"><img src=\"http://127.0.0.1:9/a.png\"></p>")
                                     .arg(url.toString()));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->textItem()->document()->resource(QTextDocument::ImageResource, url).isValid());
}

TEST_F(TextPinTest, SelectModeCopyAndThumbnail)
{
    GlobalSettings::instance().pin.defaultTextSelectable = true;
    GlobalSettings::instance().pin.textSelectableInRoiMode = false;
    PinWindowText* text = pin(QStringLiteral("one two three"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isSelectMode());
    // Copy with nothing selected takes the whole text.
    QApplication::clipboard()->clear();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(text->scene(), &activate);
    text->scene()->setFocusItem(text->textItem());
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::sendEvent(text->scene(), &copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("one two three"));

    text->setDisplayMode(1, QPoint(INT_MIN, INT_MIN));
    EXPECT_FALSE(text->textItem()->isSelectMode());
    EXPECT_TRUE(text->pinData().getBool(QStringLiteral("TextSelectable"), false));
    text->setDisplayMode(0, QPoint(0, 0));
    EXPECT_TRUE(text->textItem()->isSelectMode());

    text->switchSelectMode(false);
    EXPECT_FALSE(text->isSelectMode());
    EXPECT_FALSE(text->pinData().getBool(QStringLiteral("TextSelectable"), true));
}

TEST_F(TextPinTest, MenuShowsIgnoreFormatByTheSetting)
{
    GlobalSettings::instance().pin.textDisplayHtmlStyle = false;
    PinWindowText* text = pin(QStringLiteral("Hello"), QStringLiteral("<i>Hello</i>"));
    ASSERT_NE(text, nullptr);
    std::unique_ptr<QMenu> menu(new QMenu);
    text->fillMenu(menu.get());
    QAction* ignore = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Ignore Format")) {
            ignore = action;
        }
    }
    ASSERT_NE(ignore, nullptr);
    EXPECT_TRUE(ignore->isChecked());
    EXPECT_FALSE(text->isIgnoreFormat());
    EXPECT_EQ(texts(menu.get()), (QStringList{QStringLiteral("Text Selectable"), QStringLiteral("Ignore Format"),
                                              QStringLiteral("Translate")}));
}

TEST_F(TextPinTest, InPlaceTranslationUsesTheConfiguredLanguage)
{
    FakeTextTranslator translator;
    GlobalSettings::instance().system.translationMode = 2;
    struct Case
    {
        const char* setting;
        const char* appLanguage;
        const char* expected;
    };
    const Case cases[] = {{"de", "fr", "de"}, {"follow_software", "fr", "fr"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        GlobalSettings::instance().system.translateLanguage = QLatin1String(c.setting);
        qApp->setProperty("AppLanguage", QLatin1String(c.appLanguage));
        PinWindowText* text = pin(QStringLiteral("Guten Tag %1").arg(QLatin1String(c.setting)));
        ASSERT_NE(text, nullptr);
        translator.languages.clear();
        text->translate(true);
        text->translate(true);
        // One request while it runs.
        ASSERT_EQ(translator.languages.size(), 1);
        EXPECT_EQ(translator.languages.first(), QLatin1String(c.expected));
        EXPECT_TRUE(text->isTranslateState());
        translator.pending(QString(), QString(), QStringLiteral("Good day"));
        EXPECT_EQ(text->textItem()->toPlainText(), QStringLiteral("Good day"));
        text->translate(false);
        EXPECT_EQ(text->textItem()->toPlainText(), QStringLiteral("Guten Tag %1").arg(QLatin1String(c.setting)));
    }
    qApp->setProperty("AppLanguage", QVariant());
}

TEST_F(TextPinTest, FailedOrMissingTranslationShowsThePinnedText)
{
    GlobalSettings::instance().system.translationMode = 2;
    PinWindowText* text = pin(QStringLiteral("Hallo"));
    ASSERT_NE(text, nullptr);
    // Without the service (no endpoint in this process) the request fails: the pin stays on its
    // own text.
    text->translate(true);
    ASSERT_TRUE(QTest::qWaitFor([text] { return !text->isTranslatePending(); }, 10000));
    EXPECT_FALSE(text->isTranslateState());
    {
        // The error is told whole, as a notice of its own, not cut to the pin's width over its text.
        PinToastRecorder toasts;
        FakeTextTranslator translator;
        text->translate(true);
        const QString error =
            QStringLiteral("Error transferring https://example.invalid/translate - server replied");
        translator.pending(error, QString(), QString());
        EXPECT_EQ(toasts.toasts, QStringList{QStringLiteral("Translation failed: ") + error});
    }
    EXPECT_FALSE(text->isTranslateState());
    EXPECT_EQ(text->textItem()->toPlainText(), QStringLiteral("Hallo"));

    // Stored in the translated mode without a translation: back in the pinned text.
    text->pinData().setValue(QStringLiteral("TextDisplayMode"), 1);
    text->saveData();
    PinWindowRoute* next = restart();
    ASSERT_EQ(next->pins().size(), 1);
    auto* back = qobject_cast<PinWindowText*>(next->pins().first());
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isTranslateState());
    EXPECT_EQ(back->textItem()->toPlainText(), QStringLiteral("Hallo"));
}

// While a translation is on its way, the pin shows a loading card; the answer or a failure
// takes it away.
TEST_F(TextPinTest, PendingTranslationShowsTheLoadingCard)
{
    GlobalSettings::instance().system.translationMode = 2;
    FakeTextTranslator translator;
    PinWindowText* text = pin(QStringLiteral("Hallo"));
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->isLoadingShown());
    text->translate(true);
    EXPECT_TRUE(text->isLoadingShown());
    const QList<LoadingLabel*> cards = text->findChildren<LoadingLabel*>();
    ASSERT_EQ(cards.size(), 1);
    translator.pending(QString(), QString(), QStringLiteral("Good day"));
    EXPECT_FALSE(text->isLoadingShown());

    // Already in the translated mode: a new request still shows the card; a failure ends it.
    text->pinData().remove(QStringLiteral("TranslatedText"));
    text->pinData().remove(QStringLiteral("TranslatedHtml"));
    text->translate(true);
    EXPECT_TRUE(text->isLoadingShown());
    translator.pending(QStringLiteral("quota exceeded"), QString(), QString());
    EXPECT_FALSE(text->isLoadingShown());
    EXPECT_FALSE(text->isTranslateState());
}

// A changed text setting reaches the open text pins shortly after.
TEST_F(TextPinTest, SettingChangesRelayOutOpenPins)
{
    GlobalSettings::instance().pin.textMaxTextWidth = 800;
    PinWindowText* text = pin(QStringLiteral("many words on one long line that is wider than sixty pixels"));
    ASSERT_NE(text, nullptr);
    const double wide = text->textItem()->textWidth();
    ASSERT_GT(wide, 60.0);
    GlobalSettings::instance().pin.textMaxTextWidth = 60;
    route()->scheduleTextPinsRefresh();
    route()->scheduleTextPinsRefresh();
    EXPECT_TRUE(waitFor([&]() { return text->textItem()->textWidth() <= 60.0; }, 2000));
    EXPECT_GT(text->srcGeometry().height(), 0);
}
