#include "widget/MultiSelectComboBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QStyleOptionComboBox>
#include <cmath>

namespace {

qint64 (*gClock)() = nullptr;

QDateTime now()
{
    return gClock ? QDateTime::fromMSecsSinceEpoch(gClock()) : QDateTime::currentDateTime();
}

} // namespace

void MultiSelectComboBox::setClockForTest(qint64 (*clock)())
{
    gClock = clock;
}

MultiSelectComboBox::MultiSelectComboBox(QWidget* parent)
    : QComboBox(parent), mList(new QListWidget(this)), mLineEdit(new QLineEdit(this))
{
    mLineEdit->setReadOnly(true);
    mLineEdit->installEventFilter(this);
    setProperty("class", QStringLiteral("MultiSelectComboBox"));
    setModel(mList->model());
    setView(mList);
    QWidget* popup = mList->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    setLineEdit(mLineEdit);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &MultiSelectComboBox::itemClicked);
    refreshSummary();
}

MultiSelectComboBox::~MultiSelectComboBox() = default;

void MultiSelectComboBox::addItem(const QString& text, const QVariant& userData)
{
    auto* item = new QListWidgetItem(mList);
    auto* box = new QCheckBox(text, this);
    box->setProperty("UserData", userData);
    mList->addItem(item);
    mList->setItemWidget(item, box);
    connect(box, &QCheckBox::stateChanged, this, &MultiSelectComboBox::stateChanged);
    refreshSummary();
}

void MultiSelectComboBox::setItemLabel(int index, const QString& text)
{
    if (auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(index)))) {
        box->setText(text);
        refreshSummary();
    }
}

void MultiSelectComboBox::addItems(const QStringList& texts)
{
    for (const QString& text : texts) {
        addItem(text, QVariant());
    }
}

void MultiSelectComboBox::clear()
{
    mList->clear();
    refreshSummary();
}

int MultiSelectComboBox::count() const
{
    return qMax(0, mList->count());
}

QStringList MultiSelectComboBox::currentText()
{
    QStringList texts;
    for (int i = 0; i < mList->count(); ++i) {
        auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(i)));
        if (box && box->isChecked()) {
            texts << box->text();
        }
    }
    return texts;
}

QString MultiSelectComboBox::summary() const
{
    QStringList texts;
    for (int i = 0; i < mList->count(); ++i) {
        auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(i)));
        if (box && box->isChecked()) {
            texts << box->text();
        }
    }
    return texts.isEmpty() ? tr("Nothing") : texts.join(QStringLiteral(", "));
}

void MultiSelectComboBox::refreshSummary()
{
    const QString whole = summary();
    // As much as the field shows, the rest a hover away.
    const int room = mLineEdit->width() - 2 * mLineEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
    const QString shown =
        mLineEdit->isVisible() && room > 0 ? mLineEdit->fontMetrics().elidedText(whole, Qt::ElideRight, room) : whole;
    if (mLineEdit->text() != shown) {
        mLineEdit->setText(shown);
        mLineEdit->setCursorPosition(0);
    }
    mLineEdit->setToolTip(whole);
}

void MultiSelectComboBox::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange) {
        refreshSummary();
    }
}

void MultiSelectComboBox::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    refreshSummary();
}

void MultiSelectComboBox::setCurrentText(const QStringList& texts)
{
    for (int i = 0; i < mList->count(); ++i) {
        auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(i)));
        if (box && texts.contains(box->text())) {
            box->setChecked(true);
        }
    }
}

void MultiSelectComboBox::setCurrentText(const QString&) {}

int MultiSelectComboBox::findItemByUserData(QVariant value)
{
    for (int i = 0; i < mList->count(); ++i) {
        auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(i)));
        if (box && box->property("UserData") == value) {
            return i;
        }
    }
    return -1;
}

void MultiSelectComboBox::getItemData(int index, bool& checked, QVariant& userData)
{
    auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(index)));
    checked = box && box->isChecked();
    userData = box ? box->property("UserData") : QVariant();
}

void MultiSelectComboBox::setItemChecked(int index, bool checked)
{
    if (auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(index)))) {
        box->setChecked(checked);
    }
}

void MultiSelectComboBox::ResetSelection()
{
    for (int i = 0; i < mList->count(); ++i) {
        setItemChecked(i, false);
    }
}

void MultiSelectComboBox::SetPlaceHolderText(const QString& text)
{
    mLineEdit->setPlaceholderText(text);
}

void MultiSelectComboBox::itemClicked(int index)
{
    if (auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(index)))) {
        box->setChecked(!box->isChecked());
    }
}

void MultiSelectComboBox::stateChanged(int)
{
    refreshSummary();
    emit selectionChanged();
}

bool MultiSelectComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mLineEdit && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        // The room the summary has is the field's, known once it is laid out.
        QMetaObject::invokeMethod(this, [this] { refreshSummary(); }, Qt::QueuedConnection);
    }
    if (watched == mLineEdit && event->type() == QEvent::MouseButtonRelease) {
        const qint64 ms = mLastPopupHideTime.isNull() ? 0 : mLastPopupHideTime.msecsTo(now());
        if (!(ms >= 1 && ms <= 499)) {
            showPopup();
        }
    }
    return false;
}

void MultiSelectComboBox::keyPressEvent(QKeyEvent*) {}

void MultiSelectComboBox::wheelEvent(QWheelEvent*) {}

void MultiSelectComboBox::showPopup()
{
    QComboBox::showPopup();
}

void MultiSelectComboBox::hidePopup()
{
    const QPoint at = mapFromGlobal(QCursor::pos());
    if (at.x() >= 0 && at.x() <= width() && at.y() >= height() && at.y() <= height() + mList->height()) {
        return;
    }
    QComboBox::hidePopup();
    mLastPopupHideTime = now();
}

QSize MultiSelectComboBox::computeHint() const
{
    const QFontMetrics metrics(font());
    int width;
    if (mList->count() > 0) {
        QString text;
        for (int i = 0; i < mList->count(); ++i) {
            auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(i)));
            text += (box ? box->text() : QString()) + QStringLiteral(", ");
        }
        if (text.size() > mHintCharacters) {
            text = text.left(mHintCharacters) + QStringLiteral("...");
        }
        width = qMax(metrics.boundingRect(text).width(), metrics.horizontalAdvance(tr("Nothing")));
    } else {
        width = 7 * metrics.horizontalAdvance(QLatin1Char('x'));
    }
    const int height = qMax(static_cast<int>(std::ceil(QFontMetricsF(metrics).height())), 14) + 2;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(width, height), this);
}

void MultiSelectComboBox::setHintCharacters(int characters)
{
    mHintCharacters = qMax(1, characters);
    mSizeHint = QSize();
    mMinimumSizeHint = QSize();
    updateGeometry();
}

QSize MultiSelectComboBox::sizeHint() const
{
    if (!mSizeHint.isValid()) {
        mSizeHint = computeHint();
    }
    return mSizeHint.expandedTo(QApplication::globalStrut());
}

QSize MultiSelectComboBox::minimumSizeHint() const
{
    if (!mMinimumSizeHint.isValid()) {
        mMinimumSizeHint = computeHint();
    }
    return mMinimumSizeHint.expandedTo(QApplication::globalStrut());
}
