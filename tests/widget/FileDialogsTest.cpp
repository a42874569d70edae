// The blocking file choosers, answered by a timer while their dialog runs, offscreen; what Qt's
// own dialog shows over a dark window, and where it starts.
#include "support/FileDialogDriver.h"
#include "support/Readability.h"
#include "widget/DialogUtils.h"
#include "widget/SaveFileFormatDialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

enum class FileDialogsAnswer
{
    Accept,
    Reject
};

struct FileDialogsCase
{
    const char* name;
    bool withParent;
    FileDialogsAnswer answer;
    std::function<QString(QWidget* parent, const QString& folder)> ask;
};

int fileDialogsWidgetCount()
{
    return QApplication::allWidgets().size();
}

// A program may quit as soon as a chooser returns, without turning its event loop again: nothing
// of the dialog may be left for later, least of all its file model's folder-reading thread.
TEST(FileDialogs, NothingOfTheDialogOutlivesTheCall)
{
    const FileDialogsCase cases[] = {
        {"open", true, FileDialogsAnswer::Reject,
         [](QWidget* parent, const QString& folder) {
             return GetOpenFileNameByDialog(parent, QStringLiteral("Open"), folder, QString(), nullptr, {});
         }},
        {"folder", true, FileDialogsAnswer::Accept,
         [](QWidget* parent, const QString& folder) {
             return GetExistingDirectoryByDialog(parent, QStringLiteral("Folder"), folder, QString(), nullptr,
                                                 {});
         }},
        {"save on the cursor's screen", false, FileDialogsAnswer::Reject,
         [](QWidget* parent, const QString& folder) {
             return GetSaveFileNameByDialog(parent, QStringLiteral("Save"), folder, QString(), nullptr, {});
         }},
        {"save over a window", true, FileDialogsAnswer::Accept,
         [](QWidget* parent, const QString& folder) {
             return GetSaveFileNameByDialog(parent, QStringLiteral("Save"),
                                            QDir(folder).filePath(QStringLiteral("Chosen.png")),
                                            QStringLiteral("Images (*.png)"), nullptr, {});
         }},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& c : cases) {
        QWidget parent;
        parent.resize(400, 300);
        parent.show();
        const int before = fileDialogsWidgetCount();
        bool answered = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::allWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(widget);
                if (dialog && dialog->isVisible()) {
                    answered = true;
                    c.answer == FileDialogsAnswer::Accept ? static_cast<QDialog*>(dialog)->accept()
                                                          : dialog->reject();
                    return;
                }
            }
        });
        answer.start(20);
        const QString chosen = c.ask(c.withParent ? &parent : nullptr, folder.path());
        answer.stop();
        EXPECT_TRUE(answered) << c.name;
        EXPECT_EQ(chosen.isEmpty(), c.answer == FileDialogsAnswer::Reject) << c.name;
        // No event loop has run since the call returned.
        EXPECT_EQ(fileDialogsWidgetCount(), before) << c.name;
        EXPECT_TRUE(parent.findChildren<QFileDialog*>().isEmpty()) << c.name;
    }
}

// The speech download, the table window and the formula window ask over windows with dark sheets
// of their own; Qt's dialog took them on (a black panel, dark-grey labels). Its labels stand out
// from their background, and a proposed folder that does not exist starts the dialog in the
// nearest one that does, never in the program's working folder.
TEST(FileDialogs, OverADarkWindowTheDialogIsReadableAndStartsInAFolderThatExists)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QWidget owner;
    owner.setStyleSheet(QStringLiteral("QWidget { background: #101010; color: #3a3a3a; }"));
    owner.resize(600, 400);
    owner.show();
    QString startedIn;
    QString proposedName;
    QStringList unreadable;
    velmo::test::FileDialogDriver driver([&](QFileDialog* dialog) {
        startedIn = dialog->directory().absolutePath();
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            proposedName = name->text();
        }
        const QImage shot = dialog->grab().toImage();
        for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            auto* text = dialog->findChild<QLabel*>(QLatin1String(label));
            if (!text || !text->isVisible()) {
                unreadable << QLatin1String(label) + QStringLiteral(" missing");
                continue;
            }
            const QRect area(text->mapTo(dialog, QPoint(0, 0)), text->size());
            const velmo::test::AreaColours colours = velmo::test::areaColours(shot, area);
            if (colours.contrasting < 10) {
                unreadable << QLatin1String(label);
            }
        }
        dialog->reject();
    });
    const QString proposal = home.filePath(QStringLiteral("Downloads/never made/translated_speech.mp3"));
    GetSaveFileNameByDialog(&owner, QStringLiteral("Save Speech Audio"), proposal,
                            QStringLiteral("MP3 Audio (*.mp3)"), nullptr, {});
    ASSERT_TRUE(driver.seen);
    EXPECT_EQ(QDir(startedIn).canonicalPath(), QDir(home.path()).canonicalPath());
    EXPECT_EQ(proposedName, QStringLiteral("translated_speech.mp3"));
    EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QStringLiteral(", ")));
}

