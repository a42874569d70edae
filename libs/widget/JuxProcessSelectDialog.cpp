#include "widget/JuxProcessSelectDialog.h"
#include "widget/DialogUtils.h"

#include "platform/desktop/ProgramList.h"
#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"
#include "systemutils/WindowStateUtils.h"
#include "widget/JuxApplicationWindowManager.h"
#include "widget/ProcessSelectWidgets.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

#include <algorithm>

namespace {

constexpr int kRightColumnMinWidth = 300;

int indexOfEntry(const QStringList& list, const QString& entry)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).compare(entry, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

QVBoxLayout* addScrollList(QVBoxLayout* column, int stretch, int spacing)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    area->setWidget(content);
    column->addWidget(area, stretch);
    return layout;
}

void clearLayout(QLayout* layout, bool deferred)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            if (deferred) {
                // A row may be running its own button's signal right now.
                w->hide();
                w->setParent(nullptr);
                w->deleteLater();
            } else {
                delete w;
            }
        }
        delete item;
    }
}

} // namespace

struct JuxProcessSelectDialog::Private
{
    QStringList initialEntries;
    QStringList selectedEntries;
    QList<ProcessItemWidget*> processItems;
    QLineEdit* search = nullptr;
    QVBoxLayout* windowedLayout = nullptr;
    QVBoxLayout* backgroundLayout = nullptr;
    QVBoxLayout* selectedLayout = nullptr;
    QLabel* countLabel = nullptr;
    QWidget* right = nullptr;
    QBoxLayout* buttonRow = nullptr;
};

JuxProcessSelectDialog::JuxProcessSelectDialog(QString processList, QWidget* parent)
    : JuxDialog(parent, {QStringLiteral(":/JuxWidget/JuxProcessSelectDialogQss")}), d(new Private)
{
    d->initialEntries = ParseProcessListText(processList);
    d->selectedEntries = d->initialEntries;
    JuxApplicationWindowManager::TrackWindow(this);
    setWindowTitle(tr("Select Processes"));
    enableSizeAdjustment(true);
    const double ratio = currentPixelRatio();
    SetScaledFontPixelSize(this, ratio, 13);
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const int s = processDialogScaled(ratio, 16);
    const int t = processDialogScaled(ratio, 20);

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("processSelectDialogBody"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(16, 16, 16, 16);
    bodyLayout->setSpacing(12);
    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(14);
    bodyLayout->addLayout(columns, 1);

    auto* left = new QWidget(body);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(8);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->setSpacing(8);
    auto* searchEdit = new QWidget(left);
    searchEdit->setObjectName(QStringLiteral("processSearchEdit"));
    searchEdit->setAttribute(Qt::WA_StyledBackground);
    auto* searchLayout = new QHBoxLayout(searchEdit);
    searchLayout->setContentsMargins(10, 0, 4, 0);
    searchLayout->setSpacing(6);
    auto* magnifier = new QLabel(searchEdit);
    magnifier->setObjectName(QStringLiteral("searchMagnifierIcon"));
    magnifier->setPixmap(
        VelmoIcon::Pixmap(QChar(0xE848), theme->getColor(QStringLiteral("foreground/muted")), s));
    magnifier->setFixedSize(s, s);
    d->search = new QLineEdit(searchEdit);
    d->search->setObjectName(QStringLiteral("processSearchInput"));
    d->search->setPlaceholderText(tr("Search process name"));
    d->search->setClearButtonEnabled(true);
    searchLayout->addWidget(magnifier);
    searchLayout->addWidget(d->search, 1);
    searchRow->addWidget(searchEdit, 1);
    auto* refresh = new QPushButton(left);
    refresh->setObjectName(QStringLiteral("searchRefreshButton"));
    refresh->setIcon(
        VelmoIcon::Icon(QChar(0xE694), theme->getColor(QStringLiteral("foreground/foreground")), s));
    refresh->setIconSize(QSize(s, s));
    refresh->setToolTip(tr("Refresh"));
    refresh->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    searchRow->addWidget(refresh);
    leftLayout->addLayout(searchRow);
    d->windowedLayout = addScrollList(leftLayout, 2, 4);
    leftLayout->addWidget(new SectionDivider(tr("Background Processes"), ratio, left), 0);
    d->backgroundLayout = addScrollList(leftLayout, 3, 4);

    auto* divider = new QFrame(body);
    divider->setObjectName(QStringLiteral("processListDivider"));
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Plain);

    auto* right = new QWidget(body);
    right->setMinimumWidth(kRightColumnMinWidth);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(10);
    auto* buttons = new QBoxLayout(QBoxLayout::LeftToRight);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    d->right = right;
    d->buttonRow = buttons;
    right->installEventFilter(this);
    auto makeButton = [&](const QString& text, const char* name, QChar glyph) {
        auto* b = new QPushButton(text, right);
        b->setObjectName(QLatin1String(name));
        b->setIcon(VelmoIcon::Icon(glyph, theme->getColor(QStringLiteral("foreground/foreground")), t));
        b->setIconSize(QSize(t, t));
        buttons->addWidget(b);
        return b;
    };
    auto* fromFile = makeButton(tr("From File"), "selectFromFileButton", QChar(0xE691));
    auto* manual = makeButton(tr("Manual Input"), "manualInputButton", QChar(0xE603));
    rightLayout->addLayout(buttons);
    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("Selected Processes"), right);
    title->setObjectName(QStringLiteral("processSectionTitle"));
    // Two lines rather than cut, in a narrow column.
    title->setWordWrap(true);
    d->countLabel = new QLabel(right);
    d->countLabel->setObjectName(QStringLiteral("selectedCountLabel"));
    heading->addWidget(title);
    heading->addStretch();
    heading->addWidget(d->countLabel);
    rightLayout->addLayout(heading);
    d->selectedLayout = addScrollList(rightLayout, 1, 6);

    columns->addWidget(left, 1);
    columns->addWidget(divider, 0);
    columns->addWidget(right, 1);
    setMainWidget(body);

    connect(refresh, &QPushButton::clicked, this, [this] { refreshProcessList(true); });
    connect(d->search, &QLineEdit::textChanged, this, [this] { filterProcessItems(); });
    connect(fromFile, &QPushButton::clicked, this, [this] { selectFromFile(); });
    connect(manual, &QPushButton::clicked, this, [this] { manualInput(); });

    refreshProcessList(false);
    refreshSelectedProcesses();
    // Its designed size at the screen's ratio, no smaller than its content, within the work area.
    QSize size(processDialogScaled(ratio, 920), processDialogScaled(ratio, 780));
    size = size.expandedTo(minimumSizeHint());
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    resize(size);
    if (screen && !parent) {
        // Centred in the work area: left to the window manager, it stood partly past the screen's
        // side on a 1024-pixel screen. A dialog with a parent is centred over it.
        QRect placed(QPoint(), size);
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

bool JuxProcessSelectDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->right && event->type() == QEvent::Resize) {
        // The two buttons go one above the other where the column is too narrow for them side by
        // side (a long language, a high ratio on a small screen).
        int wanted = d->buttonRow->spacing();
        int widest = 0;
        for (int i = 0; i < d->buttonRow->count(); ++i) {
            wanted += d->buttonRow->itemAt(i)->sizeHint().width();
            widest = std::max(widest, d->buttonRow->itemAt(i)->sizeHint().width());
        }
        // Stacked, the column is still as wide as its widest button.
        const int least = std::max(kRightColumnMinWidth, widest);
        if (d->right->minimumWidth() != least) {
            d->right->setMinimumWidth(least);
        }
        const auto direction = d->right->width() < wanted ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
        if (d->buttonRow->direction() != direction) {
            d->buttonRow->setDirection(direction);
        }
    }
    return JuxDialog::eventFilter(watched, event);
}

