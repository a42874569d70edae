// The usage record: stored values of every shape, the first use stored once, every use
// announced, values outside the features ignored.
#include "tutorial/FeatureUsageTracker.h"
#include "support/StoreFolder.h"
#include "tutorial/TutorialHost.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace JuxTutorial;

const QString kKey = QStringLiteral("Tutorial/UsedFeatures");

class UsageTracker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("LocalStorage.data"));
        LocalStorage.init(m_file);
        LocalStorage.remove(kKey);
        tracker()->reload();
    }

    static FeatureUsageTracker* tracker() { return FeatureUsageTracker::instance(); }

    // What a fresh reader finds in the file.
    QVariant storedOnDisk() const { return QSettings(m_file, QSettings::IniFormat).value(kKey); }

    velmo::test::StoreFolder m_dir;
    QString m_file;
};

TEST_F(UsageTracker, NothingStoredGivesFourEmptyBytes)
{
    EXPECT_EQ(tracker()->usedBits(), QByteArray(4, '\0'));
    for (int feature = 0; feature <= NoFeature; ++feature) {
        EXPECT_FALSE(tracker()->hasBeenUsed(Feature(feature))) << feature;
    }
}

TEST_F(UsageTracker, StoredValuesAreConvertedPaddedAndNeverShortened)
{
    struct Case
    {
        const char* what;
        QVariant stored;
        QByteArray bits;
        QList<int> used;
    };
    const Case cases[] = {
        {"two bytes", QVariant(QByteArray("\x01\x80", 2)), QByteArray("\x01\x80\0\0", 4), {0, 15}},
        {"six bytes", QVariant(QByteArray("\0\0\0\x08\xff\xff", 6)), QByteArray("\0\0\0\x08\xff\xff", 6), {27}},
        {"bits above 27 in byte 3", QVariant(QByteArray("\0\0\0\xf0", 4)), QByteArray("\0\0\0\xf0", 4), {}},
        {"empty", QVariant(QByteArray()), QByteArray(4, '\0'), {}},
        {"a string", QVariant(QStringLiteral("A")), QByteArray("A\0\0\0", 4), {0, 6}},
        {"a number", QVariant(3), QByteArray("3\0\0\0", 4), {0, 1, 4, 5}},
        {"a list", QVariant(QStringList{QStringLiteral("x"), QStringLiteral("y")}), QByteArray(4, '\0'), {}},
        {"all bits", QVariant(QByteArray(4, '\xff')), QByteArray(4, '\xff'), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalStorage.set(kKey, c.stored);
        tracker()->reload();
        EXPECT_EQ(tracker()->usedBits(), c.bits);
        if (QByteArray(c.what) == "all bits") {
            for (int feature = 0; feature < NoFeature; ++feature) {
                EXPECT_TRUE(tracker()->hasBeenUsed(Feature(feature))) << feature;
            }
            EXPECT_FALSE(tracker()->hasBeenUsed(NoFeature));
            continue;
        }
        for (int feature = 0; feature <= NoFeature + 3; ++feature) {
            EXPECT_EQ(tracker()->hasBeenUsed(Feature(feature)), c.used.contains(feature)) << feature;
        }
    }
}

TEST_F(UsageTracker, TheFirstUseIsStoredAndSavedEveryUseIsAnnounced)
{
    struct Case
    {
        Feature feature;
        int byte;
        char mask;
    };
    const Case cases[] = {{Screenshot, 0, 0x01}, {PinToScreen, 1, 0x01}, {Mosaic, 3, 0x01}, {FloatingBall, 3, 0x08},
                          {Eraser, 2, 0x04}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feature);
        LocalStorage.remove(kKey);
        tracker()->reload();
        QSignalSpy used(tracker(), &FeatureUsageTracker::sigFeatureUsed);
        tracker()->onFeatureUsed(c.feature);
        ASSERT_EQ(used.count(), 1);
        EXPECT_EQ(used.at(0).at(0).value<Feature>(), c.feature);
        EXPECT_TRUE(tracker()->hasBeenUsed(c.feature));
        QByteArray expected(4, '\0');
        expected[c.byte] = c.mask;
        EXPECT_EQ(tracker()->usedBits(), expected);
        // Saved at once, not at the store's own write-back.
        EXPECT_EQ(storedOnDisk().toByteArray(), expected);
    }
}

