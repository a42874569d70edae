#include "widget/ComboEntriesWidth.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QStyleOptionComboBox>

namespace ComboEntriesWidth {

namespace {

// The style option is protected; a pointer to the member taken through a class that makes it
// public calls the box's own.
struct ComboBoxAccess : QComboBox
{
    using QComboBox::initStyleOption;
};

int widestEntry(const QComboBox* box)
{
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i, kEntryPaintsPictureRole).toBool() || box->itemText(i).isEmpty()) {
            continue;
        }
        const QIcon icon = box->itemIcon(i);
        const int iconRoom = icon.isNull() ? 0 : box->iconSize().width() + 4;
        widest = qMax(widest, metrics.horizontalAdvance(box->itemText(i)) + iconRoom);
    }
    return widest;
}

int editFieldWidth(const QComboBox* box, int width)
{
    QStyleOptionComboBox option;
    void (QComboBox::*init)(QStyleOptionComboBox*) const = &ComboBoxAccess::initStyleOption;
    (box->*init)(&option);
    option.rect.setWidth(width);
    return box->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
        .width();
}

// Watches one box; its design width is the floor.
class Fitter : public QObject
{
public:
    Fitter(QComboBox* box, int least) : QObject(box), mBox(box), mLeast(least)
    {
        box->installEventFilter(this);
        connect(box->model(), &QAbstractItemModel::rowsInserted, this, &Fitter::fit);
        connect(box->model(), &QAbstractItemModel::rowsRemoved, this, &Fitter::fit);
        connect(box->model(), &QAbstractItemModel::dataChanged, this, &Fitter::fit);
        connect(box->model(), &QAbstractItemModel::modelReset, this, &Fitter::fit);
        fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Show:
            if (watched == mBox) {
                fit();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void fit()
    {
        if (!mBox || mFitting) {
            return;
        }
        // A width given since (a style sheet's, the bar's scaling) is the new floor.
        if (mBox->maximumWidth() != mLastSet && mBox->maximumWidth() < QWIDGETSIZE_MAX) {
            mLeast = mBox->maximumWidth();
        }
        mFitting = true;
        const int width = needed(mBox, mLeast);
        if (width != mBox->width() || mBox->minimumWidth() != width || mBox->maximumWidth() != width) {
            mBox->setFixedWidth(width);
        }
        mLastSet = width;
        mFitting = false;
    }

    QPointer<QComboBox> mBox;
    int mLeast;
    int mLastSet = -1;
    bool mFitting = false;
};

} // namespace

int needed(const QComboBox* box, int least)
{
    const int widest = widestEntry(box);
    int width = qMax(least, 1);
    // The edit field grows with the box, less the frame and the arrow, which a style sheet sets.
    for (int round = 0; round < 3; ++round) {
        const int missing = widest - editFieldWidth(box, width);
        if (missing <= 0) {
            break;
        }
        width += missing;
    }
    return width;
}

void keepFitted(QComboBox* box)
{
    static const char* const kFitted = "entriesWidthFitted";
    if (!box || box->isEditable() || box->property(kFitted).toBool()) {
        return;
    }
    box->setProperty(kFitted, true);
    new Fitter(box, box->width());
}

} // namespace ComboEntriesWidth
