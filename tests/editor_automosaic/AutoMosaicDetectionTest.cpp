#include "AutoMosaicTestFixture.h"

#include "editor/items/automosaic/ScanAnimationItem.h"
#include "notification/JuxToastsMessage.h"
#include "platform/kits/JuxOcrObject.h"

#include <QApplication>
#include <QEventLoop>
#include <QGraphicsPixmapItem>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using velmo::test::AutoMosaicTestFixture;

namespace {

const char* const kEnglishModel = "/usr/share/tesseract-ocr/5/tessdata/eng.traineddata";

class AutoMosaicDetection : public AutoMosaicTestFixture
{
protected:
    // A job that started fine and will never answer (cancelled at once: it reports nothing).
    static JuxOcr::JuxOcrObject* silentJob(const QImage& image, QObject* parent)
    {
        JuxOcr::JuxOcrParams params;
        params.recModelPath = QString::fromLatin1(kEnglishModel);
        params.languageCode = QStringLiteral("en-us");
        auto* job = new JuxOcr::JuxOcrObject(image, params, JuxOcr::OcrModeLayout, parent);
        job->cancel();
        return job;
    }
    static JuxOcr::JuxOcrObject* noModel(const QImage&, QObject*) { return nullptr; }
    // A job that fails as it is made: it reports through hasError, no signal comes.
    static JuxOcr::JuxOcrObject* failingJob(const QImage&, QObject* parent)
    {
        return new JuxOcr::JuxOcrObject(QImage(), JuxOcr::JuxOcrParams(), JuxOcr::OcrModeLayout, parent);
    }
    // A run started with the starter on a checkerboard canvas of its own.
    EditItemAutoMosaic* detectOn(velmo::test::TestCanvas& target,
                                 EditItemAutoMosaic::RecognitionStarter starter)
    {
        EditItemAutoMosaic::setRecognitionStarter(std::move(starter));
        addCheckerboard(target);
        EditItemAutoMosaic* item = newItem(target);
        item->startDetection();
        return item;
    }
    static bool haveModel() { return QFileInfo::exists(QString::fromLatin1(kEnglishModel)); }
};

} // namespace

// The warnings shown with the text, closed as they are counted.
int closeNoticesSaying(const QString& text)
{
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        for (JuxToastsMessage* toast :
             widget->findChildren<JuxToastsMessage*>(QString(), Qt::FindDirectChildrenOnly) +
                 QList<JuxToastsMessage*>{qobject_cast<JuxToastsMessage*>(widget)}) {
            if (toast && toast->label() && toast->label()->text() == text &&
                !toast->property("counted").toBool()) {
                toast->setProperty("counted", true);
                ++shown;
                toast->closeToast();
            }
        }
    }
    return shown;
}

// A run that hands over the codes alone (its text unread: the time-out, no model, a job that fails
// as it is made, one that reports an error or finishes with one) says so over the canvas, naming
// the kinds it did not look for; a run that read its text says nothing.
TEST_F(AutoMosaicDetection, ARunWithoutItsTextTellsWhatItDidNotLookFor)
{
    if (!haveModel()) {
        GTEST_SKIP() << "no English tesseract model";
    }
    struct Case
    {
        const char* name;
        EditItemAutoMosaic::RecognitionStarter starter;
        std::function<void(JuxOcr::JuxOcrObject*)> answer;
        bool unread;
    };
    const Case cases[] = {
        {"timed out", &AutoMosaicDetection::silentJob, nullptr, true},
        {"no model", &AutoMosaicDetection::noModel, nullptr, true},
        {"the job fails as it is made", &AutoMosaicDetection::failingJob, nullptr, true},
        {"an error", &AutoMosaicDetection::silentJob,
         [](JuxOcr::JuxOcrObject* job) { emit job->sigError(JuxOcr::JuxOcrError()); }, true},
        {"the text read", &AutoMosaicDetection::silentJob,
         [](JuxOcr::JuxOcrObject* job) { emit job->sigJuxOcrRecFinished(); }, false},
    };
    EditItemAutoMosaic::setRecognitionTimeoutMs(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        velmo::test::TestCanvas target;
        EditItemAutoMosaic* item = detectOn(target, c.starter);
        if (c.answer && item->recognitionJob()) {
            c.answer(item->recognitionJob());
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !item->isDetecting(); }, 30000));
        const QString notice = EditItemAutoMosaic::textUnreadNotice(item->objects(), item->regions());
        EXPECT_TRUE(notice.contains(QStringLiteral("telephone numbers")) && notice.contains(QStringLiteral("links")) &&
                    notice.contains(QStringLiteral("account and card numbers")))
            << qPrintable(notice);
        EXPECT_EQ(closeNoticesSaying(notice), c.unread ? 1 : 0);
    }
}

