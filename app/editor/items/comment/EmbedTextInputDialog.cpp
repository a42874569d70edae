#include "editor/items/comment/EmbedTextInputDialog.h"

#include "editor/items/comment/FloatPanelEmbedTextStyle.h"
#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenManager.h"
#include "style/FontUtils.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/ButtonWithFloatPanel.h"
#include "widget/ComboBoxWheelSwitcher.h"

#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <cmath>

EmbedTextInputDialog::EmbedTextInputDialog(QPoint position, const QString& text, const EmbedTextParam& style,
                                           QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), mStyle(style), mText(text), mPosition(position)
{
    mStyle.isTextColorEnabled = true;
    mStyle.textColor = EmbedTextParam::opaqueIfClear(mStyle.textColor);
    mStyle.backgroundColor = EmbedTextParam::opaqueIfClear(mStyle.backgroundColor);
    setWindowModality(Qt::WindowModal);
    buildForm();
    placeOnScreen();
    mTextField->setFocus();
    mTextField->selectAll();
}

void EmbedTextInputDialog::buildForm()
{
    setObjectName(QStringLiteral("EmbedTextInputDialog"));
    setWindowTitle(tr("Comment Text"));
    resize(385, 131);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));

    auto* header = new QHBoxLayout();
    header->setObjectName(QStringLiteral("commentHeaderLayout"));
    header->addWidget(new QLabel(tr("Enter comment text:"), this));
    header->addStretch();
    header->addWidget(new QLabel(tr("Direction:"), this));
    mDirection = new QComboBox(this);
    mDirection->setObjectName(QStringLiteral("cmbDirection"));
    header->addWidget(mDirection);
    column->addLayout(header);

    mTextField = new QLineEdit(this);
    mTextField->setObjectName(QStringLiteral("txtComment"));
    column->addWidget(mTextField);

    auto* fontRow = new QHBoxLayout();
    fontRow->setObjectName(QStringLiteral("horizontalLayout"));
    fontRow->addWidget(new QLabel(tr("Font:"), this));
    mFamily = new QComboBox(this);
    mFamily->setObjectName(QStringLiteral("cmbFontFamily"));
    fontRow->addWidget(mFamily);
    mSize = new QComboBox(this);
    mSize->setObjectName(QStringLiteral("cmbFontSize"));
    fontRow->addWidget(mSize);
    column->addLayout(fontRow);

    auto* bottom = new QHBoxLayout();
    bottom->setObjectName(QStringLiteral("fontButtonLayout0"));
    auto* fontButtons = new QHBoxLayout();
    fontButtons->setObjectName(QStringLiteral("fontButtonLayout"));
    bottom->addLayout(fontButtons);
    mButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    mButtons->setObjectName(QStringLiteral("buttonBox"));
    bottom->addWidget(mButtons);
    column->addLayout(bottom);
    connect(mButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto makeFontButton = [this, fontButtons](ushort glyph, const QString& tip, bool checked) {
        auto* button = new QPushButton(QString(QChar(glyph)), this);
        button->setCheckable(true);
        button->setProperty("IconFontButton", "1");
        button->setToolTip(tip);
        button->setChecked(checked);
        connect(button, &QPushButton::clicked, this, [this]() { applyFontControls(); });
        fontButtons->addWidget(button);
        return button;
    };
    mBold = makeFontButton(0xE62C, tr("Bold"), mStyle.font.weight() > 57);
    mItalic = makeFontButton(0xE610, tr("Italics"), mStyle.font.style() != QFont::StyleNormal);

    mStyleButton = new ButtonWithFloatPanel(this);
    mStyleButton->setProperty("IconFontButton", "1");
    mStyleButton->setText(QString(QChar(0xE619)));
    mStyleButton->setToolTip(tr("Text Style"));
    mStyleButton->setAccessibleName(mStyleButton->toolTip());
    mStyleButton->setCheckable(true);
    mStyleButton->setChecked(mStyle.isOutline);
    connect(mStyleButton, &QPushButton::toggled, this, [this](bool on) {
        mStyle.isOutline = on;
        mStyleChanged = true;
    });
    mStylePanel = new FloatPanelEmbedTextStyle(mStyleButton);
    mStylePanel->setArrowSize(0);
    mStylePanel->setTextColor(mStyle.textColor.isValid() ? mStyle.textColor : QColor(Qt::black));
    mStylePanel->setBackgroundColor(mStyle.backgroundColor.isValid() ? mStyle.backgroundColor
                                                                     : QColor(Qt::transparent));
    mStylePanel->setTextColorEnabled(mStyle.isTextColorEnabled);
    mStylePanel->setBackgroundColorEnabled(mStyle.isBackgroundColorEnabled);
    mStyleButton->setPanel(mStylePanel);
    connect(mStylePanel, &FloatPanelEmbedTextStyle::sigTextColorChanged, this, [this](QColor c) {
        mStyle.textColor = EmbedTextParam::opaqueIfClear(c);
        mStyle.isTextColorEnabled = true;
        mStyleChanged = true;
    });
    connect(mStylePanel, &FloatPanelEmbedTextStyle::sigBackgroundColorChanged, this, [this](QColor c) {
        mStyle.backgroundColor = EmbedTextParam::opaqueIfClear(c);
        mStyleChanged = true;
    });
    connect(mStylePanel, &FloatPanelEmbedTextStyle::sigBackgroundColorEnableChanged, this, [this](bool on) {
        mStyle.isBackgroundColorEnabled = on;
        mStyleChanged = true;
    });
    fontButtons->addWidget(mStyleButton);
    fontButtons->addStretch();

    mFamily->addItems(GetAvailableFontFamilies());
    ComboBoxWheelSwitcher::Install(mFamily, 40);
    mFamily->setCurrentText(mStyle.font.family());
    mFamily->setEditable(false);
    connect(mFamily, &QComboBox::currentTextChanged, this, [this]() { applyFontControls(); });

    mDirection->addItem(tr("Follow"), true);
    mDirection->addItem(tr("Flat"), false);
    ComboBoxWheelSwitcher::Install(mDirection, 40);
    mDirection->setCurrentIndex(mStyle.followArrow ? 0 : 1);
    connect(mDirection, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        mStyle.followArrow = mDirection->itemData(index).toBool();
        mStyleChanged = true;
    });

    mTextField->setText(mText);
    connect(mTextField, &QLineEdit::textEdited, this, [this](const QString& t) {
        mText = t;
        mTextChanged = true;
        emit sigTextChange(t);
    });
    connect(mTextField, &QLineEdit::returnPressed, this, &QDialog::accept);

    ComboBoxWheelSwitcher::Install(mSize, 40);
    mSize->setEditable(true);
    mSize->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*\\.?\\d*")), mSize));
    mSize->addItem(tr("Auto"));
    for (int size = 5; size < 72; ++size) {
        mSize->addItem(QString::number(size), size);
    }
    if (!mStyle.isAutoSize) {
        const int r = int(std::lround(mStyle.font.pointSizeF()));
        const int index = mSize->findData(r);
        if (index >= 0) {
            mSize->setCurrentIndex(index);
        } else {
            mSize->setCurrentText(QString::number(r));
        }
    }
    mSize->setEditable(false);
    mSize->setToolTip(tr("Font size"));
    connect(mSize, &QComboBox::currentTextChanged, this, [this]() { applyFontControls(); });
}

void EmbedTextInputDialog::placeOnScreen()
{
    const JuxScreen* screen = JuxScreenManager::instance()->screenAt(QCursor::pos(), true, false);
    const double ratio = getPixelRatio(QCursor::pos());
    JuxStyleTheme::instance()->appleStyleTo(this, AppleStyleParams());
    QSize size = sizeHint();
    size.setWidth(int(std::lround(ratio * 320)));
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(mPosition);
    if (screen && !screen->geometry().contains(rect)) {
        rect.moveCenter(screen->geometry().center());
    }
    setGeometry(rect);
}

void EmbedTextInputDialog::applyFontControls()
{
    mStyle.font.setFamily(mFamily->currentText());
    mStyle.font.setWeight(mBold->isChecked() ? 75 : 50);
    mStyle.font.setItalic(mItalic->isChecked());
    mStyle.isAutoSize = mSize->currentIndex() == 0;
    if (!mStyle.isAutoSize) {
        bool ok = false;
        const double size = mSize->currentText().toDouble(&ok);
        if (ok && size > 0) {
            mStyle.font.setPointSizeF(size);
        }
    }
    mStyleChanged = true;
}