TEST_F(UsageTracker, ALaterUseAnnouncesAgainButWritesNothing)
{
    tracker()->onFeatureUsed(FloatingBall);
    // Another party changes the store; a repeated use must not overwrite it.
    LocalStorage.set(kKey, QVariant(QByteArray("other")));
    QSignalSpy used(tracker(), &FeatureUsageTracker::sigFeatureUsed);
    tracker()->onFeatureUsed(FloatingBall);
    EXPECT_EQ(used.count(), 1);
    EXPECT_EQ(LocalStorage.get(kKey, QVariant()).toByteArray(), QByteArray("other"));

    // The record follows the store at the next reload.
    tracker()->reload();
    EXPECT_FALSE(tracker()->hasBeenUsed(FloatingBall));
    EXPECT_TRUE(tracker()->hasBeenUsed(Screenshot)); // 'o' = 0x6f
}

TEST_F(UsageTracker, ALongerStoredRecordKeepsItsExtraBytesWhenABitIsAdded)
{
    LocalStorage.set(kKey, QVariant(QByteArray("\0\0\0\0\x5a\x5a", 6)));
    tracker()->reload();
    tracker()->onFeatureUsed(Lines);
    EXPECT_EQ(storedOnDisk().toByteArray(), QByteArray("\0\0\x10\0\x5a\x5a", 6));
}

TEST_F(UsageTracker, ValuesOutsideTheFeaturesChangeNothing)
{
    const int values[] = {-1, NoFeature, 29, 1000, INT_MIN, INT_MAX};
    for (int value : values) {
        SCOPED_TRACE(value);
        QSignalSpy used(tracker(), &FeatureUsageTracker::sigFeatureUsed);
        tracker()->onFeatureUsed(Feature(value));
        TrackFeatureUsage(Feature(value));
        EXPECT_EQ(used.count(), 0);
        EXPECT_FALSE(tracker()->hasBeenUsed(Feature(value)));
        EXPECT_FALSE(HasFeatureBeenUsed(Feature(value)));
        EXPECT_FALSE(LocalStorage.contains(kKey));
        EXPECT_EQ(tracker()->usedBits(), QByteArray(4, '\0'));
    }
}

TEST_F(UsageTracker, TheLibraryFunctionsForwardToTheTracker)
{
    EXPECT_FALSE(HasFeatureBeenUsed(TableRecognition));
    QSignalSpy used(tracker(), &FeatureUsageTracker::sigFeatureUsed);
    TrackFeatureUsage(TableRecognition);
    EXPECT_EQ(used.count(), 1);
    EXPECT_TRUE(HasFeatureBeenUsed(TableRecognition));
    EXPECT_TRUE(tracker()->hasBeenUsed(TableRecognition));
}

TEST_F(UsageTracker, TheFeatureTravelsThroughQueuedConnectionsByItsName)
{
    const int id = QMetaType::type("JuxTutorial::Feature");
    ASSERT_NE(id, QMetaType::UnknownType);
    EXPECT_EQ(id, qMetaTypeId<Feature>());
    EXPECT_EQ(QMetaType::sizeOf(id), 4);

    Feature received = NoFeature;
    QObject receiver;
    QObject::connect(tracker(), &FeatureUsageTracker::sigFeatureUsed, &receiver,
                     [&](Feature feature) { received = feature; }, Qt::QueuedConnection);
    // A string-based queued connection finds the type by its name alone.
    QSignalSpy byName(tracker(), SIGNAL(sigFeatureUsed(JuxTutorial::Feature)));
    ASSERT_TRUE(byName.isValid());
    const bool invoked = QMetaObject::invokeMethod(tracker(), "onFeatureUsed", Qt::QueuedConnection,
                                                   Q_ARG(JuxTutorial::Feature, Spotlight));
    ASSERT_TRUE(invoked);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(received, Spotlight);
    EXPECT_EQ(byName.count(), 1);
}

} // namespace
