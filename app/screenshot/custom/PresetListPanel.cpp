#include "screenshot/custom/PresetListPanel.h"

#include "screenshot/custom/CustomShotColours.h"
#include "screenshot/custom/PresetListDelegate.h"
#include "screenshot/custom/PresetListModel.h"
#include "widget2/Divider.h"
#include "widget2/IconButton.h"
#include "widget2/PushButton.h"
#include "widget2/ScrollBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace PresetListPanelMetrics {

int px(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}

} // namespace PresetListPanelMetrics

PresetListPanel::PresetListPanel(QWidget* parent) : BaseWidget(parent)
{
    using namespace JuxWidget2;
    qRegisterMetaType<QList<PresetShotRect>>("QList<PresetShotRect>");
    mView = new QListView(this);
    mModel = new PresetListModel(this);
    mContainer = new QWidget(this);
    mScrollBar = new ScrollBar(Qt::Vertical, mContainer);
    mDivider = new Divider(Qt::Horizontal, this);
    mFooter = new QWidget(this);
    mTitleLabel = new QLabel(mFooter);
    mCountLabel = new QLabel(mFooter);
    mRestoreButton = new IconButton(QChar(0xE6CC), mFooter);
    mNewButton = new PushButton(tr("+ New"), PushButton::Status::Recommended, mFooter);

    mView->setModel(mModel);
    mView->setItemDelegate(new PresetListDelegate(mView));
    mView->setFrameShape(QFrame::NoFrame);
    mView->setSelectionMode(QAbstractItemView::SingleSelection);
    mView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mView->setDragDropMode(QAbstractItemView::InternalMove);
    mView->setDefaultDropAction(Qt::MoveAction);
    mView->setDragDropOverwriteMode(false);
    mView->setDropIndicatorShown(true);
    mView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    mView->viewport()->setAttribute(Qt::WA_TranslucentBackground);
    mView->setParent(mContainer);
    mView->installEventFilter(this);

    mScrollBar->setObjectName(QStringLiteral("presetListScrollBar"));
    mTitleLabel->setTextFormat(Qt::PlainText);
    mCountLabel->setTextFormat(Qt::PlainText);
    mDivider->setLineOpacity(0.38);

    mFooterLayout = new QHBoxLayout(mFooter);
    mFooterLayout->addWidget(mTitleLabel);
    mFooterLayout->addWidget(mCountLabel);
    mFooterLayout->addStretch();
    mFooterLayout->addWidget(mRestoreButton);
    mFooterLayout->addWidget(mNewButton);
    mContainerLayout = new QVBoxLayout(mContainer);
    mContainerLayout->addWidget(mView);
    mLayout = new QVBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    mLayout->addWidget(mContainer, 1);
    mLayout->addWidget(mFooter, 0);

    connect(mView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!syncing) {
                    emit sigCurrentIndexChanged(current.isValid() ? current.row() : -1);
                }
            });
    connect(mModel, &QAbstractItemModel::rowsMoved, this, [this] {
        updateCount();
        emit sigPresetsReordered(mModel->presets());
    });
    connect(mNewButton, &PushButton::sigClicked, this, &PresetListPanel::sigNewRequested);
    connect(mRestoreButton, &IconButton::sigClicked, this, &PresetListPanel::sigRestoreDefaultsRequested);
    QScrollBar* own = mView->verticalScrollBar();
    connect(own, &QScrollBar::rangeChanged, this, &PresetListPanel::syncScrollBar);
    connect(own, &QScrollBar::valueChanged, mScrollBar, &ScrollBar::setValue);
    connect(mScrollBar, &ScrollBar::sigValueChanged, own, &QScrollBar::setValue);

    applyMetrics();
    applyColours();
    retranslate();
    syncScrollBar();
}

PresetListPanel::~PresetListPanel() = default;

void PresetListPanel::setPresets(const QList<PresetShotRect>& presets)
{
    const int a = currentRow();
    const bool hadPreset = a >= 0 && a < mModel->presets().size();
    const PresetShotRect p = hadPreset ? mModel->presets().at(a) : PresetShotRect();
    syncing = true;
    mModel->setPresets(presets);
    int n = -1;
    if (a >= 0) {
        if (hadPreset && a < presets.size() && presets.at(a) == p) {
            n = a;
        } else if (hadPreset && presets.indexOf(p) >= 0) {
            n = presets.indexOf(p);
        } else if (!presets.isEmpty()) {
            n = std::min(a, presets.size() - 1);
        }
    }
    selectRow(n);
    syncing = false;
    updateCount();
    if (n != a || (a >= 0 && (n == -1 || !(presets.at(n) == p)))) {
        emit sigCurrentIndexChanged(n);
    }
}

void PresetListPanel::selectRow(int row)
{
    if (row >= 0 && row < mModel->rowCount()) {
        const QModelIndex index = mModel->index(row, 0);
        mView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        mView->scrollTo(index, QAbstractItemView::EnsureVisible);
    } else {
        mView->selectionModel()->clearCurrentIndex();
        mView->selectionModel()->clearSelection();
    }
}

