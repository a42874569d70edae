#include "RecordingRecoveryManager.h"

#include "PlaybackWindowLink.h"
#include "RecordingFolders.h"
#include "RecordingRecoveryMeta.h"

#include "base/StaticDefaultLists.h"
#include "notification/JuxMsgBox.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QRegularExpression>

#include <algorithm>

namespace RecordingRecoveryManager {

namespace {

// The texts' context, where lupdate can see it.
struct RecoveryTexts
{
    Q_DECLARE_TR_FUNCTIONS(RecordingRecoveryManager)
};

void showFailure(QWidget* parent)
{
    JuxMsgBox box(parent);
    box.setTitle(RecoveryTexts::tr("Recovery Failed"));
    box.setMessage(RecoveryTexts::tr("The interrupted recording could not be recovered."));
    box.setNotAskAgainVisible(false);
    box.setButton(JuxMsgBox::ButtonConfirm, RecoveryTexts::tr("OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
}

// Not a child of the playback window: the user may close that while the box is open.
void showPartialRecovery(const RecoveredTracks& tracks)
{
    JuxMsgBox box(nullptr);
    box.setWindowTitle(RecoveryTexts::tr("Recording Partly Recovered"));
    box.setTitle(RecoveryTexts::tr("Recording Partly Recovered"));
    box.setMessage(describeRecoveredTracks(tracks));
    box.setNotAskAgainVisible(false);
    box.setButton(JuxMsgBox::ButtonConfirm, RecoveryTexts::tr("OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
}

// Where a folder of this name comes in the order of the scratch folders: which one it is, then
// its number ("RecordTempFile_2" after "RecordTempFile").
QPair<int, int> archiveOrder(const QString& name)
{
    const char* const kinds[] = {StaticDefaults::kRecordTempFile, StaticDefaults::kQuickRecordTempFile};
    for (int kind = 0; kind < 2; ++kind) {
        const QString base = QString::fromLatin1(kinds[kind]);
        if (name == base) {
            return {kind, 0};
        }
        bool numbered = false;
        const int number =
            name.startsWith(base + QLatin1Char('_')) ? name.mid(base.size() + 1).toInt(&numbered) : 0;
        if (numbered) {
            return {kind, number};
        }
    }
    return {2, 0};
}

} // namespace

void collectInterruptedRecordings(QStringList& out)
{
    out = ArchiveInterruptedRecordings();
}

bool hasRecordingContent(const QString& dir)
{
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName() != QLatin1String(".DS_Store")) {
            return true;
        }
    }
    return false;
}

QStringList findInterruptedRecordings()
{
    QStringList found;
    for (const char* name : {StaticDefaults::kRecordTempFile, StaticDefaults::kQuickRecordTempFile}) {
        const QString dir = getTempFileName(QString::fromLatin1(name));
        QStringList candidates{dir};
        // A recording started while a playback window still held the first folder went to a numbered one
        // ("RecordTempFile_2"); the scratch clean-up would remove it, so it must be offered too.
        const QFileInfo info(dir);
        const QRegularExpression numbered(
            QStringLiteral("^%1_(\\d+)$").arg(QRegularExpression::escape(info.fileName())));
        QList<QPair<int, QString>> siblings;
        for (const QString& entry : info.dir().entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QRegularExpressionMatch match = numbered.match(entry);
            if (match.hasMatch()) {
                siblings.append({match.captured(1).toInt(), info.dir().filePath(entry)});
            }
        }
        std::sort(siblings.begin(), siblings.end());
        for (const auto& sibling : qAsConst(siblings)) {
            candidates.append(sibling.second);
        }
        for (const QString& candidate : qAsConst(candidates)) {
            // An exported recording ended in order, even when the program did not.
            if (QFileInfo(candidate).isDir() && !RecordingFolders::isExported(candidate) &&
                hasRecordingContent(candidate)) {
                found.append(candidate);
            }
        }
    }
    return found;
}

QStringList findArchivedRecordings()
{
    QStringList found;
    QDir root(RecordingFolders::recoveryRoot());
    // The newest session first: its names are the times of their starts.
    const QStringList sessions =
        root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QString& session : sessions) {
        const QDir folder(root.filePath(session));
        QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        // In the order they were archived in: the scratch folders' order, numbered ones by number.
        std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return archiveOrder(a) < archiveOrder(b);
        });
        for (const QString& name : qAsConst(names)) {
            const QString recording = folder.filePath(name);
            if (RecordingFolders::isExported(recording) || !hasRecordingContent(recording)) {
                // Done with: recovered and exported, or nothing in it.
                RecordingFolders::removeRecording(recording);
            } else {
                found.append(recording);
            }
        }
        root.rmdir(session);
    }
    return found;
}

QString CreateRecoverySessionDir(const QDateTime& now)
{
    const QString root = RecordingFolders::recoveryRoot();
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd_HHmmss_zzz"));
    QString session = pathAppend(root, stamp);
    for (int n = 1; QFileInfo::exists(session); ++n) {
        session = pathAppend(root, stamp + QStringLiteral("_%1").arg(n));
    }
    if (!QDir().mkpath(session)) {
        qWarning()
            << "[RecordingRecoveryManager::CreateRecoverySessionDir] Failed to create recovery directory:"
            << describePathForLog(session);
        return QString();
    }
    return session;
}

