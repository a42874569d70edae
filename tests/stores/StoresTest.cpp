// The stores the program keeps between runs, found in its sources by the names of their files:
// every name the sources give a file of the program's own, and every kind of file a pin keeps, is
// listed with what a damaged one gives back and the test that damages it, or why it is no store
// (an export's name, a log, a file read once from an older version and never written). A new
// store fails here, named, until it is listed; a test named here that does not exist fails too.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

struct Store
{
    const char* name;      // the file's name, or "pin.<extension>" for a pin's files
    const char* givesBack; // what a damaged one gives back, or why it is no store
    const char* test;      // "Suite.Name" of the test that damages it; empty for no store
};

const Store kStores[] = {
    {"PinWindowd.sqlite",
     "kept aside under a dated name; a new one with the rows that still read in it and every other pin its "
     "data file carries or tells",
     "EarlierDataFilesTest.ADamagedDatabaseGivesBackTheRowsThatReadAndTheRestFromTheFiles"},
    {"kept.sqlite", "no store: the copy of a damaged pins database its rows are read from, then removed", ""},
    {"pin.meta", "the pin's row is kept in the history, its files left as they are",
     "PinWindowDataTest.MissingAndDamagedFilesAreTold"},
    {"pin.mark", "the pin opens without its marks and the file is kept",
     "PinMarkEdit.DamagedMarksFileOpensThePinWithoutMarksAndKeepsTheFile"},
    {"pin.png",
     "the pin's picture, written whole or not at all (SafeFile); one that does not read keeps the row",
     "PinWindowDataTest.MissingAndDamagedFilesAreTold"},
    {"pin.translate", "the translated picture; one that does not read shows the source again",
     "PinImageTranslate.TheTranslatedPictureAndItsBlocksReplaceTheSourceAlsoAfterARestart"},
    {"pin.xlsx", "the recognised table; one that does not read is recognised again",
     "PinTableWindow.TheTableIsRecognisedOnceKeptInThePinsFileAndDestroyedWithThePin"},
    {"VelmoConfig.json", "kept aside under a dated name; the defaults, and the user told where the file is",
     "ConfFileSafety.CorruptFileAtStartIsKeptAsideAndTheProgramStartsWithDefaults"},
    {"LocalStorage.data", "every key that reads; the file as it was kept aside under a dated name",
     "LocalStorageDamaged.ReadableKeysStayAndTheFileIsKeptAside"},
    {"LocalSecret.key", "a damaged key file is kept, never overwritten",
     "LocalKey.LooseFileIsRestrictedDamagedFileIsKept"},
    {"StorageStrategy.ini", "the sealed sign-in settings: an unreadable file is kept, not overwritten",
     "SealedStore.AnUnreadableFileIsKeptNotOverwritten"},
    {"CustomScreenshot.int", "the custom screenshot's presets: every entry that reads, else the defaults",
     "CustomShotLastParametersFile.GarbageFileGivesTheDefaults"},
    {"ParkedWindows.json", "the windows a window-region pin parked: the entries that read",
     "ParkedWindowJournalTest.DamagedEntriesAreLeftOut"},
    {"TrackManager.meta",
     "a killed recording's area and tracks, or it is refused and its other files offered",
     "PlaybackParamsFromMeta.ReadsTheAreaAndTracksOrRefuses"},
    {"frame_indexes.dat", "a killed recording's frame times: every entry read before the damage",
     "FrameIndexReader.EveryTruncationGivesTheHeaderTextOrTheEntriesRead"},
    {"mousemoves-0.json", "a killed recording's pointer: what reads is offered with the sound",
     "RecoveryX11.AVideoBeyondRepairStillOffersItsSoundAndPointer"},
    {"mouseclicks-0.json", "a killed recording's clicks: what reads is offered with the sound",
     "RecoveryX11.AVideoBeyondRepairStillOffersItsSoundAndPointer"},
    {"cursor.json", "a killed recording's cursor shapes: what reads is offered with the sound",
     "RecoveryX11.AVideoBeyondRepairStillOffersItsSoundAndPointer"},
    {"keyboard.keymeta",
     "a recording's keys: a cut file is refused whole and told, the recording plays without them",
     "KeyboardTrackFile.EveryCutOfTheFileIsASizeError"},
    {"upgrade_journal.txt", "an interrupted upgrade's moves: rolled back before the next",
     "AuxiliaryUpgrade.InterruptedUpgradeRolledBackBeforeTheNext"},
    {"VelmoUpdater.lock", "the lock of a run that was killed is taken over",
     "AuxiliaryUpgrade.OneUpgradeAtATime"},
    {"CrashRestartState.txt", "the times of the last restarts after a crash: those read before the damage",
     "CrashRestartState.ReadTable"},
    {"config.json", "no store: the settings of an older version, read once and never written", ""},
    {"actionConfig.json", "no store: the actions of an older version, read once and never written", ""},
    {"BuiltInShortcutConfig.json", "no store: the shortcuts of an older version, read once and never written",
     ""},
    {"markConfig.ini", "no store: the mark settings of an older version, read once and never written", ""},
    {"JuxImageFormatsPlugin.json", "no store: the image format plug-in's description, built in", ""},
    {"Exported.mark", "no store: the name an exported canvas is offered under", ""},
};

