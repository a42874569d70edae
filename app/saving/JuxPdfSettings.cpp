#include "saving/JuxPdfSettings.h"

#include "saving/SaveWindowScale.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace JuxPdfSettingsDetail {

struct Margins
{
    double leftRight;
    double topBottom;
};

// Millimetres, by preset.
constexpr Margins kMargins[] = {{0, 0}, {31.8, 25.4}, {12.7, 12.7}, {19.1, 25.4}, {50.8, 25.4}};

} // namespace JuxPdfSettingsDetail

JuxPdfSettings::JuxPdfSettings(QWidget* parent) : QWidget(parent)
{
    mRatio = SaveWindowPixelRatio(parent);
    setObjectName(QStringLiteral("pdfSettingsBlock"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(12 * mRatio));
    buildChoice(PageSizeGroup, QStringLiteral("pdfPageSize"), tr("Page Size"),
                {tr("A4 Paper"), tr("A3 Paper"), tr("Original Size")}, false);
    buildChoice(OrientationGroup, QStringLiteral("pdfOrientation"), tr("Orientation"),
                {tr("Landscape"), tr("Portrait")}, false);
    buildChoice(MarginGroup, QStringLiteral("pdfMargins"), tr("Margins"),
                {tr("None"), tr("Normal"), tr("Narrow"), tr("Moderate"), tr("Wide")}, true);
    buildChoice(PageModeGroup, QStringLiteral("pdfPageMode"), tr("Paging"),
                {tr("Single Page"), tr("Multi-Page")}, false);
    mChoices[PageModeGroup].block->hide();
    check(PageSizeGroup, A4Paper);
    onPageSizeClicked(A4Paper);
    check(OrientationGroup, Portrait);
    check(MarginGroup, MarginNormal);
    check(PageModeGroup, SinglePage);

    connect(mChoices[PageSizeGroup].group, &QButtonGroup::idClicked, this, [this](int id) {
        onPageSizeClicked(id);
        emit pageSizeChanged(PageSize(id));
    });
    connect(mChoices[OrientationGroup].group, &QButtonGroup::idClicked, this,
            [this](int id) { emit orientationChanged(Orientation(id)); });
    connect(mChoices[MarginGroup].group, &QButtonGroup::idClicked, this,
            [this](int id) { emit marginPresetChanged(MarginPreset(id)); });
    connect(mChoices[PageModeGroup].group, &QButtonGroup::idClicked, this,
            [this](int id) { emit pageModeChanged(PageMode(id)); });
}

void JuxPdfSettings::buildChoice(int group, const QString& name, const QString& title,
                                 const QStringList& texts, bool grid)
{
    Choice& choice = mChoices[group];
    choice.block = new QWidget(this);
    choice.block->setObjectName(name + QStringLiteral("Block"));
    auto* blockLayout = new QVBoxLayout(choice.block);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    blockLayout->setSpacing(int(12 * mRatio));
    auto* label = new QLabel(title, choice.block);
    label->setObjectName(name + QStringLiteral("Label"));
    blockLayout->addWidget(label);
    choice.toggle = new QWidget(choice.block);
    choice.toggle->setObjectName(name + QStringLiteral("Toggle"));
    blockLayout->addWidget(choice.toggle);
    choice.group = new QButtonGroup(this);
    choice.group->setExclusive(true);
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* rowLayout = nullptr;
    if (grid) {
        gridLayout = new QGridLayout(choice.toggle);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        gridLayout->setHorizontalSpacing(int(8 * mRatio));
        gridLayout->setVerticalSpacing(int(8 * mRatio));
        gridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else {
        rowLayout = new QHBoxLayout(choice.toggle);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(int(8 * mRatio));
    }
    for (int i = 0; i < texts.size(); ++i) {
        auto* button = new QPushButton(texts.at(i), choice.toggle);
        button->setCheckable(true);
        choice.group->addButton(button, i);
        choice.buttons.append(button);
        if (grid) {
            gridLayout->addWidget(button, i / 3, i % 3);
        } else {
            rowLayout->addWidget(button);
        }
    }
    if (rowLayout) {
        rowLayout->addStretch();
    }
    layout()->addWidget(choice.block);
}

void JuxPdfSettings::onPageSizeClicked(int id)
{
    const bool original = id == OriginalSize;
    if (original) {
        check(OrientationGroup, Portrait);
        check(MarginGroup, MarginNone);
        check(PageModeGroup, SinglePage);
    }
    for (int group : {int(OrientationGroup), int(MarginGroup), int(PageModeGroup)}) {
        for (QPushButton* button : qAsConst(mChoices[group].buttons)) {
            button->setEnabled(!original);
        }
    }
    updateBlockVisibility(id);
}

void JuxPdfSettings::updateBlockVisibility(int pageSizeId)
{
    const bool original = pageSizeId == OriginalSize;
    mChoices[OrientationGroup].block->setVisible(!original);
    mChoices[MarginGroup].block->setVisible(!original);
    mChoices[PageModeGroup].block->setVisible(!original && mPagingAvailable);
}

int JuxPdfSettings::checkedId(int group) const
{
    const QButtonGroup* buttons = mChoices[group].group;
    return buttons ? qMax(0, buttons->checkedId()) : 0;
}

void JuxPdfSettings::check(int group, int id)
{
    if (QAbstractButton* button = mChoices[group].group->button(id)) {
        button->setChecked(true);
    }
}

int JuxPdfSettings::pageSize() const
{
    return checkedId(PageSizeGroup);
}

int JuxPdfSettings::pageMode() const
{
    return checkedId(PageModeGroup);
}

int JuxPdfSettings::orientation() const
{
    return checkedId(OrientationGroup);
}

int JuxPdfSettings::marginPreset() const
{
    return checkedId(MarginGroup);
}

void JuxPdfSettings::setPageMode(int id)
{
    check(PageModeGroup, id);
}

void JuxPdfSettings::setPagingAvailable(bool available)
{
    mPagingAvailable = available;
    updateBlockVisibility(pageSize());
}

QPushButton* JuxPdfSettings::button(int group, int id) const
{
    return qobject_cast<QPushButton*>(mChoices[group].group->button(id));
}

QWidget* JuxPdfSettings::block(int group) const
{
    return mChoices[group].block;
}

QPageLayout JuxPdfSettings::pageLayout(QSize imageSize, double dpiX, double dpiY) const
{
    QPageSize size(QPageSize::A4);
    const int sizeId = pageSize();
    if (sizeId == A3Paper) {
        size = QPageSize(QPageSize::A3);
    } else if (sizeId == OriginalSize && !imageSize.isEmpty()) {
        size = QPageSize(QSizeF(imageSize.width() / dpiX * 25.4, imageSize.height() / dpiY * 25.4),
                         QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    }
    const QPageLayout::Orientation orient =
        orientation() == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    const int preset = marginPreset();
    JuxPdfSettingsDetail::Margins margins{0, 0};
    if (preset >= 0 && preset < int(std::size(JuxPdfSettingsDetail::kMargins))) {
        margins = JuxPdfSettingsDetail::kMargins[preset];
    }
    return QPageLayout(size, orient,
                       QMarginsF(margins.leftRight, margins.topBottom, margins.leftRight, margins.topBottom),
                       QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0));
}
