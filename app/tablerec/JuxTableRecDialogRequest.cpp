#include "tablerec/JuxTableRecDialog.h"

#include "tablerec/TableRowFitter.h"

#include "auth/pages/SignInOffer.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "notification/JuxMsgBox.h"
#include "platform/files/SafeFile.h"
#include "platform/kits/JuxVision.h"
#include "style/JuxStyleTheme.h"
#include "tablerec/JuxTableRecExcelItemDelegate.h"
#include "tablerec/JuxTableRecExcelTableView.h"
#include "tablerec/JuxTableRecWorkbook.h"
#include "utils/JuxLocalStorage.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardItemModel>

namespace {

constexpr int kMaxImageHeight = 30000;
constexpr int kMaxImageWidth = 8000;
constexpr int kRecognitionTimeoutMs = 600000;

} // namespace

bool JuxTableRecDialog::checkImageSize(const QImage& image, QWidget* parent)
{
    QString message;
    if (image.height() > kMaxImageHeight) {
        message = tr("The current image is over 30000 pixels high and cannot be recognized.");
    } else if (image.width() > kMaxImageWidth) {
        message = tr("The current image is over 8000 pixels wide and cannot be recognized.");
    } else {
        return true;
    }
    JuxMsgBox box(parent);
    box.setTitle(tr("Image Too Large"));
    box.setMessage(message);
    box.setNotAskAgainVisible(false);
    box.setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
    return false;
}

QJsonArray JuxTableRecDialog::splitImageContents(const QImage& image) const
{
    QJsonArray contents;
    if (image.isNull()) {
        return contents;
    }
    const int length = image.width() < 2000 ? 5000 : image.width() < 5000 ? 4000 : 3000;
    QVector<QImage> pieces = SplitImage(image, SplitHorizontal, length, 0.05f);
    if (pieces.isEmpty()) {
        pieces << image;
    }
    for (const QImage& piece : qAsConst(pieces)) {
        contents.append(JuxNetwork::imageToBase64(piece));
    }
    return contents;
}

void JuxTableRecDialog::startRecognition()
{
    if (mRecognizing || mSourceImage.isNull()) {
        return;
    }
    JuxNetwork* network = JuxNetwork::instance();
    if (!network->hasEndpoint(QStringLiteral("TableRecognition"))) {
        onRecognitionFailed(tr("Table recognition service is not available"));
        return;
    }
    if (!checkImageSize(mSourceImage, this)) {
        reject();
        return;
    }
    showLoadingState();
    QJsonObject body;
    body.insert(QStringLiteral("app_id"), QStringLiteral("velmo"));
    body.insert(QStringLiteral("version"), QStringLiteral("v2"));
    if (mSourceImage.width() < 2000 && mSourceImage.height() < 5000) {
        body.insert(QStringLiteral("content"), JuxNetwork::imageToBase64(mSourceImage));
    } else {
        const QJsonArray contents = splitImageContents(mSourceImage);
        if (contents.isEmpty()) {
            onRecognitionFailed(tr("Failed to prepare the image for table recognition"));
            return;
        }
        body.insert(QStringLiteral("contents"), contents);
    }
    JuxNetwork::PostParams params;
    params.api = QStringLiteral("TableRecognition");
    params.body = QJsonDocument(body).toJson();
    params.timeoutMs = kRecognitionTimeoutMs;
    JuxNetworkReply* reply = network->post(params, this);
    if (!reply) {
        qWarning() << "[JuxTableRecDialog::startRecognition] Failed to create table recognition request";
        onRecognitionFailed(tr("Table recognition service is not available"));
        return;
    }
    mCurrentReply = reply;
    mRecognizing = true;
    connect(reply, &JuxNetworkReply::replyFinished, this, [this, reply](const QByteArray& data) {
        if (reply == mCurrentReply) {
            onRecognitionReply(data);
        }
    });
    connect(reply, &JuxNetworkReply::replyError, this, [this, reply](const QString& message) {
        if (reply == mCurrentReply) {
            onRecognitionFailed(message);
        }
    });
}

void JuxTableRecDialog::onRecognitionReply(const QByteArray& body)
{
    mRecognizing = false;
    mCurrentReply = nullptr;
    QByteArray table;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        const QJsonValue data = document.object().value(QStringLiteral("tableData"));
        if (data.isString()) {
            table = QByteArray::fromBase64(data.toString().toUtf8());
        }
    }
    if (table.isEmpty()) {
        onRecognitionFailed(tr("No table data found."));
        return;
    }
    if (!setTableData(table)) {
        onRecognitionFailed(tr("Failed to load recognized table data."));
        return;
    }
    if (LocalStorage.get(QStringLiteral("TableRec.CloseSourcePinAfterRecognition"), false).toBool()) {
        emit sigCloseSourcePinRequested();
    }
}

void JuxTableRecDialog::onRecognitionFailed(const QString& message)
{
    mRecognizing = false;
    mCurrentReply = nullptr;
    qWarning().noquote() << "[JuxTableRecDialog::onRecognitionFailed]" << describeTextForLog(message);
    showErrorState(tr("Table recognition failed: %1").arg(message));
    JuxAuth::SignInOffer::offerFor(message, this);
}

bool JuxTableRecDialog::setTableData(const QByteArray& bytes)
{
    if (bytes.isEmpty() || !mWorkbook->loadFromData(bytes)) {
        return false;
    }
    mEditHistory.clear();
    if (!mTableFilePath.isEmpty()) {
        // Replaced whole or not at all: a failed write must not cost the table kept before.
        velmo::platform::WriteFailure failure;
        if (!velmo::platform::SafeFile::writeAll(mTableFilePath, bytes, &failure)) {
            qWarning().noquote() << "[JuxTableRecDialog::setTableData] Failed to cache table file:"
                                 << describePathForLog(mTableFilePath) << failure.detail;
        }
    }
    attachWorkbookModel();
    mUnsavedEdits = false;
    leaveLoadingState();
    return true;
}

