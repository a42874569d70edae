#pragma once

#include "utils/FormattedPath.h"

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTransform>

#include <functional>

class QGraphicsScene;
class QGraphicsView;
class QPainter;
class QWidget;

// Rendering of annotation canvases for export, saving images to files, and small geometry and
// text helpers.

// Draws the source part of a scene or view into the target of a painter.
using RenderCallback = std::function<void(QPainter* painter, const QRectF& target, const QRect& source,
                                          Qt::AspectRatioMode mode)>;

// The setting "Screenshot.MagnifierContent" (bit set, default 239) as paint flags: what the
// loupe and the canvas-below renderings leave out.
int MagnifierPaintFlags();

// Renders through the callback at the pixel ratio, with every editing decoration left out (the
// annotations stay); optional rounded corners and opacity.
QPixmap RenderToPixmap(QGraphicsScene* scene, const RenderCallback& render, const QRect& source,
                       double pixelRatio, double opacity, double cornerRadius, const QTransform& transform);
QPixmap RenderSceneToPixmap(QGraphicsScene* scene, const QRect& source, double pixelRatio, double opacity,
                            double cornerRadius, const QTransform& transform);
QPixmap RenderViewToPixmap(QGraphicsView* view, const QRect& source, double pixelRatio, double opacity,
                           double cornerRadius);
// An empty region means the scene's "SceneRect" property, an empty size the region's size.
QPixmap RenderSceneImage(QGraphicsScene* scene, QSize size, QRectF region, int flags);
// The same as a premultiplied image, on the memory kept for large pictures (a canvas rendered
// again and again faults in no fresh pages).
QImage RenderSceneToImage(QGraphicsScene* scene, QRectF region, int flags, QSize size = QSize());
// Rows [top, bottom) of what RenderSceneToImage gives at the region's own size, painted into
// `target` of that size and the same format; the rest of it is left as it is. The paint flags in
// force are kept, so it may run inside another rendering of the scene.
void RenderSceneRows(QGraphicsScene* scene, QRectF region, int flags, QImage& target, int top, int bottom);
// The loupe's picture of `region` (in the first view's coordinates when the scene has a view).
QPixmap RenderMagnifierSource(QGraphicsScene* scene, const QRect& region);

// "(   1 ,   20)": each coordinate right-aligned in 4 places.
QString FormatPointText(QPoint point);
// The value rounded to the step grid, one step further, within [minimum, maximum].
double StepValue(double value, double step, double minimum, double maximum);
// The point turned about the centre to the nearest multiple of the step angle, same distance.
QPointF SnapPointToAngle(const QPointF& centre, const QPointF& point, double stepDegrees);
double VectorAngleDegrees(const QPointF& vector);

// ---- Saving ------------------------------------------------------------------------------------
// Every save of an image goes through these. Files are written through SafeFile: an existing
// target is replaced only once the whole file is written. Automatic and quick saves write on the
// background pool; the caller never waits, and what reached the disk is told afterwards.

// What a save does when the target exists. Any other value behaves as Cover.
enum class FileSaveConflict : int
{
    Cover = 0,            // replace the file
    AddNumericSuffix = 1, // "_1", "_2" ... before the suffix
};

// Writes an image to the path it is given (it may change it); false when nothing was saved.
using ImageSaver = std::function<bool(QString& path)>;
// Told on the GUI thread once a background save has committed (saved) or failed (with the reason).
using SaveDoneCallback = std::function<void(bool saved, const QString& path, const QString& error)>;

// The default file-name template of the save dialogs.
extern const char* const kDefaultSaveNameTemplate;

// Expands the template, applies the conflict policy and makes the folder. Empty, with a
// notification titled `title` (or "Save Image") and the reason in *error, when it cannot.
QString ResolveSavePath(const QString& pathTemplate, FileSaveConflict conflict,
                        const FormattedPathResolver& resolver, QString* error = nullptr,
                        const QString& title = QString());
