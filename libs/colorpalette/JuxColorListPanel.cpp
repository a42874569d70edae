#include "colorpalette/JuxColorListPanel.h"

#include "colorpalette/JuxColorBlockListWidget.h"

#include <QHBoxLayout>

JuxColorListPanel::JuxColorListPanel(int shape, int blockSize, const QString& paletteString, int layout)
    : FloatPanel(nullptr, QssModeNormal)
{
    auto* central = new QWidget;
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    mList = new JuxColorBlockListWidget(shape, blockSize, paletteString, layout, central);
    row->addWidget(mList);
    setCentralWidget(central);
}