void JuxTableRecDialog::updateHeaderViewports()
{
    mTableView->horizontalHeader()->viewport()->update();
    mTableView->verticalHeader()->viewport()->update();
}

void JuxTableRecDialog::attachWorkbookModel()
{
    if (!mTableView || !mWorkbook) {
        return;
    }
    QItemSelectionModel* old = mTableView->selectionModel();
    QStandardItemModel* model = mWorkbook->currentModel();
    mTableView->setModel(model);
    if (old && old != mTableView->selectionModel()) {
        old->deleteLater();
    }
    mTableZoom = 1.0;
    if (QItemSelectionModel* selection = mTableView->selectionModel()) {
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { updateHeaderViewports(); });
        connect(selection, &QItemSelectionModel::currentChanged, this, [this] { updateHeaderViewports(); });
    }
    if (model) {
        auto voidHistory = [this] {
            if (!mApplyingTableEdit) {
                mEditHistory.clear();
            }
        };
        connect(model, &QAbstractItemModel::dataChanged, this, voidHistory);
        connect(model, &QAbstractItemModel::rowsInserted, this, voidHistory);
        connect(model, &QAbstractItemModel::rowsRemoved, this, voidHistory);
        connect(model, &QAbstractItemModel::columnsInserted, this, voidHistory);
        connect(model, &QAbstractItemModel::columnsRemoved, this, voidHistory);
        // What the cells say or how many there are, not how they are laid out.
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                    if (roles.isEmpty() || roles.contains(Qt::EditRole) || roles.contains(Qt::DisplayRole) ||
                        roles.contains(Qt::CheckStateRole)) {
                        markEdited();
                    }
                });
        for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                                   &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved}) {
            connect(model, changed, this, [this] { markEdited(); });
        }
    }
    mWorkbook->applySpans(mTableView);
    captureOriginalAlignments();
    applyContentAlignment();
    applyTableZoom();
}

void JuxTableRecDialog::captureOriginalAlignments()
{
    mOriginalAlignments.clear();
    QAbstractItemModel* model = mTableView ? mTableView->model() : nullptr;
    if (!model) {
        return;
    }
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QVariant value = model->index(r, c).data(Qt::TextAlignmentRole);
            if (value.isValid()) {
                mOriginalAlignments.insert({r, c}, value);
            }
        }
    }
}

void JuxTableRecDialog::applyContentAlignment()
{
    auto* model = mTableView ? qobject_cast<QStandardItemModel*>(mTableView->model()) : nullptr;
    if (!model) {
        return;
    }
    const int horizontal = mContentAlignment == 1 ? Qt::AlignLeft
                           : mContentAlignment == 2 ? Qt::AlignHCenter
                           : mContentAlignment == 3 ? Qt::AlignRight
                                                    : 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QVariant original = mOriginalAlignments.value({r, c});
            QStandardItem* item = model->item(r, c);
            if (mContentAlignment >= 1 && mContentAlignment <= 3) {
                int vertical = original.toInt() & 0x1E0;
                if (vertical == 0) {
                    vertical = Qt::AlignVCenter;
                }
                if (!item) {
                    item = new QStandardItem;
                    model->setItem(r, c, item);
                }
                item->setData(horizontal | vertical, Qt::TextAlignmentRole);
            } else if (item && item->data(Qt::TextAlignmentRole) != original) {
                item->setData(original, Qt::TextAlignmentRole);
            }
        }
    }
    mTableView->viewport()->update();
}

void JuxTableRecDialog::applyTableFonts(QTableView* view, double zoom, double ratio)
{
    if (!view) {
        return;
    }
    const double z = qBound(0.2, zoom, 5.0);
    const double r = qMax(ratio, 0.01);
    QFont font = JuxStyleTheme::instance()->getMainFont();
    font.setPixelSize(JuxStyleTheme::ptToPx(14 * z, r));
    view->setFont(font);
    QFont headerFont = JuxStyleTheme::instance()->getMainFont();
    headerFont.setPixelSize(JuxStyleTheme::ptToPx(13 * z, r));
    view->horizontalHeader()->setFont(headerFont);
    view->verticalHeader()->setFont(headerFont);
}

void JuxTableRecDialog::applyTableZoom()
{
    if (!mTableView || !mTableView->model()) {
        return;
    }
    const double r = qMax(mPixelRatio, 0.01);
    const double z = qBound(0.2, mTableZoom, 5.0);
    applyTableFonts(mTableView, z, r);
    if (auto* delegate = qobject_cast<JuxTableRecExcelItemDelegate*>(mTableView->itemDelegate())) {
        delegate->setPixelRatio(r);
        delegate->setZoomFactor(z);
    }
    mTableView->resizeColumnsToContents();
    // Rows are fitted at the widths the columns got from their contents, each as it comes into
    // sight: fitting every row of a large sheet here took seconds.
    mRowFitter->refit(qRound(20 * z * r));
    mWorkbook->applyColumnWidths(mTableView, z * r);
    const int minimumWidth = qRound(72 * z * r);
    QAbstractItemModel* model = mTableView->model();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (mTableView->columnWidth(c) < minimumWidth) {
            mTableView->setColumnWidth(c, minimumWidth);
        }
    }
    updateTableViewMinimum();
    mTableView->update();
    mTableView->viewport()->update();
    updateHeaderViewports();
}