// The path itself when free, else "<base>_N.<suffix>" with the first free N from 1 (base: the
// file name up to its first dot). A name picked for a save still running counts as taken.
QString MakeUniqueFilePath(const QString& path);
// Encodes by the path's suffix and writes atomically, now, on the calling thread. EXIF (size and
// the current time) goes into PNG, JPEG, WebP and AVIF when asked. False with a user-facing
// reason in *error when nothing was written.
bool SaveQImage(const QImage& image, const QString& path, int quality, bool writeExif, QString* error);
// Posts the write with "Save.SaveQuality" and "Save.WriteExif" as they are now. False only when
// the save was refused at once (a null image, no path); the outcome of the write goes to `done`.
bool SaveImage(QImage image, const QString& path, SaveDoneCallback done = {});
bool SaveImage(QPixmap pixmap, const QString& path, SaveDoneCallback done = {});
// The automatic save of a shot: the path that will be written, or empty. A failure at either
// stage shows the "Auto Save Failed" box; a success cleans up old automatic saves.
QString AutoSaveImage(const QImage& image, const QString& pathTemplate, FileSaveConflict conflict,
                      const FormattedPathResolver& resolver);
QString AutoSaveImage(const QPixmap& pixmap, const QString& pathTemplate, FileSaveConflict conflict,
                      const FormattedPathResolver& resolver);
// The automatic save of a finished shot, when "Save.AutoSave.enable" is on and its "saveTypes"
// hold `moment` (1 copy, 2 pin, 4 recognition, 8 translation, 16 save, 32 long screenshot,
// 64 image edit). True when it was asked for (the save then happens or its failure is told);
// `path` gets the path that will be written.
bool AutoSaveShotIfAsked(const QImage& image, int moment, const FormattedPathResolver& resolver,
                         QString* path = nullptr);
// With "Save.AutoSave.autoCleanupEnabled", deletes in the background the files of the saved
// file's folder and suffix older than "Save.AutoSave.cleanupDays" days, but only those whose
// names the automatic-save template gives (never a user's own file of that folder).
void CleanupOldImageFiles(const QString& savedFilePath, const QString& pathTemplate);
// Shows the "Auto Save Failed" box on the GUI thread (unless "Don't ask again" was ticked or one
// is open already). Any thread.
void ReportAutoSaveFailure(const QString& location, const QString& reason);
// Saves through the saver to the resolved template. Success shows (with `notify`) "Saved
// to" with the button of `action` (1 "Copy file", 2 "Copy path", else "Locating file"); failure
// always shows "Failed to save to". The notices are titled `title` ("Save Image" when empty). The
// saved path, or empty.
QString DirectSavePixmap(const ImageSaver& saver, const QString& pathTemplate, FileSaveConflict conflict,
                         bool notify, const FormattedPathResolver& resolver, int action,
                         const QString& title = QString());
// The image forms write in the background: the path that will be written is returned at once,
// the notification and `done` follow once the file is committed or has failed. The failure
// notices belong to `noticeOwner` (the window the save was asked from), when given.
QString DirectSavePixmap(const QImage& image, const QString& pathTemplate, FileSaveConflict conflict,
                         bool notify, const FormattedPathResolver& resolver, int action,
                         SaveDoneCallback done = {}, QWidget* noticeOwner = nullptr);
QString DirectSavePixmap(const QPixmap& pixmap, const QString& pathTemplate, FileSaveConflict conflict,
                         bool notify, const FormattedPathResolver& resolver, int action,
                         SaveDoneCallback done = {}, QWidget* noticeOwner = nullptr);
// The expanded "Save.ManualSave" template (the default template when it fails), with the
// extension put in place of the template's when one is given.
QString BuildSaveFileName(const QString& extension, QString* error, const FormattedPathResolver& resolver);
// The folder a save window starts in when it remembers none: the desktop folder, else the
// pictures folder, whichever exists; with neither the pictures folder is made (the home folder
// when even that fails).
QString DefaultSaveFolder();
// The folder when it exists, else DefaultSaveFolder(): a remembered folder may have gone.
QString ExistingSaveFolder(const QString& folder);
// Start path of a save dialog: the last manual-save folder (else the default one) and the
// built name.
QString DefaultSaveDialogPath(QString* suffix, const QString& extension,
                              const FormattedPathResolver& resolver);
// The template with `extension` (trimmed, lower case, "jpeg" as "jpg") in place of its own.
QString ReplaceTemplateExtension(const QString& nameTemplate, const QString& extension);
// After a manual save: the manual-save template takes the saved image format's extension.
void SyncManualSaveImageExtensionToConfig(const QString& extension);
// Remembers the folder of a manual save (a dialog's completion callback).
void StoreSaveInfoPath(bool cancelled, QString path);
