#pragma once

#include "saving/PixmapUtils.h"

#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>

#include <functional>

class JuxSaveDialogWindow;
class QPrinter;
class QWidget;

// Told once the save window's save ends: saved with the path, or not (cancelled, closed).
using SaveCompletionCallback = std::function<void(bool saved, const QString& path)>;

// Saves an image explicitly: the classic file dialog ("Appearance.SaveDialogStyle" 0, returning
// the saved path) or the program's save window (returning at once; the outcome goes to
// `completion`). The parent window is hidden while a dialog is open. `onlyCopy`: nothing else
// holds the picture (see JuxSaveDialogWindow::setOnlyCopy).
QString SaveImageWithDialog(const ImageSaver& saver, const QPixmap& pixmap,
                            const FormattedPathResolver& resolver, QWidget* parent,
                            const SaveCompletionCallback& completion, bool onlyCopy = false);
// The path once the saver committed the file; empty when cancelled or failed.
QString SaveImageWithClassicDialog(const ImageSaver& saver, const QPixmap& pixmap,
                                   const FormattedPathResolver& resolver, QWidget* parent);
QString SaveImageWithModernDialog(const ImageSaver& saver, const QPixmap& pixmap,
                                  const FormattedPathResolver& resolver, QWidget* parent,
                                  const SaveCompletionCallback& completion, bool onlyCopy = false);
// The classic dialog's filter entry of a suffix, or empty.
QString SaveFilterForSuffix(const QString& suffix);
// "SaveDialog.PathTags": one "name|path" string per tag of the window, in bar order.
void StoreSavePathTags(JuxSaveDialogWindow* window);
// The stored tag strings as (name, path); entries without exactly one "|" are skipped, and an
// empty list gives the desktop folder.
QList<QPair<QString, QString>> StoredSavePathTags();
// A saver that writes the pixmap now, atomically, with "Save.SaveQuality" and "Save.WriteExif":
// true only once the file is committed; a failure shows the "Save Failed" box.
ImageSaver MakeImmediateImageSaver(const QPixmap& pixmap);
// After a save: the file's URL and/or its native path on the clipboard, as the setting
// "Save.AfterSaveActions" asks (bit 0 the file, bit 1 the path); nothing when it is 0.
void CopySavedFileAsAsked(const QString& path);
// Prints through the print dialog: scaled down to the page when larger, else at its own size,
// centred. False when cancelled or when the printer could not be painted on (the user is told).
bool PrintPixmap(QPixmap pixmap, const QString& title, QWidget* parent);
// The same on a printer set up by the caller (the dialog starts from its settings).
bool PrintPixmapOn(QPrinter* printer, QPixmap pixmap, const QString& title, QWidget* parent);
