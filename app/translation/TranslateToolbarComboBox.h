#pragma once

#include <QComboBox>
#include <QList>

// A language or display-mode box of the translation window's tool bar: its popup list is as wide
// as its longest item, each time it opens.
class TranslateToolbarComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TranslateToolbarComboBox(QWidget* parent = nullptr);

    int popupWidth() const { return mPopupWidth; }
    void setPopupWidth(int width);
    void showPopup() override;

    // Fixed widths of the tool bar's boxes (null ones skipped) for their items at the ratio.
    static void updateComboWidths(QComboBox* source, QComboBox* target, QComboBox* displayMode, double ratio);
    static int comboContentWidth(const QList<QComboBox*>& boxes, double ratio);
    static int comboPopupWidth(QComboBox* box, double ratio);

private:
    void applyPopupWidth();

    int mPopupWidth = 0;
};
