// Close confirmation, the bounce curve, the monospaced font and the text-recognition language.
#include "base/DialogUtils.h"
#include "base/EaseOutBounce.h"
#include "base/GlobalSettings.h"
#include "base/MonoFont.h"
#include "base/seams/OcrSeam.h"
#include "configuration/ConfStorage.h"
#include "core/Velmo.h"
#include "notification/JuxMsgBox.h"
#include "ocr/LanguageConfig.h"
#include "ocr/OcrLanguage.h"
#include "support/LogCapture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using velmo::test::LogCapture;

namespace {

JuxMsgBox* openBox()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<JuxMsgBox*>(w); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

class ConfirmOnClose : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int flags = 0;
        static bool byKey = true;
        ConfStorage* store = ConfStorage::instance();
        store->registerConf(kFlags, &flags);
        store->registerConf(kByKey, &byKey);
        if (store->localSaveFile().isEmpty()) {
            static QTemporaryDir dir;
            store->setLocalSaveFile(dir.filePath(QStringLiteral("VelmoConfig.json")));
        }
        DialogUtils::resetConfirmOnCloseForTest();
    }
    void TearDown() override
    {
        ConfStorage::instance()->setToDefault(kFlags, false);
        ConfStorage::instance()->setToDefault(kByKey, false);
    }

    // Runs the request while a zero-delay timer waits for the box and answers it.
    bool ask(const QString& key, int mask, std::function<void(JuxMsgBox*)> answer, QWidget* parent = nullptr)
    {
        QTimer driver;
        driver.setInterval(0);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (JuxMsgBox* box = openBox()) {
                driver.stop();
                ++shown;
                hadCheckBox = box->notAskAgainBox()->isVisibleTo(box);
                for (const QLabel* label : box->findChildren<QLabel*>()) {
                    labels << label->text();
                }
                answer(box);
            }
        });
        driver.start();
        return DialogUtils::ConfirmOnClose(parent, QStringLiteral("Close it?"), key, mask);
    }

    static void yes(JuxMsgBox* box) { box->button(JuxMsgBox::ButtonConfirm)->click(); }
    static void yesAndDontAsk(JuxMsgBox* box)
    {
        box->notAskAgainBox()->setChecked(true);
        yes(box);
    }
    static void no(JuxMsgBox* box) { box->button(JuxMsgBox::ButtonCancel)->click(); }

    const QString kFlags = QStringLiteral("Pin.ConfirmationFlags");
    const QString kByKey = QStringLiteral("Screenshot.ConfirmOnCloseByKey");
    int shown = 0;
    bool hadCheckBox = false;
    QStringList labels;
};

