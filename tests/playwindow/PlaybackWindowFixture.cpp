#include "PlaybackWindowFixture.h"

#include "actionsbar/ActionsBar.h"
#include "base/seams/CaptureWindowsSeam.h"
#include "movie/config/JuxMovieConfig.h"
#include "movie/export/JuxPlaybackExportDialog.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>

ExportAnswerer::ExportAnswerer(Answer answer)
{
    mTimer.setInterval(5);
    QObject::connect(&mTimer, &QTimer::timeout, [this, answer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<JuxPlaybackExportDialog*>(widget);
            if (!dialog || !dialog->isVisible() || dialog->property("answeredByTest").toBool()) {
                continue;
            }
            dialogSeen = true;
            if (ScreenPlaybackWindow* window = ScreenPlaybackWindow::current()) {
                savingWhileShown = window->isSaving();
                barHiddenWhileShown = window->actionBar() && !window->actionBar()->isVisible();
            }
            CaptureWindowsSeam seam;
            seamSavingWhileShown = seam.isPlaybackSaving();
            auto* stack = dialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
            const bool complete = stack->currentWidget()->objectName() == QStringLiteral("pageComplete");
            if (answer == Cancel && !complete) {
                dialog->setProperty("answeredByTest", true);
                dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            } else if (answer == Finish && complete) {
                dialog->setProperty("answeredByTest", true);
                dialog->findChild<QPushButton*>(QStringLiteral("btnComplete"))->click();
            }
        }
    });
    mTimer.start();
}

PlaybackWindowTest::PlaybackWindowTest() : mFormatBefore(gJuxMovieConfig.playback.encodeFormat)
{
    LocalStorage.init(mStore.filePath(QStringLiteral("LocalStorage.data")));
}

PlaybackWindowTest::~PlaybackWindowTest()
{
    delete mWindow.data();
    gJuxMovieConfig.playback.encodeFormat = mFormatBefore;
}

void PlaybackWindowTest::open(int format)
{
    ASSERT_TRUE(fx.ready());
    gJuxMovieConfig.playback.encodeFormat = format;
    mWindow = new ScreenPlaybackWindow(fx.folder().path(), QRect(100, 100, RecordingFolder::kWidth,
                                                                  RecordingFolder::kHeight), 2);
    ASSERT_TRUE(mWindow->manager());
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