JuxProcessSelectDialog::~JuxProcessSelectDialog() = default;

QString JuxProcessSelectDialog::processList() const
{
    return d->selectedEntries.join(QLatin1Char(','));
}

bool JuxProcessSelectDialog::isChanged() const
{
    return d->selectedEntries.join(QLatin1Char(',')) != d->initialEntries.join(QLatin1Char(','));
}

void JuxProcessSelectDialog::refreshProcessList(bool announce)
{
    const QList<RunningProcessInfo> list = EnumerateRunningProcesses();
    qDeleteAll(d->processItems);
    d->processItems.clear();
    clearLayout(d->windowedLayout, false);
    clearLayout(d->backgroundLayout, false);
    for (const RunningProcessInfo& info : list) {
        const QString key = info.entryKey();
        const bool checked = indexOfEntry(d->selectedEntries, key) >= 0;
        auto* row = new ProcessItemWidget(info, checked, currentPixelRatio(),
                                          [this](const QString& k, bool on) { setProcessSelected(k, on); });
        d->processItems << row;
        (info.hasVisibleWindow ? d->windowedLayout : d->backgroundLayout)->addWidget(row, 0);
    }
    d->windowedLayout->addStretch(1);
    d->backgroundLayout->addStretch(1);
    filterProcessItems();
    if (announce) {
        emit sigRefreshSucceeded();
    }
}

void JuxProcessSelectDialog::refreshSelectedProcesses()
{
    clearLayout(d->selectedLayout, true);
    for (const QString& entry : qAsConst(d->selectedEntries)) {
        d->selectedLayout->addWidget(new SelectedProcessWidget(
            entry, [this](const QString& old, const QString& text) { editSelectedProcess(old, text); },
            [this](const QString& e) { setProcessSelected(e, false); }, currentPixelRatio()));
    }
    d->selectedLayout->addStretch(1);
    d->countLabel->setText(tr("%1 items").arg(d->selectedEntries.size()));
}