TEST_F(ConfirmOnClose, DontAskAgainClearsTheMaskAndWritesTheFile)
{
    ConfStorage* store = ConfStorage::instance();
    store->set(kFlags, 6);
    EXPECT_TRUE(ask(kFlags, 4, yesAndDontAsk));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(hadCheckBox);
    EXPECT_EQ(store->get<int>(kFlags), 2);
    QFile file(store->localSaveFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Pin.ConfirmationFlags"));
}

TEST_F(ConfirmOnClose, SettingsThatSayDontAskCloseAtOnce)
{
    ConfStorage* store = ConfStorage::instance();
    store->set(kFlags, 2);
    EXPECT_TRUE(ask(kFlags, 4, no));
    store->set(kByKey, false);
    EXPECT_TRUE(ask(kByKey, 0, no));
    EXPECT_EQ(shown, 0);
}

TEST_F(ConfirmOnClose, AnswersDecide)
{
    ConfStorage* store = ConfStorage::instance();
    store->set(kByKey, true);
    EXPECT_FALSE(ask(kByKey, 0, no));
    DialogUtils::resetConfirmOnCloseForTest();
    EXPECT_TRUE(ask(kByKey, 0, yes));
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(labels.contains(QStringLiteral("Close Confirmation")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Close it?")));
    // Yes without the box ticked keeps asking.
    EXPECT_TRUE(store->get<bool>(kByKey));
}

TEST_F(ConfirmOnClose, EmptyKeyAlwaysAsksWithoutTheCheckBox)
{
    EXPECT_FALSE(ask(QString(), 0, no));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(hadCheckBox);
}

TEST_F(ConfirmOnClose, UnregisteredBoolKeyClosesAndIsLogged)
{
    LogCapture log;
    EXPECT_TRUE(ask(QStringLiteral("Nowhere.ConfirmKey"), 0, no));
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(log.contains(QStringLiteral("ConfStorage::get key not found: ")));
}

TEST_F(ConfirmOnClose, RepeatedRequestsAreSwallowed)
{
    EXPECT_TRUE(ask(QString(), 0, yes));
    // Straight after the answer: refused without a box.
    EXPECT_FALSE(ask(QString(), 0, yes));
    EXPECT_EQ(shown, 1);

    // A second request from inside the open box's event loop.
    DialogUtils::resetConfirmOnCloseForTest();
    bool nested = true;
    EXPECT_FALSE(ask(QString(), 0, [&](JuxMsgBox* box) {
        nested = DialogUtils::ConfirmOnClose(nullptr, QStringLiteral("again"), QString(), 0);
        no(box);
    }));
    EXPECT_FALSE(nested);
}

TEST_F(ConfirmOnClose, ParentGoneWhileAskingMeansDoNotClose)
{
    auto* parent = new QWidget;
    LogCapture log;
    EXPECT_FALSE(ask(
        QString(), 0, [parent](JuxMsgBox*) { parent->deleteLater(); }, parent));
    EXPECT_TRUE(log.contains(
        QStringLiteral("[DialogUtils::ConfirmOnClose] Confirmation dialog was destroyed with its parent")));
    // The flag is cleared again: a later request asks.
    DialogUtils::resetConfirmOnCloseForTest();
    EXPECT_FALSE(ask(QString(), 0, no));
}

TEST(EaseOutBounce, FollowsTheBounceCurve)
{
    const struct
    {
        float t;
        float expected;
    } cases[] = {
        {0.0f, 0.0f},
        {0.36363635f, 7.5625f * 0.36363635f * 0.36363635f},
        {0.54545456f, 0.75f},
        {0.8181818f, 0.9375f},
        {0.95454544f, 0.984375f},
        {1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EaseOutBounce(c.t), c.expected, 1e-5f) << c.t;
    }
    EXPECT_NEAR(EaseOutBounce(0.36363635f), 1.0f, 1e-5f);
}

TEST(MonoFont, RegisteredFamilyOrTheDefaultFont)
{
    ResetRobotoMonoFontForTest();
    EXPECT_EQ(GetRobotoMonoFont(), QFont());
    LogCapture log;
    EXPECT_FALSE(RegisterRobotoMonoFont(QStringLiteral("/nonexistent/font.ttf")));
    EXPECT_EQ(RobotoMonoFontId(), -1);
    EXPECT_EQ(GetRobotoMonoFont(), QFont());

    ASSERT_TRUE(
        RegisterRobotoMonoFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf")));
    const QFont font = GetRobotoMonoFont();
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(font.pointSizeF(), QFont().pointSizeF());
    ResetRobotoMonoFontForTest();
}

class FakeOcrDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;
signals:
    void sigRemoveSpacesChanged(bool on);
};

// A language list with models in a folder of the test; records downloads and dialogs.
class FakeOcr : public OcrSeam
{
public:
    FakeOcr() { OcrSeam::install(this); }
    ~FakeOcr() override { OcrSeam::install(nullptr); }

    void add(const char* code, bool withModel)
    {
        const QString path = dir.filePath(QLatin1String(code) + QStringLiteral(".model"));
        if (withModel) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
        }
        list << JuxOcr::OcrLanguageInfo{QLatin1String(code), false, path, QString()};
    }
    QList<JuxOcr::OcrLanguageInfo> languages() override { return list; }
    QString defaultLanguage() override { return QStringLiteral("en-us"); }
    void downloadModel(const QString& code) override { downloads << code; }
    QDialog* createConfirmedDialog(const OcrDialogParams& p, QWidget* parent) override
    {
        params = p;
        return new FakeOcrDialog(parent);
    }

    QTemporaryDir dir;
    QList<JuxOcr::OcrLanguageInfo> list;
    QStringList downloads;
    OcrDialogParams params;
};

TEST(OcrLanguage, ConfiguredLanguageOrTheDefault)
{
    struct Case
    {
        const char* name;
        const char* setting;
        const char* appLanguage;
        QList<std::pair<const char*, bool>> models;
        const char* expected; // "" for an empty entry
        bool downloadsDefault;
    };
    const Case cases[] = {
        {"configured with model", "zh-cn", "fr", {{"en-us", true}, {"zh-cn", true}}, "zh-cn", false},
        {"follow interface, model missing",
         "follow_software",
         "fr",
         {{"en-us", true}, {"fr", false}},
         "en-us",
         false},
        {"follow interface, model there",
         "follow_software",
         "fr",
         {{"en-us", true}, {"fr", true}},
         "fr",
         false},
        {"unknown code", "xx", "fr", {{"en-us", true}}, "en-us", false},
        {"default missing too", "fr", "fr", {{"en-us", false}, {"fr", false}, {"ja", true}}, "ja", true},
        {"nothing installed", "fr", "fr", {{"en-us", false}}, "", true},
    };
    QString& setting = GlobalSettings::instance().system.ocrLanguage;
    const QString saved = setting;
    for (const Case& c : cases) {
        FakeOcr ocr;
        for (const auto& m : c.models) {
            ocr.add(m.first, m.second);
        }
        setting = QLatin1String(c.setting);
        qApp->setProperty("AppLanguage", QLatin1String(c.appLanguage));
        EXPECT_EQ(GetOcrLanguage().languageCode, QLatin1String(c.expected)) << c.name;
        EXPECT_EQ(ocr.downloads, c.downloadsDefault ? QStringList{"en-us"} : QStringList()) << c.name;
    }
    setting = saved;
    qApp->setProperty("AppLanguage", QVariant());
}

TEST(OcrLanguage, WithoutRecognitionNothingIsAvailable)
{
    // An application started by an earlier test of the process set up the languages.
    JuxOcr::LanguageConfig::resetForTest();
    LogCapture log;
    EXPECT_TRUE(GetOcrLanguage().isEmpty());
    EXPECT_EQ(CreateOcrConfirmedDialog(OcrDialogParams(), nullptr), nullptr);
    EXPECT_TRUE(log.contains(
        QStringLiteral("[OcrSeam::createConfirmedDialog] the recognition languages are not set up")));
}

TEST(OcrDialog, RemoveSpacesComesFromAndGoesToTheSetting)
{
    bool& removeSpaces = GlobalSettings::instance().system.ocrRemoveSpaces;
    const QString key = QStringLiteral("System.Text Recognition.RemoveSpaces");
    ConfStorage::instance()->registerConf(key, &removeSpaces);
    ConfStorage::instance()->set(key, true);

    FakeOcr ocr;
    QSignalSpy features(Velmo::instance(), &Velmo::sigFeatureUsed);
    OcrDialogParams params;
    params.copyDirectly = true;
    QDialog* dialog = CreateOcrConfirmedDialog(params, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(ocr.params.removeSpaces);
    ASSERT_EQ(features.size(), 1);
    EXPECT_EQ(features.first().first().toInt(), 3);

    emit static_cast<FakeOcrDialog*>(dialog)->sigRemoveSpacesChanged(false);
    EXPECT_FALSE(removeSpaces);
    EXPECT_FALSE(ConfStorage::instance()->get<bool>(key));
    delete dialog;

    // Showing the dialog is no tutorial feature.
    CreateOcrConfirmedDialog(OcrDialogParams(), nullptr)->deleteLater();
    EXPECT_EQ(features.size(), 1);
    ConfStorage::instance()->setToDefault(key, false);
}

} // namespace

#include "DialogHelpersTest.moc"
