#pragma once

#include "editor/MarkComboPreview.h"
#include "widget/JuxComboBox.h"

// A pen-style entry: a line in its style, "Filling" as its text.
class QPenStyleDelegate : public MarkComboPreviewDelegate
{
    Q_OBJECT
public:
    using MarkComboPreviewDelegate::MarkComboPreviewDelegate;

protected:
    void drawEntry(QPainter* painter, const QStyleOptionViewItem& option, int value, QPen pen) const override;
};

// The pen dash styles as drawn lines; with filling, a last entry "Filling" (0xFF01).
class QPenStyleCombobox : public JuxComboBox
{
    Q_OBJECT
public:
    static constexpr int kFilling = 0xFF01;

    QPenStyleCombobox(QWidget* parent, bool withFilling);

    // A value no entry carries leaves the box without a current entry.
    void setPenStyle(int style);
    int penStyle() const;

signals:
    void sigPenStyleChanged(int style);

protected:
    void paintEvent(QPaintEvent* event) override;
};
