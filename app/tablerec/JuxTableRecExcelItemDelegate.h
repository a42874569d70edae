#pragma once

#include <QStyledItemDelegate>

class QTableView;

// Paints the spreadsheet's cells (a grey selection with the active cell white, the workbook's
// fonts scaled by the zoom, East Asian text in the view's family) and edits each cell in an
// editor that suits its value: a number box, a date box, a date-time box or a line of text.
class JuxTableRecExcelItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit JuxTableRecExcelItemDelegate(QObject* parent = nullptr);
    ~JuxTableRecExcelItemDelegate() override;

    double pixelRatio() const { return mPixelRatio; }
    double zoomFactor() const { return mZoomFactor; }
    void setPixelRatio(double ratio);
    void setZoomFactor(double zoom);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The font with the view's family when the text holds East Asian ideographs or kana.
    static QFont fontForCellText(const QFont& font, const QStyleOptionViewItem& option, const QString& text);
    // The number box's decimals that hold the value exactly (at least 6, at most 15).
    static int decimalsFor(double value);
    // The style-sheet text of a font: family, size, style, weight.
    static QString fontStyleSheet(const QFont& font);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QTableView* tableViewFor(const QStyleOptionViewItem& option, bool withParent) const;

    double mPixelRatio = 1.0;
    double mZoomFactor = 1.0;
};
