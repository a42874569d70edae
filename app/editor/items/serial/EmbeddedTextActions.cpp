#include "editor/items/serial/EmbeddedTextActions.h"

#include "actionsbar/ActionsBar.h"
#include "editor/EditActions.h"
#include "widget/ComboBoxWheelSwitcher.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxFontComboBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalBlocker>

EmbeddedTextActions::EmbeddedTextActions(ActionsBar* bar, int layer, bool advanced,
                                         std::function<void()> afterOutlineButton)
    : QObject(bar), mBar(bar), mLayer(layer)
{
    if (!bar) {
        return;
    }
    auto place = [bar, layer, advanced](QWidget* widget) {
        if (widget && advanced) {
            bar->setWidgetToAdvanced(widget, layer, true);
        }
    };
    QLabel* familyIcon = bar->addIconLabel(QChar(0xE611), layer);
    familyIcon->setAccessibleName(tr("Font family"));
    place(familyIcon);
    mFamily = EditActions::addFontFamilyCombo(bar, layer, false);
    place(mFamily);
    place(bar->addGapLine(layer, 2, 8, 1.0));

    mOutline = bar->addButton(QChar(0xE619), tr("Outline"), layer);
    mOutline->setCheckable(true);
    place(mOutline);
    if (afterOutlineButton) {
        afterOutlineButton();
    }

    QLabel* sizeIcon = bar->addIconLabel(QChar(0xE60B), layer);
    sizeIcon->setAccessibleName(tr("Font size"));
    place(sizeIcon);
    mSize = new JuxComboBox(bar->getLayer(layer));
    ComboBoxWheelSwitcher::Install(mSize, 40);
    mSize->setEditable(false);
    mSize->setFocusPolicy(Qt::NoFocus);
    const char* names[] = {QT_TR_NOOP("Smallest"), QT_TR_NOOP("Small"), QT_TR_NOOP("Medium"), QT_TR_NOOP("Large"),
                           QT_TR_NOOP("Largest")};
    const double factors[] = {0.2, 0.4, 0.6, 0.8, 1.0};
    for (int i = 0; i < 5; ++i) {
        mSize->addItem(tr(names[i]), factors[i]);
    }
    mSize->setToolTip(tr("Font size"));
    mSize->setFixedSize(100, bar->buttonHeight());
    bar->addWidget(mSize, layer);
    place(mSize);

    connect(mFamily, &QComboBox::currentTextChanged, this,
            [this](const QString& family) { emit sigEmbeddedTextFontChanged(QFont(family)); });
    connect(mSize, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        emit sigEmbeddedTextSizeFactorChanged(mSize->itemData(index).toDouble());
    });
    connect(mOutline, &QAbstractButton::clicked, this,
            [this]() { emit sigEmbeddedTextOutlineChanged(mOutline->isChecked()); });
}

void EmbeddedTextActions::setFont(const QFont& font)
{
    if (mFamily) {
        mFamily->setCurrentText(font.family());
    }
}

void EmbeddedTextActions::setOutline(bool outline)
{
    if (mOutline) {
        mOutline->setChecked(outline);
    }
}

void EmbeddedTextActions::setSizeFactor(double sizeFactor)
{
    if (!mSize) {
        return;
    }
    for (int i = 0; i < mSize->count(); ++i) {
        // Exact: the entries carry the very values the panel stores.
        if (mSize->itemData(i).toDouble() == sizeFactor) {
            mSize->setCurrentIndex(i);
            return;
        }
    }
}
