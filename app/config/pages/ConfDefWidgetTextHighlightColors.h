#pragma once

#include "configuration/ConfigItemWidget.h"

#include <QColor>
#include <QLabel>
#include <QVector>

#include <functional>

class QHBoxLayout;
class QPushButton;

namespace ZuvConf {

// The "Text highlight colors" row: one round button per colour offered for highlighting
// recognised text in image pins; a click changes that colour.
class ConfDefWidgetTextHighlightColors : public ConfigItemWidget
{
    Q_OBJECT
public:
    // Chooses a colour starting from `initial`, calling `live` with each colour passed over; an
    // invalid colour means cancelled. Tests put a scripted chooser in place; nullptr restores
    // the colour dialog.
    using ColorChooser =
        std::function<QColor(QWidget* parent, const QColor& initial, const std::function<void(const QColor&)>& live)>;
    static void setColorChooserForTest(const ColorChooser* chooser);

    // The colours of a stored text: blanks trimmed, empty parts and invalid names dropped; the
    // fallback list when nothing is left.
    static QVector<QColor> parseColors(const QString& stored);

    ConfDefWidgetTextHighlightColors(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* create(ConfItem* item, QWidget* parent);

    QWidget* label() override { return mDescription; }
    void retranslateUi() override;
    void loadConf() override;

    const QVector<QColor>& colors() const { return mColors; }
    const QVector<QPushButton*>& colorButtons() const { return mButtons; }

private slots:
    void onColorButtonClicked();

private:
    void rebuildColorButtons();
    QPushButton* createColorButton(const QColor& color);
    static void styleColorButton(QPushButton* button, const QColor& color);
    void saveColors();

    QLabel* mDescription;
    QWidget* mButtonBox;
    QHBoxLayout* mButtonLayout;
    QVector<QColor> mColors;
    QVector<QPushButton*> mButtons;
};

} // namespace ZuvConf
