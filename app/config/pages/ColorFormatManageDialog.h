#pragma once

#include "utils/ColorFormatItem.h"

#include <QDialog>
#include <QList>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// The user's colour formats: enable, reorder by dragging, add, edit and delete. Works on its own
// list; only "OK" hands it back.
class ColorFormatManageDialog : public QDialog
{
    Q_OBJECT
public:
    ColorFormatManageDialog(const QString& storedText, QWidget* parent);

    // The entries in their current order, in the setting's text form.
    QString resultText() const;
    QList<ColorFormatItem> resultItems() const;

    QListWidget* list() const { return mList; }
    QPushButton* addButton() const { return mBtnAdd; }

public slots:
    void onAddFormat();
    void onItemDoubleClicked(QListWidgetItem* item);

private:
    void addEntry(const ColorFormatItem& format, int row);
    static void showEntry(QListWidgetItem* entry, const ColorFormatItem& format);
    void onContextMenu(const QPoint& pos);

    QListWidget* mList;
    QPushButton* mBtnAdd;
    QList<ColorFormatItem> mFormats;
};
