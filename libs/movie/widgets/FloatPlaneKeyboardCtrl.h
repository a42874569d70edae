#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/widgets/PlaybackFloatPanel.h"

#include <QPointer>

class ColorSelectButton;
class KeyboardCtrlWidget;
class QColor;
class QGridLayout;

// The key overlay panel: four key-kind boxes (bits of "showKeyType"), the font size (12-48 px)
// and the key text and background colours.
class JUXMOVIE_EXPORT FloatPlaneKeyboardCtrl : public PlaybackFloatPanel
{
    Q_OBJECT
public:
    explicit FloatPlaneKeyboardCtrl(KeyboardCtrlWidget* label);

    QGridLayout* gridLayout() const { return mLayout; }

public slots:
    void updateQSS() override;

private:
    void addKindBox(const QString& text, const QString& tooltip, int bitValue, int row, int column);
    void addColorButton(const QString& text, const QString& key, QColor& member, int column);
    void notifyLabel();

    QGridLayout* mLayout = nullptr;
    QPointer<KeyboardCtrlWidget> mLabel;
};