void JuxProcessSelectDialog::filterProcessItems()
{
    const QString t = d->search->text().trimmed();
    for (ProcessItemWidget* row : qAsConst(d->processItems)) {
        const RunningProcessInfo& info = row->info();
        const bool match = t.isEmpty() || info.exeName.contains(t, Qt::CaseInsensitive) ||
                           info.imagePath.contains(t, Qt::CaseInsensitive) ||
                           ProcessDisplayName(info).contains(t, Qt::CaseInsensitive);
        row->setVisible(match);
    }
}

void JuxProcessSelectDialog::syncProcessItems()
{
    for (ProcessItemWidget* row : qAsConst(d->processItems)) {
        row->setCheckedSilently(indexOfEntry(d->selectedEntries, row->info().entryKey()) >= 0);
    }
}

void JuxProcessSelectDialog::setProcessSelected(const QString& entry, bool selected)
{
    const QString t = entry.trimmed();
    if (t.isEmpty()) {
        return;
    }
    const int i = indexOfEntry(d->selectedEntries, t);
    if (selected && i < 0) {
        d->selectedEntries << t;
    } else if (!selected && i >= 0) {
        d->selectedEntries.removeAt(i);
    }
    syncProcessItems();
    refreshSelectedProcesses();
}

void JuxProcessSelectDialog::editSelectedProcess(const QString& oldEntry, const QString& newText)
{
    const int i = indexOfEntry(d->selectedEntries, oldEntry);
    if (i < 0) {
        return;
    }
    // An edit that names several programs becomes as many entries, as the list is read later.
    const QStringList names = velmo::platform::programListEntries(newText);
    if (names.isEmpty()) {
        return;
    }
    const QString t = names.first();
    const int j = indexOfEntry(d->selectedEntries, t);
    if (j >= 0 && j != i) {
        d->selectedEntries.removeAt(i);
    } else {
        d->selectedEntries[i] = t;
    }
    int at = indexOfEntry(d->selectedEntries, t) + 1;
    for (const QString& more : names.mid(1)) {
        if (indexOfEntry(d->selectedEntries, more) < 0) {
            d->selectedEntries.insert(at++, more);
        }
    }
    syncProcessItems();
    refreshSelectedProcesses();
}

void JuxProcessSelectDialog::manualInput()
{
    ManualInputDialog input(this);
    if (input.exec() != QDialog::Accepted) {
        return;
    }
    // Typed names are separated as the stored list is read everywhere.
    for (const QString& t : velmo::platform::programListEntries(input.lineEdit()->text())) {
        if (indexOfEntry(d->selectedEntries, t) < 0) {
            d->selectedEntries << t;
        }
        syncProcessItems();
        refreshSelectedProcesses();
    }
}

void JuxProcessSelectDialog::selectFromFile()
{
    // Programs live in the system's folder of commands, not in this program's.
    const QString path = GetOpenFileNameByDialog(this, tr("Select Program"), QStringLiteral("/usr/bin"),
                                                 tr("Programs (*.exe);;All Files (*.*)"), nullptr, {});
    if (!path.isEmpty()) {
        setProcessSelected(QDir::toNativeSeparators(path), true);
    }
}

void JuxProcessSelectDialog::reject()
{
    accept();
}

void JuxProcessSelectDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        JuxDialog::mousePressEvent(event);
        return;
    }
    const Qt::CursorShape shape = cursor().shape();
    if (sizeAdjustmentEnabled() && (shape == Qt::SizeVerCursor || shape == Qt::SizeHorCursor ||
                                    shape == Qt::SizeBDiagCursor || shape == Qt::SizeFDiagCursor)) {
        JuxDialog::mousePressEvent(event);
        return;
    }
    for (QWidget* w = childAt(event->pos()); w && w != this; w = w->parentWidget()) {
        if (w->property("NoWindowDrag").toBool() || qobject_cast<QAbstractButton*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSlider*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w)) {
            JuxDialog::mousePressEvent(event);
            return;
        }
    }
    // The window manager moves the window, as a title-bar drag would.
    if (QWindow* window = windowHandle()) {
        mSystemMove = window->startSystemMove();
    }
    event->accept();
}

void JuxProcessSelectDialog::mouseReleaseEvent(QMouseEvent* event)
{
    // Seen here, the release came before the window manager took the pointer for its move,
    // which would go on following the pointer with no button held.
    if (event->button() == Qt::LeftButton && std::exchange(mSystemMove, false)) {
        EndWindowManagerMoveResize(this);
        event->accept();
        return;
    }
    JuxDialog::mouseReleaseEvent(event);
}