QString sources()
{
    return QStringLiteral(VELMO_SOURCE_DIR);
}

// Calls `read` with the text of every file of these folders whose name matches.
void forEachSource(const QStringList& folders, const QStringList& patterns,
                   const std::function<void(const QString&)>& read)
{
    const QDir root(sources());
    for (const QString& folder : folders) {
        QDirIterator it(root.filePath(folder), patterns, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly)) {
                read(QString::fromUtf8(file.readAll()));
            }
        }
    }
}

// Every name of a store-like file the sources give, and every kind of file a pin keeps.
QSet<QString> namesInTheSources()
{
    const QRegularExpression fileName(
        QStringLiteral("\"([A-Za-z_][A-Za-z0-9_.-]*\\.(?:json|data|ini|int|sqlite|key|meta|keymeta|mark|dat|"
                       "lock|txt|db|state|bin))\""));
    const QRegularExpression pinFile(QStringLiteral("getSaveFilePath\\(QStringLiteral\\(\"(\\w+)\"\\)\\)"));
    QSet<QString> names;
    forEachSource({QStringLiteral("app"), QStringLiteral("libs"), QStringLiteral("platform"),
                   QStringLiteral("auxiliary")},
                  {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, [&](const QString& text) {
                      for (auto m = fileName.globalMatch(text); m.hasNext();) {
                          names << m.next().captured(1);
                      }
                      for (auto m = pinFile.globalMatch(text); m.hasNext();) {
                          names << QStringLiteral("pin.") + m.next().captured(1);
                      }
                  });
    return names;
}

// "Suite.Name" of every test of the tests' sources, plain, fixture or parameterised.
QSet<QString> testsInTheSources()
{
    const QRegularExpression test(QStringLiteral("\\bTEST(?:_F|_P)?\\(\\s*(\\w+)\\s*,\\s*(\\w+)\\s*\\)"));
    QSet<QString> tests;
    forEachSource({QStringLiteral("tests")}, {QStringLiteral("*.cpp")}, [&](const QString& text) {
        for (auto m = test.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            tests << match.captured(1) + QLatin1Char('.') + match.captured(2);
        }
    });
    return tests;
}

} // namespace

TEST(Stores, EveryStoreIsListedWithWhatADamagedOneGivesBackAndItsTest)
{
    const QSet<QString> found = namesInTheSources();
    ASSERT_FALSE(found.isEmpty());
    QSet<QString> listed;
    for (const Store& store : kStores) {
        listed << QLatin1String(store.name);
    }
    QStringList unlisted;
    for (const QString& name : found) {
        if (!listed.contains(name)) {
            unlisted << name;
        }
    }
    unlisted.sort();
    EXPECT_TRUE(unlisted.isEmpty()) << "stores not listed: " << unlisted.join(QLatin1Char(' ')).toStdString();
    QStringList gone;
    for (const QString& name : listed) {
        if (!found.contains(name)) {
            gone << name;
        }
    }
    EXPECT_TRUE(gone.isEmpty()) << "listed but no longer in the sources: "
                                << gone.join(QLatin1Char(' ')).toStdString();

    const QSet<QString> tests = testsInTheSources();
    int withTests = 0;
    for (const Store& store : kStores) {
        SCOPED_TRACE(store.name);
        EXPECT_NE(QLatin1String(store.givesBack), QLatin1String(""));
        if (QLatin1String(store.test).isEmpty()) {
            EXPECT_TRUE(QLatin1String(store.givesBack).startsWith(QLatin1String("no store: ")));
            continue;
        }
        ++withTests;
        EXPECT_TRUE(tests.contains(QLatin1String(store.test))) << "no such test: " << store.test;
    }
    std::printf("[stores] %d names found, %d stores each with its damage test, %d no store\n",
                int(found.size()), withTests, int(std::size(kStores)) - withTests);
}