// The notice of a run without its text says what it hid after all, kind by kind.
TEST(AutoMosaicNotice, SaysWhatWasHiddenAndWhatWasNot)
{
    using Object = EditItemAutoMosaic::CachedObject;
    const auto object = [](int kind, int x) {
        Object o;
        o.kind = kind;
        o.rect = QRectF(x, 10, 30, 30);
        return o;
    };
    struct Case
    {
        const char* name;
        QVector<Object> objects;
        QVector<bool> masked;
        const char* hidden;
    };
    const Case cases[] = {
        {"nothing found", {}, {}, "Nothing is hidden."},
        {"a code", {object(ObjDetQRCode, 0)}, {true}, "Hidden: QR codes (1)."},
        {"avatars and a name",
         {object(ObjDetAvatar, 0), object(ObjDetAvatar, 40), object(ObjDetNickname, 80), object(ObjDetButton, 120)},
         {true, true, true, false},
         "Hidden: avatars (2), names beside avatars (1)."},
        {"codes, an avatar and a name unmasked by hand",
         {object(ObjDetQRCode, 0), object(ObjDetQRCode, 40), object(ObjDetAvatar, 80), object(ObjDetNickname, 120)},
         {true, true, true, false},
         "Hidden: QR codes (2), avatars (1)."},
        {"all unmasked", {object(ObjDetAvatar, 0)}, {false}, "Nothing is hidden."},
    };
    for (const Case& c : cases) {
        QVector<AutoMosaicRegion> regions;
        for (int i = 0; i < c.objects.size(); ++i) {
            regions.append({c.objects[i].rect, c.masked[i], nullptr});
        }
        EXPECT_EQ(EditItemAutoMosaic::textUnreadNotice(c.objects, regions),
                  QStringLiteral("The text could not be read: telephone numbers, e-mail and IP addresses, links, "
                                 "account and card numbers were not looked for. ") +
                      QLatin1String(c.hidden))
            << c.name;
    }
}

// A recognition that never answers must not keep the run going: after the time-out the
// animation ends and the canvas can detect again.
TEST_F(AutoMosaicDetection, ARecognitionThatNeverAnswersTimesOut)
{
    if (!haveModel()) {
        GTEST_SKIP() << "no English tesseract model";
    }
    EditItemAutoMosaic::setRecognitionStarter(&AutoMosaicDetection::silentJob);
    EditItemAutoMosaic::setRecognitionTimeoutMs(100);
    EditItemAutoMosaic* item = newItem(canvas);
    item->startDetection();
    ASSERT_TRUE(item->isDetecting());
    ASSERT_NE(item->scanAnimation(), nullptr);
    EXPECT_EQ(item->scanAnimation()->zValue(), EditItemAutoMosaic::kAnimationZ);
    QPointer<JuxOcr::JuxOcrObject> job = item->recognitionJob();
    ASSERT_FALSE(job.isNull());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !item->isDetecting(); }, 5000));
    EXPECT_TRUE(item->isDetectionCompleted());
    EXPECT_EQ(item->scanAnimation(), nullptr);
    EXPECT_EQ(item->recognitionJob(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return job.isNull(); }, 2000));

    item->startDetection();
    EXPECT_TRUE(item->isDetecting()) << "the canvas detects again";
}

TEST_F(AutoMosaicDetection, WithoutAJobTheResultComesWithoutATimeOut)
{
    struct Case
    {
        const char* name;
        EditItemAutoMosaic::RecognitionStarter starter;
    };
    const Case cases[] = {
        {"no model", &AutoMosaicDetection::noModel},
        {"the job fails as it is made", &AutoMosaicDetection::failingJob},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        velmo::test::TestCanvas target;
        EditItemAutoMosaic* item = detectOn(target, c.starter);
        // The search of the area runs on the pool; no job is waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !item->isDetecting(); }, 30000));
        EXPECT_TRUE(item->isDetectionCompleted());
        EXPECT_EQ(item->scanAnimation(), nullptr);
        EXPECT_EQ(item->maskPos(), QPointF(0, 0));
        EXPECT_EQ(item->maskGeometry(), QRectF(0, 0, 400, 300))
            << "the canvas, as no content rectangle is set";
    }
}

