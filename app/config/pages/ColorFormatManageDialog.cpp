#include "config/pages/ColorFormatManageDialog.h"

#include "config/pages/ColorFormatEditDialog.h"
#include "style/JuxStyleTheme.h"
#include "utils/JuxColorFormatManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

ColorFormatManageDialog::ColorFormatManageDialog(const QString& storedText, QWidget* parent)
    : QDialog(parent)
    , mList(new QListWidget(this))
    , mBtnAdd(new QPushButton(this))
    , mFormats(JuxColorFormatManager::parseFromString(storedText))
{
    qRegisterMetaType<ColorFormatItem>("ColorFormatItem");
    JuxStyleTheme::instance()->setWindowTitleStyle(this);
    setWindowTitle(tr("Manage Color Formats"));
    setMinimumSize(600, 450);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(mList);
    auto* tip = new QLabel(tr("Tip: Check to enable format, double-click to edit, right-click for menu, drag to reorder"),
                           this);
    tip->setStyleSheet(QStringLiteral("color: gray; font-size: 11px;"));
    layout->addWidget(tip);
    auto* buttons = new QHBoxLayout;
    mBtnAdd->setText(tr("Add Color Format"));
    buttons->addWidget(mBtnAdd);
    buttons->addStretch(1);
    auto* ok = new QPushButton(tr("OK"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(mBtnAdd, &QPushButton::clicked, this, &ColorFormatManageDialog::onAddFormat);

    mList->setDragDropMode(QAbstractItemView::InternalMove);
    mList->setSelectionMode(QAbstractItemView::SingleSelection);
    mList->setContextMenuPolicy(Qt::CustomContextMenu);
    for (const ColorFormatItem& format : qAsConst(mFormats)) {
        addEntry(format, mList->count());
    }
    connect(mList, &QListWidget::itemChanged, this, [](QListWidgetItem* entry) {
        ColorFormatItem format = entry->data(Qt::UserRole).value<ColorFormatItem>();
        const bool enabled = entry->checkState() == Qt::Checked;
        if (format.enabled != enabled) {
            format.enabled = enabled;
            entry->setData(Qt::UserRole, QVariant::fromValue(format));
        }
    });
    connect(mList, &QListWidget::itemDoubleClicked, this, &ColorFormatManageDialog::onItemDoubleClicked);
    connect(mList, &QListWidget::customContextMenuRequested, this, &ColorFormatManageDialog::onContextMenu);
}

void ColorFormatManageDialog::showEntry(QListWidgetItem* entry, const ColorFormatItem& format)
{
    entry->setText(QStringLiteral("%1\n%2").arg(format.name, format.format));
    entry->setCheckState(format.enabled ? Qt::Checked : Qt::Unchecked);
    entry->setData(Qt::UserRole, QVariant::fromValue(format));
}

void ColorFormatManageDialog::addEntry(const ColorFormatItem& format, int row)
{
    auto* entry = new QListWidgetItem;
    // Entries are moved between others, never dropped onto them.
    entry->setFlags((entry->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsDropEnabled);
    const QSignalBlocker block(mList);
    showEntry(entry, format);
    mList->insertItem(row, entry);
}

QList<ColorFormatItem> ColorFormatManageDialog::resultItems() const
{
    QList<ColorFormatItem> formats;
    for (int i = 0; i < mList->count(); ++i) {
        formats.append(mList->item(i)->data(Qt::UserRole).value<ColorFormatItem>());
    }
    return formats;
}

QString ColorFormatManageDialog::resultText() const
{
    return JuxColorFormatManager::serializeToString(resultItems());
}

void ColorFormatManageDialog::onItemDoubleClicked(QListWidgetItem* item)
{
    if (!item) {
        return;
    }
    ColorFormatEditDialog dialog(item->data(Qt::UserRole).value<ColorFormatItem>(), this);
    dialog.setModal(true);
    if (dialog.exec() == QDialog::Accepted) {
        const QSignalBlocker block(mList);
        showEntry(item, dialog.resultItem());
    }
}

void ColorFormatManageDialog::onAddFormat()
{
    auto* dialog = new ColorFormatEditDialog(
        ColorFormatItem(true, tr("New Format"), QStringLiteral("rgb(%Re, %Gr, %Bl)")), this,
        ColorFormatEditDialog::Add);
    dialog->setModal(false);
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        if (result == QDialog::Accepted) {
            addEntry(dialog->resultItem(), 0);
        }
        dialog->deleteLater();
    });
    dialog->show();
    dialog->raise();
}

void ColorFormatManageDialog::onContextMenu(const QPoint& pos)
{
    QListWidgetItem* entry = mList->itemAt(pos);
    if (!entry) {
        return;
    }
    QMenu menu(this);
    menu.setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 0; }"));
    const bool enabled = entry->checkState() == Qt::Checked;
    QAction* toggle = menu.addAction(enabled ? tr("Disable") : tr("Enable"));
    QAction* edit = menu.addAction(tr("Edit"));
    QAction* remove = menu.addAction(tr("Delete"));
    QAction* chosen = menu.exec(mList->viewport()->mapToGlobal(pos));
    if (chosen == toggle) {
        entry->setCheckState(enabled ? Qt::Unchecked : Qt::Checked);
    } else if (chosen == edit) {
        onItemDoubleClicked(entry);
    } else if (chosen == remove) {
        const QString name = entry->data(Qt::UserRole).value<ColorFormatItem>().name;
        if (QMessageBox::question(this, tr("Confirm Delete"),
                                  tr("Are you sure you want to delete format \"%1\"?").arg(name),
                                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
            delete mList->takeItem(mList->row(entry));
        }
    }
}
