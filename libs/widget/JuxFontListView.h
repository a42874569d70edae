#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QListView>
#include <QPointer>

class QComboBox;
class JuxFontListTooltip;

// Popup list of a font combo box: reports every family the mouse moves onto and shows a sample of
// it beside the list.
class JUXWIDGET_EXPORT JuxFontListView : public QListView
{
    Q_OBJECT
public:
    explicit JuxFontListView(QComboBox* box, QWidget* parent = nullptr);
    ~JuxFontListView() override;

    QString currentFont();
    int hoveredRow() const { return mHoveredRow; }
    JuxFontListTooltip* sampleWindow() const;

signals:
    void currentFontChanged(QString font);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void onMousePosChange(QPoint pos);
    void onCurrentIndexChange(const QModelIndex& index);
    void dropSample();

    QComboBox* mBox;
    int mHoveredRow = -1;
    QPointer<JuxFontListTooltip> mSample;
};