TEST_F(AutoMosaicDetection, StartingWhileARunGoesOnChangesNothing)
{
    if (!haveModel()) {
        GTEST_SKIP() << "no English tesseract model";
    }
    EditItemAutoMosaic::setRecognitionStarter(&AutoMosaicDetection::silentJob);
    EditItemAutoMosaic* item = newItem(canvas);
    item->startDetection();
    JuxOcr::JuxOcrObject* job = item->recognitionJob();
    ScanAnimationItem* animation = item->scanAnimation();
    item->startDetection();
    item->showOrDetect();
    EXPECT_EQ(item->recognitionJob(), job);
    EXPECT_EQ(item->scanAnimation(), animation);
    // Its answer, when it comes, is applied.
    emit job->sigError(JuxOcr::JuxOcrError());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !item->isDetecting(); }, 30000));
    EXPECT_TRUE(item->isDetectionCompleted());
}

TEST_F(AutoMosaicDetection, AStaleJobsAnswerIsIgnored)
{
    if (!haveModel()) {
        GTEST_SKIP() << "no English tesseract model";
    }
    EditItemAutoMosaic::setRecognitionStarter(&AutoMosaicDetection::silentJob);
    EditItemAutoMosaic* item = newItem(canvas);
    item->startDetection();
    QPointer<JuxOcr::JuxOcrObject> first = item->recognitionJob();
    emit first->sigJuxOcrRecFinished();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item->isDetecting(); }, 30000));
    item->setRectsMasked({QRectF(10, 10, 50, 50)}, true);
    const int regions = item->regions().size();
    // A second signal of the forgotten job (if it still lives) changes nothing.
    if (first) {
        emit first->sigJuxOcrRecFinished();
    }
    EXPECT_EQ(item->regions().size(), regions);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000));
}

TEST_F(AutoMosaicDetection, TheCodesAloneBecomeMaskedQrObjects)
{
    EditItemAutoMosaic::setRecognitionStarter(
        [](const QImage&, QObject*) -> JuxOcr::JuxOcrObject* { return nullptr; });
    EditItemAutoMosaic* item = newItem(canvas);
    const QJsonDocument codes(
        QJsonObject{{QStringLiteral("textList"), QJsonArray{QStringLiteral("https://example.org")}},
                    {QStringLiteral("posList"), QJsonArray{QJsonArray{20, 20, 80, 20, 80, 80, 20, 80}}}});
    item->applyRecognitionResult(QJsonDocument(), codes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->isDetectionCompleted(); }, 30000));
    ASSERT_EQ(item->objects().size(), 1);
    EXPECT_EQ(item->objects()[0].kind, int(ObjDetQRCode));
    EXPECT_EQ(maskedFlags(item), (QVector<bool>{true}));
    EXPECT_EQ(regionItems(item), 1);
}

TEST_F(AutoMosaicDetection, ChoosingTheToolAgainOverTheSameAreaShowsTheResultsWithoutARun)
{
    int runs = 0;
    EditItemAutoMosaic::setRecognitionStarter([&runs](const QImage&, QObject*) -> JuxOcr::JuxOcrObject* {
        ++runs;
        return nullptr;
    });
    EditItemAutoMosaic* item = newItem(canvas);
    item->applyDetectedObjects({object(ObjDetEmail, QRectF(10, 10, 50, 10))}, QRectF(0, 0, 400, 300),
                               QPointF(0, 0));
    item->hideObjectSelector();
    item->showOrDetect();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(item->isObjectSelectorVisible());
    EXPECT_EQ(item->objectSelector()->state(), int(JuxMosaicObjDetGraphicItem::Done)) << "no scan animation";

    canvas.manage->setContentLimitRect(QRectF(10, 10, 300, 200));
    item->showOrDetect();
    EXPECT_EQ(runs, 1) << "the area changed";

    // Nothing detected (a blank canvas) is no cache: the next start detects again.
    velmo::test::TestCanvas blank;
    EditItemAutoMosaic* empty = newItem(blank);
    empty->showOrDetect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return empty->isDetectionCompleted(); }, 30000));
    ASSERT_TRUE(empty->objects().isEmpty());
    empty->showOrDetect();
    EXPECT_EQ(runs, 3);
}