const QStringList kRecordingFilters = {QStringLiteral("MP4 (*.mp4)"), QStringLiteral("GIF (*.gif)"),
                                       QStringLiteral("WEBP (*.webp)")};

// What the dialog answers for a name typed with a filter selected in it.
TEST(FileDialogs, TheSaveDialogsAnswerIsTheFileOfTheFormatItsNameSays)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case
    {
        int chosen;   // filter selected by the caller
        int selected; // filter the user selects in the dialog, -1: left
        const char* typed;
        const char* written;
        int format;
    };
    const Case cases[] = {{0, -1, "x.gif", "x.gif", 1}, {0, -1, "x", "x.mp4", 0},
                          {0, 2, "x", "x.webp", 2},     {1, -1, "x.png", "x.png.gif", 1},
                          {2, -1, "x.MP4", "x.MP4", 0}, {1, 0, "x.webp", "x.webp", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        velmo::test::FileDialogDriver driver([&](QFileDialog* dialog) {
            if (c.selected >= 0) {
                dialog->selectNameFilter(kRecordingFilters.at(c.selected));
            }
            velmo::test::FileDialogDriver::typeFileName(dialog, folder.filePath(QLatin1String(c.typed)));
            static_cast<QDialog*>(dialog)->accept();
        });
        const SaveFileChoice choice = GetSaveFileWithFormatByDialog(
            nullptr, QStringLiteral("Save Recording"), folder.filePath(QStringLiteral("clip.mp4")),
            kRecordingFilters, c.chosen);
        ASSERT_TRUE(driver.seen);
        EXPECT_EQ(choice.path, folder.filePath(QLatin1String(c.written)));
        EXPECT_EQ(choice.format, c.format);
    }
}

// A name given a suffix may be that of an existing file: the dialog asks about that file, as it
// asks about a typed name that exists, and a "No" keeps the dialog open.
TEST(FileDialogs, TheReplaceQuestionIsAskedOfTheFileThatWillBeWritten)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("keep.gif"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("earlier");
    file.close();
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        QStringList asked;
        bool typed = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                asked << box->text();
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (!typed) {
                    typed = true;
                    velmo::test::FileDialogDriver::typeFileName(dialog,
                                                                folder.filePath(QStringLiteral("keep")));
                    // Later: the question runs a loop of its own, and this timer fires only once it returns.
                    QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
                } else if (!asked.isEmpty()) {
                    // Still open after the "No".
                    dialog->reject();
                }
            }
        });
        answer.start(20);
        const SaveFileChoice choice =
            GetSaveFileWithFormatByDialog(nullptr, QStringLiteral("Save Recording"),
                                          folder.filePath(QStringLiteral("clip.gif")), kRecordingFilters, 1);
        answer.stop();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked.first().contains(QStringLiteral("keep.gif"))) << qPrintable(asked.first());
        EXPECT_EQ(choice.path, replace ? existing : QString());
    }
    // A caller's own question takes the dialog's place, after it has closed.
    QStringList confirmed;
    velmo::test::FileDialogDriver driver([&](QFileDialog* dialog) {
        velmo::test::FileDialogDriver::typeFileName(dialog, folder.filePath(QStringLiteral("keep")));
        static_cast<QDialog*>(dialog)->accept();
    });
    const SaveFileChoice refused =
        GetSaveFileWithFormatByDialog(nullptr, QStringLiteral("Save"), folder.path(), kRecordingFilters, 1,
                                      {}, false, [&](const QString& path) {
                                          confirmed << path;
                                          return false;
                                      });
    EXPECT_EQ(confirmed, QStringList{existing});
    EXPECT_TRUE(refused.path.isEmpty());
}

} // namespace
