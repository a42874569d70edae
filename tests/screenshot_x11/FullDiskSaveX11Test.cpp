// A shot saved by the real program over a file on a full disk (a tmpfs as root, else a file size
// limit on the program): the save window tells the failure and the file that was there stays whole.
#include "VelmoX11Session.h"

#include "support/FullDisk.h"
#include "support/X11Stacking.h"

#include <QFile>
#include <QSettings>
#include <QTest>

namespace {

using namespace shotx11;

class FullDiskSave : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
        // The save window opens on the full disk's folder, and replaces a file without the
        // question: the user saved there before and ticked "Don't ask again".
        {
            QSettings store(velmo.localStorageFile(), QSettings::IniFormat);
            store.setValue(QStringLiteral("SaveDialog.LastSavePath"), disk.path());
            store.setValue(QStringLiteral("SaveDialog.OverwriteConfirm.DontAskAgain"), true);
        }
        ProgramOnOwnServer::SetUp();
    }

    velmo::test::FullDisk disk;
};

TEST_F(FullDiskSave, TheOldFileStaysAndTheFailureIsTold)
{
    const QByteArray old(5000, 'o');
    ASSERT_TRUE(disk.put(QStringLiteral("shot.png"), old));
    const QString save = openSaveWindow(QPoint(600, 300), QPoint(1000, 600));
    ASSERT_FALSE(save.isEmpty()) << qPrintable(velmo.log().right(3000));
    run(QStringLiteral("xdotool"),
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), save});
    ASSERT_TRUE(disk.fill(velmo.pid())) << disk.error().toStdString();
    // The file name field has the focus: its proposal is replaced by the old file's name.
    sendChord(keysym::kControlL, keysym::letter('a'));
    run(QStringLiteral("xdotool"),
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("shot")});
    sendKey(keysym::kReturn);
    // The save window's "Save Failed" box, with the file and the reason.
    const velmo::test::ManagedWindow failed = velmo::test::waitForModalWindow(20000);
    EXPECT_EQ(QString::number(failed.transientFor), save) << qPrintable(velmo.log().right(3000));
    disk.release();
    QFile kept(disk.filePath(QStringLiteral("shot.png")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray now = kept.readAll();
    EXPECT_TRUE(now == old) << "the file has " << now.size() << " bytes";
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("shot.png")}) << "nothing left beside it";
}

} // namespace
