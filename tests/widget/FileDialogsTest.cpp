// The blocking file choosers, answered by a timer while their dialog runs, offscreen.
#include "widget/DialogUtils.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

enum class FileDialogsAnswer { Accept, Reject };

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
             return GetExistingDirectoryByDialog(parent, QStringLiteral("Folder"), folder, QString(), nullptr, {});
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
                    c.answer == FileDialogsAnswer::Accept ? static_cast<QDialog*>(dialog)->accept() : dialog->reject();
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

} // namespace