QStringList ArchiveInterruptedRecordings()
{
    // Those archived at an earlier start and never answered (the program ended with the question
    // open, or Recover opened another one) are offered again, after the new ones.
    const QStringList earlier = findArchivedRecordings();
    const QStringList found = findInterruptedRecordings();
    if (found.isEmpty()) {
        if (!earlier.isEmpty()) {
            qInfo() << "[RecordingRecoveryManager::ArchiveInterruptedRecordings] Recoverable recording "
                       "directories "
                       "found:"
                    << earlier.size() << "archived: 0";
        }
        return earlier;
    }
    const QString session = CreateRecoverySessionDir();
    if (session.isEmpty()) {
        return found + earlier;
    }
    QStringList result;
    int moved = 0;
    for (const QString& folder : found) {
        const QString target = pathAppend(session, QFileInfo(folder).fileName());
        if (QDir().rename(folder, target)) {
            result.append(target);
            ++moved;
        } else {
            // Offered in place: it is still the user's only copy.
            qWarning()
                << "[RecordingRecoveryManager::ArchiveInterruptedRecordings] Failed to archive recording "
                   "directory:"
                << describePathForLog(folder) << describePathForLog(target);
            result.append(folder);
        }
    }
    if (moved == 0) {
        QDir().rmdir(session);
    }
    qInfo()
        << "[RecordingRecoveryManager::ArchiveInterruptedRecordings] Recoverable recording directories found:"
        << found.size() + earlier.size() << "archived:" << moved;
    return result + earlier;
}

bool OpenRecoveredRecording(const QStringList& dirs, RecoveredTracks* opened, QStringList* unusable)
{
    for (const QString& dir : dirs) {
        PlaybackParams params;
        if (!LoadPlaybackParams(dir, params)) {
            if (unusable) {
                unusable->append(dir);
            }
            continue;
        }
        const RecoveredTracks tracks = PlaybackWindowLink::repairRecording(dir);
        if ((tracks.recorded & TrackVideo) && !(tracks.readable & TrackVideo)) {
            qWarning() << "[RecordingRecoveryManager::OpenRecoveredRecording] Recovered video is invalid";
        }
        if (tracks.readable == 0) {
            qWarning()
                << "[RecordingRecoveryManager::OpenRecoveredRecording] No track of the recording can be read";
            if (unusable) {
                unusable->append(dir);
            }
            continue;
        }
        // The playback would only warn about a track it cannot read.
        if (!(tracks.readable & TrackMouse)) {
            params.trackFlags &= ~2;
        }
        if (!(tracks.readable & TrackKeys)) {
            params.trackFlags &= ~4;
        }
        QWidget* playback = PlaybackWindowLink::open(dir, params.area, params.trackFlags);
        if (opened) {
            *opened = tracks;
        }
        return playback != nullptr;
    }
    return false;
}

QString describeRecoveredTracks(const RecoveredTracks& tracks)
{
    const auto names = [](int bits) {
        QStringList list;
        if (bits & TrackVideo) {
            list << RecoveryTexts::tr("video");
        }
        if (bits & TrackSound) {
            list << RecoveryTexts::tr("sound");
        }
        if (bits & TrackMouse) {
            list << RecoveryTexts::tr("mouse");
        }
        if (bits & TrackKeys) {
            list << RecoveryTexts::tr("keys");
        }
        return list.join(RecoveryTexts::tr(", "));
    };
    const int lost = tracks.recorded & ~tracks.readable;
    return RecoveryTexts::tr("Recovered: %1.\nNot recovered: %2.").arg(names(tracks.readable), names(lost));
}

void prompt(const QStringList& dirs, QWidget* parent)
{
    if (dirs.isEmpty()) {
        return;
    }
    JuxMsgBox box(parent);
    box.setWindowTitle(RecoveryTexts::tr("Recover Recording"));
    box.setTitle(RecoveryTexts::tr("Recover Recording"));
    box.setMessage(RecoveryTexts::tr("Velmo found an interrupted recording. Do you want to recover it?"));
    box.setNotAskAgainVisible(false);
    box.setButton(JuxMsgBox::ButtonConfirm, RecoveryTexts::tr("Recover"), JuxMsgBox::ButtonColorMain);
    box.setButton(JuxMsgBox::ButtonCancel, RecoveryTexts::tr("Cancel"), JuxMsgBox::ButtonColorNone);
    if (box.exec() != 1) {
        // Declined: kept, it would wait under the Temp folder for ever, never offered again.
        qInfo() << "[RecordingRecoveryManager::prompt] Recovery declined; recordings removed:" << dirs.size();
        for (const QString& dir : dirs) {
            RecordingFolders::removeRecording(dir);
        }
        return;
    }
    RecoveredTracks tracks;
    QStringList unusable;
    const bool recovered = OpenRecoveredRecording(dirs, &tracks, &unusable);
    // What cannot be read now cannot be at any later start either.
    for (const QString& dir : qAsConst(unusable)) {
        RecordingFolders::removeRecording(dir);
    }
    if (!recovered) {
        qWarning() << "[RecordingRecoveryManager::prompt] Failed to recover interrupted recording";
        showFailure(parent);
        return;
    }
    if ((tracks.recorded & ~tracks.readable) != 0) {
        qInfo() << "[RecordingRecoveryManager::prompt] Recovered in part; tracks recorded" << tracks.recorded
                << "readable" << tracks.readable;
        showPartialRecovery(tracks);
    }
}

} // namespace RecordingRecoveryManager
