#pragma once

#include "tablerec/TableEditHistory.h"
#include "tablerec/TableRecParams.h"
#include "tablerec/TableRecTypes.h"
#include "widget/JuxDialog.h"

#include <QMap>
#include <QPair>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>

class JuxFlatButton;
class JuxNetworkReply;
class JuxTableRecExcelTableView;
class JuxTableRecWorkbook;
class QCheckBox;
class QFrame;
class QJsonArray;
class QLabel;
class QMenu;
class QScreen;
class QSplitter;
class QTableView;
class QVariantAnimation;
class RotatingLabel;
class TablePictureView;
class TableRowFitter;
struct TableRemovedLines;

// The window in which a table found in an image becomes an editable spreadsheet: it recognises
// the image through the table service (or shows a table handed to it or cached in its file),
// shows the table beside or above the image, lets the user edit it with undo and redo, and
// copies, saves, prints or opens it.
class JuxTableRecDialog : public JuxDialog
{
    Q_OBJECT
public:
    explicit JuxTableRecDialog(const TableRecParams& params, QWidget* parent = nullptr);
    ~JuxTableRecDialog() override;

    // False (after telling the user) for an image over 30000 px high or 8000 px wide.
    static bool checkImageSize(const QImage& image, QWidget* parent);
    // Gives a widget, normally a menu, the window's look at a pixel ratio.
    static void applyTableRecStyle(QWidget* widget, double ratio);
    // The window's style sheet: beside the program when present there, else the built-in one.
    static QString tableRecStyleSheet();

    // Request and presentation.
    void startRecognition();
    bool setTableData(const QByteArray& bytes);
    void attachWorkbookModel();
    void captureOriginalAlignments();
    void applyContentAlignment();
    void applyTableZoom();
    static void applyTableFonts(QTableView* view, double zoom, double ratio);

    // Layout.
    QSize fittedImageSize(const QImage& image, double ratio, int availableWidth, int availableHeight) const;
    QSize tablePreferredSize(double ratio) const;
    QSize preferredDialogSize(double ratio) const;
    int splitterHandleWidth(bool shown, double ratio) const;
    QList<int> splitterSizes(bool shown) const;
    void updateOriginalImageVisibility();
    void applyPixelRatio(double ratio);
    void rescaleToPixelRatio(double ratio);
    bool isImageShown() const;
    bool isImageAbove() const;
    // The ratio of the screen at a global point; tests stand in for screens of other ratios.
    static void setScreenRatioLookup(std::function<double(const QPoint&)> lookup);
    static double screenRatioAt(const QPoint& pos);

    // Editing.
    static TableEditRange selectedRange(QTableView* view, bool useSelection);
    static void selectTableRange(QTableView* view, int firstRow, int lastRow, int firstColumn, int lastColumn);
    void clearCells(bool currentCellOnly);
    void removeSelectedRows();
    void removeSelectedColumns();
    void deleteSelectedRowsOrColumns();
    void insertRowAtSelection(bool below);
    void insertColumnAtSelection(bool after);
    void mergeSelectedCells();
    void splitSelectedCells();
    void undoLastTableEdit();
    void redoLastTableEdit();
    void showTableContextMenu(const QPoint& globalPos);
    // The menu as showTableContextMenu builds it; the caller owns it.
    QMenu* buildTableContextMenu();
    bool zoomTable(double scaleFactor, const QPoint& viewportPos);

    // Export.
    bool copyTableToClipboard(bool selectionOnly);
    QString buildTableHtml(bool selectionOnly) const;
    QString buildTableText(bool selectionOnly) const;
    bool saveTableToFile(const QString& path, QString* failure = nullptr);
    bool saveTableRange(const QString& path, bool selectionOnly, QString* failure = nullptr);
    void saveTableAs();
    void saveSelectionAs();
    void openTableInSpreadsheet();
    void openSelectionInSpreadsheet();
    void printTable();
    void printSelection();
    QString defaultSavePath() const;
    static QString defaultTableFilePath();
    static void rememberSaveDir(const QString& path);
    static QString spreadsheetAppName();
    static QString openInSpreadsheetTitle();
    static QString openInSpreadsheetTitle(const QString& applicationName);

    // State for the tests and the pin.
    JuxTableRecWorkbook* workbook() const { return mWorkbook; }
    JuxTableRecExcelTableView* tableView() const { return mTableView; }
    TableEditHistory& editHistory() { return mEditHistory; }
    QString tableFilePath() const { return mTableFilePath; }
    double tableZoom() const { return mTableZoom; }
    void setTableZoom(double zoom) { mTableZoom = zoom; }
    double pixelRatio() const { return mPixelRatio; }
    int borderStyle() const { return mBorderStyle; }
    int contentAlignment() const { return mContentAlignment; }
    bool isRecognizing() const { return mRecognizing; }
    QMenu* settingsMenu() const { return mSettingsMenu; }
    void popupSettingsMenu();
    QWidget* loadingWidget() const { return mLoadingWidget; }
    QWidget* errorWidget() const { return mErrorWidget; }
    QWidget* contentWidget() const { return mContentWidget; }
    QLabel* errorTextLabel() const { return mErrorTextLabel; }
    QSplitter* contentSplitter() const { return mSplitter; }
    QCheckBox* showOriginalCheckBox() const { return mShowOriginal; }
    QFrame* imageFrame() const { return mImageFrame; }
    QSize minimumDialogSize() const { return mMinimumDialogSize; }
    QList<JuxFlatButton*> actionButtons() const { return mActionButtons; }
    int shadowMargin() const { return outerShadowMargin(); }
    // Edited since the table came in or was last saved to a file of the user's: closing asks.
    bool hasUnsavedEdits() const { return mUnsavedEdits; }

signals:
    void sigCloseSourcePinRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;
    bool event(QEvent* event) override;

private:
    enum class LineKind
    {
        Rows,
        Columns,
    };