// An area as large as four 4K screens side by side is captured and searched like any other.
TEST_F(AutoMosaicDetection, AnEightKAreaIsDetectedWithoutTrouble)
{
    EditItemAutoMosaic::setRecognitionStarter(
        [](const QImage&, QObject*) -> JuxOcr::JuxOcrObject* { return nullptr; });
    const QRectF area(0, 0, 7680, 4320);
    velmo::test::TestCanvas huge(area);
    QPixmap background(area.size().toSize());
    background.fill(QColor(200, 210, 220));
    huge.scene->addPixmap(background)->setZValue(-1);
    EditItemAutoMosaic* item = newItem(huge);
    item->startDetection();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !item->isDetecting(); }, 60000));
    EXPECT_TRUE(item->isDetectionCompleted());
    EXPECT_EQ(item->maskGeometry(), area);
}

namespace {

// A background item that counts the renderings of the canvas below the mosaic (a view's paint
// counts too; the test's view is never shown).
class RenderCounter : public QGraphicsPixmapItem
{
public:
    using QGraphicsPixmapItem::QGraphicsPixmapItem;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        ++renderings;
        QGraphicsPixmapItem::paint(painter, option, widget);
    }
    int renderings = 0;
};

// A page of small text set tight, as a log or a spreadsheet shows it: the pixel detection finds
// thousands of pieces in it.
QImage densePage(QSize size)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    painter.setFont(font);
    const char* const words[] = {"river", "lantern", "+44 20 7946 0958", "12 Baker Street", "http://example.org/a",
                                 "4521",  "meadow",  "alice@example.com", "2026-01-02",      "copper"};
    for (int line = 0; line * 11 + 11 < size.height(); ++line) {
        QString text;
        for (int w = line; text.size() < size.width() / 6; ++w) {
            text += QLatin1String(words[(w * 7 + line) % 10]) + QLatin1Char(' ');
        }
        painter.drawText(4, 10 + line * 11, text);
    }
    return page;
}

} // namespace

// The time-out path on a dense page: what the area's pixels give (thousands of pieces) is searched
// away from the loop and masked from one rendering of the canvas below, a slice of regions a turn;
// the notice counts what was hidden. (The notice's toast is recorded
// instead of shown.)
TEST_F(AutoMosaicDetection, ThousandsOfPiecesAreMaskedFromOneRenderingWithoutHoldingTheLoop)
{
    EditItemAutoMosaic::setRecognitionStarter(&AutoMosaicDetection::noModel);
    QStringList notices;
    EditItemAutoMosaic::setNoticeShower([&notices](const QString& text) { notices << text; });
    const QRectF area(0, 0, 1920, 420);
    velmo::test::TestCanvas page(area);
    auto* background = new RenderCounter(QPixmap::fromImage(densePage(area.size().toSize())));
    background->setZValue(-1);
    page.scene->addItem(background);
    EditItemAutoMosaic* item = newItem(page);
    // How many region items each turn of the loop made: a zero timer looks once a turn.
    int itemsSeen = 0;
    int largestTurn = 0;
    QTimer eachTurn;
    eachTurn.setInterval(0);
    QObject::connect(&eachTurn, &QTimer::timeout, [&] {
        const int now = regionItems(item);
        largestTurn = std::max(largestTurn, now - itemsSeen);
        itemsSeen = now;
    });
    eachTurn.start();
    QTimer::singleShot(0, [item] { item->startDetection(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->isDetectionCompleted() && item->pendingRegions() == 0; },
                                240000));
    eachTurn.stop();
    EditItemAutoMosaic::setNoticeShower({});
    const int masked = int(std::count_if(item->regions().begin(), item->regions().end(),
                                         [](const AutoMosaicRegion& r) { return r.masked; }));
    ASSERT_GT(masked, 2 * EditItemAutoMosaic::kRegionsPerTurn) << "the page gave too few pieces to need turns";
    EXPECT_EQ(regionItems(item), masked);
    // The capture the run starts with, and the one rendering the regions are cut from.
    EXPECT_LE(background->renderings, 2) << masked << " regions";
    // A slice a turn (the time of a turn is bench_editor's to measure).
    EXPECT_LE(largestTurn, EditItemAutoMosaic::kRegionsPerTurn) << masked << " regions";
    EXPECT_EQ(notices, QStringList{EditItemAutoMosaic::textUnreadNotice(item->objects(), item->regions())});
    EXPECT_FALSE(notices.join(QString()).contains(QStringLiteral("Nothing is hidden")))
        << qPrintable(notices.join(QString()));
}
