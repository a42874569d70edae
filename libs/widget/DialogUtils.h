#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QColorDialog>
#include <QFileDialog>
#include <QFont>
#include <QString>

#include <functional>

// 0: the standard QColorDialog; any other value: JuxColorPicker, for every colour chooser.
extern JUXWIDGET_EXPORT int colorDialogConfigStyle;

// Where a chooser of a file to write starts: the user's documents folder, else the home folder.
JUXWIDGET_EXPORT QString UserDocumentsFolder();

// Blocking, modal choosers. Each holds its dialog by a guarded pointer: when the dialog dies with
// its parent during the nested event loop, the call logs it and returns an empty (file) or the
// initial (colour, font) value without touching the dialog.
JUXWIDGET_EXPORT QString GetOpenFileNameByDialog(QWidget* parent, const QString& caption,
                                                 const QString& directory, const QString& filter,
                                                 QString* selectedFilter, QFileDialog::Options options);
JUXWIDGET_EXPORT QString GetExistingDirectoryByDialog(QWidget* parent, const QString& caption,
                                                      const QString& directory, const QString& filter,
                                                      QString* selectedFilter, QFileDialog::Options options);
JUXWIDGET_EXPORT QString GetSaveFileNameByDialog(QWidget* parent, const QString& caption,
                                                 const QString& directory, const QString& filter,
                                                 QString* selectedFilter, QFileDialog::Options options);
// Without a parent, or when asked, the dialog is anchored on the screen under the cursor.
JUXWIDGET_EXPORT QString GetSaveFileNameByDialog(QWidget* parent, const QString& caption,
                                                 const QString& directory, const QString& filter,
                                                 QString* selectedFilter, QFileDialog::Options options,
                                                 bool centerOnCursorScreen);
// The accepted path and the chosen filter give the path that will be written.
using SaveFileAdjust = std::function<QString(const QString& path, const QString& filter)>;
// As above; Qt's own dialog asks about replacing the adjusted file, not the name as typed.
JUXWIDGET_EXPORT QString GetSaveFileNameByDialog(QWidget* parent, const QString& caption,
                                                 const QString& directory, const QString& filter,
                                                 QString* selectedFilter, QFileDialog::Options options,
                                                 bool centerOnCursorScreen, const SaveFileAdjust& adjust);
// The chosen colour, or `initial` when cancelled (canceled = true). A parent inside a graphics
// scene gives an unparented, application-modal dialog that hands the scene's focus item its
// focus back before each live colour reaches onCurrentColorChanged.
JUXWIDGET_EXPORT QColor getColorByDialog(const QColor& initial, QWidget* parent, const QString& title,
                                         std::function<void(const QColor&)> onCurrentColorChanged,
                                         QColorDialog::ColorDialogOptions options, bool* canceled);
JUXWIDGET_EXPORT QFont getFontrByDialog(const QFont& initial, QWidget* parent, const QString& title);
// Closes the active application-modal dialog; window-modal ones stay.
JUXWIDGET_EXPORT void closeGlobalDialog();

// The dialog most recently opened by getColorByDialog while it runs (tests and automation drive
// the nested loop through it); null otherwise.
JUXWIDGET_EXPORT QDialog* currentColorDialog();
