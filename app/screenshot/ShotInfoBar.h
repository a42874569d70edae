#pragma once

#include "core/JuxInfoBar.h"

#include <QRect>

class QPushButton;

// The bar beside the selection with its position and size; a click asks for the rectangle to be
// entered by hand. In multi-window mode it also offers adding and removing capture areas.
class ShotInfoBar : public JuxInfoBar
{
    Q_OBJECT
public:
    enum DisplayItem
    {
        ShowPosition = 1,
        ShowSize = 2,
        ShowUnit = 4,
    };

    explicit ShotInfoBar(QWidget* parent = nullptr);

    // `rect` in screen pixels; `panelEnabled` lets the size button's panel open.
    void setShotRect(const QRect& rect, bool panelEnabled);
    QRect shotRect() const { return mShotRect; }
    void setSizeVisible(bool visible);
    void setCaptureAreaButtonsVisible(bool visible);
    QPushButton* sizeButton() const { return mSizeButton; }
    QString sizeText() const;

    // "x,y  w × h  px" as the display items choose; `ratio` divides the numbers for the dp unit.
    static QString formatSizeText(const QRect& rect, int displayItems, int unit, double ratio);

signals:
    void sigAdjustRectRequested();
    void sigAddCaptureArea();
    void sigRemoveCaptureArea();

protected:
    bool event(QEvent* event) override;

private:
    void updateSizeText();

    QRect mShotRect;
    bool mPanelEnabled = false;
    QPushButton* mSizeButton = nullptr;
    QPushButton* mAddAreaButton = nullptr;
    QPushButton* mRemoveAreaButton = nullptr;
};