void PresetListPanel::setCurrentRow(int row)
{
    selectRow(row);
}

int PresetListPanel::currentRow() const
{
    const QModelIndex index = mView->selectionModel()->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void PresetListPanel::setRestoreDefaultsEnabled(bool enabled)
{
    mRestoreButton->setEnabled(enabled);
}

QSize PresetListPanel::sizeHint() const
{
    const double r = PixelRatio();
    return QSize(PresetListPanelMetrics::px(220 * r), PresetListPanelMetrics::px(420 * r));
}

void PresetListPanel::updateCount()
{
    mCountLabel->setText(tr("%n items", nullptr, mModel->rowCount()));
}

void PresetListPanel::syncScrollBar()
{
    const QScrollBar* own = mView->verticalScrollBar();
    mScrollBar->setRange(own->minimum(), own->maximum());
    mScrollBar->setPageStep(own->pageStep());
    mScrollBar->setSingleStep(own->singleStep());
    mScrollBar->setValue(own->value());
    const bool shown = own->minimum() < own->maximum();
    mScrollBar->setVisible(shown);
    if (shown) {
        const QRect g = mView->geometry();
        mScrollBar->setGeometry(g.right() + 1, g.top(), mScrollBar->sizeHint().width(), g.height());
        mScrollBar->raise();
    }
}

void PresetListPanel::placeFooterDivider()
{
    mDivider->setGeometry(0, height() - mFooter->height(), width(), mDivider->sizeHint().height());
    mDivider->raise();
}

void PresetListPanel::applyMetrics()
{
    const double r = PixelRatio();
    auto px = [r](double v) { return PresetListPanelMetrics::px(v * r); };
    setFixedWidth(px(220));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    mContainerLayout->setContentsMargins(px(8), px(8), px(8) + mScrollBar->sizeHint().width(), px(8));
    mContainerLayout->setSpacing(0);
    mView->setSpacing(0);
    mView->setProperty("presetPixelRatio", r);
    mView->doItemsLayout();
    mFooter->setFixedHeight(px(40));
    mFooterLayout->setContentsMargins(px(12), px(8), px(12), px(8));
    mFooterLayout->setSpacing(px(4));
    mNewButton->setFixedWidth(px(72));
    QFont titleFont = font();
    titleFont.setPixelSize(std::max(1, px(12)));
    titleFont.setWeight(QFont::Medium);
    mTitleLabel->setFont(titleFont);
    QFont countFont = font();
    countFont.setPixelSize(std::max(1, px(12)));
    mCountLabel->setFont(countFont);
    syncScrollBar();
    placeFooterDivider();
    updateGeometry();
}

void PresetListPanel::applyColours()
{
    const JuxWidget2::SemanticTheme& t = ColorTheme();
    QColor selection = t.accent;
    selection.setAlphaF(0.12);
    namespace C = CustomShotColours;
    C::setRoleColours(mView, QPalette::Base, Qt::transparent, Qt::transparent);
    C::setRoleColours(mView, QPalette::Highlight, selection, selection);
    C::setRoleColours(mView, QPalette::HighlightedText, t.accentText, t.accentText);
    C::setRoleColours(mView, QPalette::Text, t.textPrimary, t.textSecondary);
    mView->setProperty("presetTitleColor", t.textPrimary);
    mView->setProperty("presetSubtitleColor", t.textSecondary);
    mView->setProperty("presetSelectedTitleColor", t.accentText);
    mView->setProperty("presetSelectedBackground", selection);
    C::setRoleColours(mTitleLabel, QPalette::WindowText, t.textPrimary, t.textSecondary);
    C::setRoleColours(mCountLabel, QPalette::WindowText, t.textSecondary, t.textSecondary);
    mView->viewport()->update();
}

void PresetListPanel::retranslate()
{
    mView->setAccessibleName(tr("Preset list"));
    mScrollBar->setAccessibleName(tr("Preset list scroll bar"));
    mRestoreButton->setAccessibleName(tr("Restore default presets"));
    mRestoreButton->setToolTip(tr("Restore default presets"));
    mTitleLabel->setText(tr("Presets"));
    mNewButton->setText(tr("+ New"));
    mNewButton->setAccessibleName(tr("Create preset"));
    updateCount();
    mView->viewport()->update();
}

bool PresetListPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mView && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        syncScrollBar();
    }
    return BaseWidget::eventFilter(watched, event);
}

void PresetListPanel::resizeEvent(QResizeEvent* event)
{
    BaseWidget::resizeEvent(event);
    placeFooterDivider();
}

void PresetListPanel::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::FontChange:
        applyMetrics();
        applyColours();
        break;
    case QEvent::LanguageChange:
        retranslate();
        break;
    default:
        break;
    }
}

void PresetListPanel::onPixelRatioChanged()
{
    BaseWidget::onPixelRatioChanged();
    applyMetrics();
}

void PresetListPanel::onThemeChanged()
{
    BaseWidget::onThemeChanged();
    applyColours();
}
