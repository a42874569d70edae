#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The pin commands of the command object, over the pin manager (PinSeam): pin the clipboard or
// files, close, destroy, hide or show every pin, click-through, region-of-interest mode and
// saving every pin's image.
class PinCommands : public QObject
{
    Q_OBJECT
public:
    // Asks a yes/cancel question with a "Don't ask again" box: 1 for yes, 0 otherwise.
    using ConfirmFunction =
        std::function<int(const QString& title, const QString& message, bool* notAskAgain)>;
    static void setConfirmFunction(ConfirmFunction function);
    // Asks for a folder; empty when the user cancelled.
    using FolderFunction = std::function<QString(const QString& caption)>;
    static void setFolderFunction(FolderFunction function);

    static void closeAllPin();
    static void destoryAllPin();
    static void hideOrShowAllPin();
    static void hideOrShowPinsExceptSelected();
    static bool isAllPinHide();
    static bool restoreLastClosedPin();
    static void trigMousePenetration();
    static int pinFromClipBoard();
    static bool pinFromFiles(const QStringList& files, const QString& source = QString());
    static bool pinSelectedFile();
    static void setAllPinToRoiMode();
    static void unsetAllPinToRoiMode();
    static void saveAllPinImageTo(const QString& path);
    static void saveAllPinImageWithDialog();
    static void switchPinGroup();
    // A file name of the manual-save pattern for now, with the extension. The saving settings
    // install the pattern; until then a time-stamped name.
    using FileNameFunction = std::function<QString(const QString& extension)>;
    static void setSaveFileNameFunction(FileNameFunction function);
    static QString buildSaveFileName(const QString& extension);
};
