#pragma once

#include "editor/items/watermark/WatermarkInputDialog.h"

#include <QLineEdit>
#include <QPointer>

// A one-line, read-only view of the watermark text; a click opens the text dialog, the trailing
// action clears the text.
class WatermarkLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit WatermarkLineEdit(QWidget* parent);
    ~WatermarkLineEdit() override;

    // The first line, "..." when there are more, elided to 80% of the width.
    void setDisplayText(const QString& text);
    WatermarkInputDialog* dialog() const { return mDialog; }
    QAction* clearAction() const { return mClear; }
    // Wide enough for the placeholder beside the clear button.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void sigTextChange(QString text);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void openDialog();

    QAction* mClear = nullptr;
    QPointer<WatermarkInputDialog> mDialog;
    bool mCleared = false;
};
