#include "editor/items/watermark/WatermarkInputDialog.h"

#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/GeometryUtils.h"
#include "utils/JuxLocalStorage.h"
#include "widget/LayoutHelpers.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

const QString WatermarkInputDialog::kLastFormatKey = QStringLiteral("Watermark.LastTimeFormat");
const QString WatermarkInputDialog::kDefaultFormat = QStringLiteral("$yyyy-MM-dd HH:mm:ss$");

WatermarkInputDialog::WatermarkInputDialog(const QString& text) : QDialog(nullptr)
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("WatermarkInputDialog"));
    }
    resize(376, 135);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    mText = new QPlainTextEdit(this);
    mText->setObjectName(QStringLiteral("edtText"));
    column->addWidget(mText);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto* timeLabel = new QLabel(tr("Time:"), this);
    timeLabel->setObjectName(QStringLiteral("lblTime"));
    row->addWidget(timeLabel);
    mAddTime = new QToolButton(this);
    mAddTime->setObjectName(QStringLiteral("btnAddTime"));
    mAddTime->setText(tr("Add time"));
    mAddTime->setPopupMode(QToolButton::MenuButtonPopup);
    row->addWidget(mAddTime);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* apply = new QPushButton(tr("Apply"), this);
    apply->setObjectName(QStringLiteral("btnApply"));
    apply->setProperty("MainButton", QStringLiteral("1"));
    row->addWidget(apply);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    row->addWidget(cancel);
    column->addLayout(row);
    setWindowTitle(tr("Input Watermark"));

    mText->setPlainText(text);
    mText->moveCursor(QTextCursor::End);
    SetWindowTopmost(this, true);
    setWindowModality(Qt::WindowModal);
    connect(mText, &QPlainTextEdit::textChanged, this,
            [this]() { emit sigTextChange(mText->toPlainText()); });
    connect(apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buildTimeMenu();
    connect(mAddTime, &QToolButton::clicked, this, [this]() { insertFormat(mSelectedFormat); });

    // No owner window to take a sheet from: the theme's own, following it.
    JuxStyleTheme::instance()->appleCommonStyleTo(this);
    // Centred on the pointer, at the program's own scale (Qt's is off), and whole on the
    // pointer's screen: near an edge it would stand partly off it.
    const QPoint cursor = QCursor::pos();
    const double ratio = getPixelRatio(cursor);
    resize(QSize(int(350 * ratio), int(150 * ratio)).expandedTo(minimumSizeHint()));
    move(JuxWidget::BoundTopLeftToScreen(cursor - QPoint(width() / 2, height() / 2), size(),
                                         JuxScreenAt(cursor), 0));
}

QVector<TimeFormatEntry> WatermarkInputDialog::timeFormats()
{
    auto entry = [](const char* format, const char* shortName, const char* description) {
        return TimeFormatEntry{QString::fromLatin1(format), QCoreApplication::translate("QObject", shortName),
                               QCoreApplication::translate("QObject", description)};
    };
    return {entry("$yyyy-MM-dd HH:mm:ss$", QT_TRANSLATE_NOOP("QObject", "ISO 24h"),
                  QT_TRANSLATE_NOOP("QObject", "China, Japan, Korea, ISO standard (24-hour)")),
            entry("$yyyy/MM/dd HH:mm:ss$", QT_TRANSLATE_NOOP("QObject", "Slash 24h"),
                  QT_TRANSLATE_NOOP("QObject", "China and Japan common slash format")),
            entry("$dd/MM/yyyy HH:mm:ss$", QT_TRANSLATE_NOOP("QObject", "EU 24h"),
                  QT_TRANSLATE_NOOP("QObject", "Most European countries")),
            entry("$MM/dd/yyyy HH:mm:ss$", QT_TRANSLATE_NOOP("QObject", "US 24h"),
                  QT_TRANSLATE_NOOP("QObject", "United States month-day-year")),
            entry("$yyyy-MM-dd$", QT_TRANSLATE_NOOP("QObject", "Date"),
                  QT_TRANSLATE_NOOP("QObject", "International date only")),
            entry("$HH:mm:ss$", QT_TRANSLATE_NOOP("QObject", "Time"),
                  QT_TRANSLATE_NOOP("QObject", "Time only, 24-hour")),
            entry("$hh:mm:ss a$", QT_TRANSLATE_NOOP("QObject", "Time 12h"),
                  QT_TRANSLATE_NOOP("QObject", "Time only, 12-hour AM/PM")),
            entry("$ddd yyyy-MM-dd HH:mm:ss$", QT_TRANSLATE_NOOP("QObject", "Weekday"),
                  QT_TRANSLATE_NOOP("QObject", "Date and time with abbreviated weekday")),
            entry("$yyyy-MM-dd HH:mm:ss.zzz$", QT_TRANSLATE_NOOP("QObject", "Milliseconds"),
                  QT_TRANSLATE_NOOP("QObject", "Programming and logs with milliseconds")),
            entry("$yyyyMMddHHmmss$", QT_TRANSLATE_NOOP("QObject", "Compact"),
                  QT_TRANSLATE_NOOP("QObject", "Database and filename compact format")),
            entry("$yyyy-MM-dd hh:mm:ss a$", QT_TRANSLATE_NOOP("QObject", "US 12h"),
                  QT_TRANSLATE_NOOP("QObject", "United States and Canada 12-hour AM/PM"))};
}

bool WatermarkInputDialog::isKnownTimeFormat(const QString& format)
{
    for (const TimeFormatEntry& entry : timeFormats()) {
        if (entry.format == format) {
            return true;
        }
    }
    return false;
}

QString WatermarkInputDialog::shortNameForTimeFormat(const QString& format)
{
    for (const TimeFormatEntry& entry : timeFormats()) {
        if (entry.format == format) {
            return entry.shortName;
        }
    }
    qWarning().noquote() << "[WatermarkInputDialog::shortNameForTimeFormat] Unknown time format:" << format;
    return tr("Time");
}

void WatermarkInputDialog::setSelectedTimeFormat(const QString& format)
{
    mSelectedFormat = format;
    LocalStorage.set(kLastFormatKey, format);
    const QString name = shortNameForTimeFormat(format);
    mAddTime->setText(name);
    mAddTime->setToolTip(format);
    qWarning().noquote() << "[WatermarkInputDialog::setSelectedTimeFormat] Selected time format:" << format
                         << "button text:" << name << "fallback time text:" << tr("Time");
}

void WatermarkInputDialog::buildTimeMenu()
{
    QString last = LocalStorage.get(kLastFormatKey, kDefaultFormat).toString();
    if (last == QLatin1String("$yyyy-MM-dd HH:mm:ss.SSS$")) {
        last = QStringLiteral("$yyyy-MM-dd HH:mm:ss.zzz$");
    }
    if (!isKnownTimeFormat(last)) {
        last = kDefaultFormat;
    }
    setSelectedTimeFormat(last);
    auto* menu = new QMenu(mAddTime);
    menu->setToolTipsVisible(true);
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const TimeFormatEntry& entry : timeFormats()) {
        QAction* action = menu->addAction(entry.shortName);
        action->setData(entry.format);
        action->setToolTip(QStringLiteral("%1\n%2").arg(entry.format, entry.description));
        action->setCheckable(true);
        action->setChecked(entry.format == mSelectedFormat);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, action]() {
            setSelectedTimeFormat(action->data().toString());
            action->setChecked(true);
            insertFormat(mSelectedFormat);
        });
    }
    mAddTime->setMenu(menu);
}

void WatermarkInputDialog::insertFormat(const QString& format)
{
    mText->insertPlainText(format);
}