    void initUi();
    void initLoadingWidget(QWidget* body);
    void initErrorWidget(QWidget* body);
    void initContentWidget(QWidget* body);
    void buildSettingsMenu(JuxFlatButton* button);
    void addChoiceMenu(const QString& title, const QStringList& labels, int current,
                       const std::function<void(int)>& choose);
    void restyleSettingsMenu();
    void rewriteTableFile();
    void markEdited() { mUnsavedEdits = true; }
    // The question of every way the user closes the window (setCloseQuestion).
    bool mayCloseEdited();

    void showLoadingState();
    void showErrorState(const QString& message);
    void showContentState();
    void leaveLoadingState();
    void onRecognitionReply(const QByteArray& body);
    void onRecognitionFailed(const QString& message);
    void dropPendingReply();
    QJsonArray splitImageContents(const QImage& image) const;

    void orientContentSplitter();
    void applySplitterSizes();
    void updateMinimumSize(double ratio, QScreen* screen);
    void fitImagesInViews();
    void fitDialogToStackedImage();
    void fitSizeToScreen(const QSize& size, const QPoint& centre, QScreen* screen);
    void applyButtonPixelRatio(double ratio);
    // The table's view never lower than its column letters and its first row of data, whatever
    // share of a small window the picture above it takes.
    int tableViewMinimumHeight() const;
    void updateTableViewMinimum();
    QScreen* screenAtFrameCentre() const;

    bool removeRowsOrColumns(LineKind kind, int first, int count, TableRemovedLines* removed);
    bool restoreWorkbookSnapshot(const QByteArray& bytes, const TableEditRange& range);
    bool putBackRemovedLines(TableRemovedLines* removed, const QByteArray& snapshot, const TableEditRange& range);
    void removeSelectedLines(LineKind kind);
    void beginStructureEdit();
    void endStructureEdit();
    void updateHeaderViewports();
    bool applyClear(const QVector<CellContentSnapshot>& cells, bool restore, const TableEditRange& range);

    void saveRangeThroughDialog(bool selectionOnly);
    void openRangeInSpreadsheet(bool selectionOnly);
    void printHtml(const QString& html);
    static void showTableMessage(QWidget* parent, const QString& title, const QString& message);

    // The spreadsheet program's name, asked of the desktop once per window.
    QString mSpreadsheetName;
    QImage mSourceImage;
    QByteArray mTableData;
    QString mTableFilePath;
    bool mAutoRecognize = false;
    double mPixelRatio = 1.0;
    bool mRescaling = false;
    QSize mMinimumDialogSize{0, 0};
    bool mInitialSplitPending = true;
    bool mDeferredLayoutPending = true;
    bool mRecognizing = false;
    double mTableZoom = 1.0;
    bool mApplyingTableEdit = false;
    bool mUnsavedEdits = false;
    QPointer<JuxNetworkReply> mCurrentReply;
    TableEditHistory mEditHistory;
    JuxTableRecWorkbook* mWorkbook = nullptr;

    QWidget* mBodyWidget = nullptr;
    QWidget* mLoadingWidget = nullptr;
    QWidget* mLoadingStatusBlock = nullptr;
    RotatingLabel* mLoadingIcon = nullptr;
    QFrame* mLoadingImageFrame = nullptr;
    TablePictureView* mLoadingImageView = nullptr;
    QWidget* mErrorWidget = nullptr;
    QLabel* mErrorIconLabel = nullptr;
    QLabel* mErrorTextLabel = nullptr;
    QWidget* mContentWidget = nullptr;
    QWidget* mActionButtonBlock = nullptr;
    QList<JuxFlatButton*> mActionButtons;
    JuxFlatButton* mSettingsButton = nullptr;
    QCheckBox* mShowOriginal = nullptr;
    QSplitter* mSplitter = nullptr;
    QFrame* mTableFrame = nullptr;
    QFrame* mTableViewFrame = nullptr;
    JuxTableRecExcelTableView* mTableView = nullptr;
    TableRowFitter* mRowFitter = nullptr;
    QFrame* mImageFrame = nullptr;
    TablePictureView* mOriginalImageView = nullptr;
    QMenu* mSettingsMenu = nullptr;
    int mBorderStyle = 0;
    int mContentAlignment = 0;
    QMap<QPair<int, int>, QVariant> mOriginalAlignments;
    QVariantAnimation* mLoadingAnimation = nullptr;
};
