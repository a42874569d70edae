#include "screenshot/custom/PresetListModel.h"

#include <QDataStream>
#include <QMimeData>

PresetListModel::PresetListModel(QObject* parent) : QAbstractListModel(parent) {}

PresetListModel::~PresetListModel() = default;

void PresetListModel::setPresets(const QList<PresetShotRect>& presets)
{
    beginResetModel();
    mPresets = presets;
    endResetModel();
}

int PresetListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : mPresets.size();
}

QVariant PresetListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= mPresets.size()) {
        return QVariant();
    }
    const PresetShotRect& p = mPresets[index.row()];
    if (role == Qt::DisplayRole || role == kTitleRole) {
        return p.displayName();
    }
    if (role == Qt::ToolTipRole || role == kDescriptionRole) {
        return p.displayDescription();
    }
    return QVariant();
}

QStringList PresetListModel::mimeTypes() const
{
    return {QLatin1String(kMimeType)};
}

QMimeData* PresetListModel::mimeData(const QModelIndexList& indexes) const
{
    auto* mime = new QMimeData;
    if (!indexes.isEmpty()) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(indexes.first().row());
        mime->setData(QLatin1String(kMimeType), bytes);
    }
    return mime;
}

bool PresetListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int, const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction) {
        return true;
    }
    if (action != Qt::MoveAction || !data || !data->hasFormat(QLatin1String(kMimeType))) {
        return false;
    }
    QDataStream in(data->data(QLatin1String(kMimeType)));
    qint32 from = -1;
    in >> from;
    // Short data leaves the stream failed; the row it may have half read means nothing.
    if (in.status() != QDataStream::Ok) {
        from = -1;
    }
    const int size = mPresets.size();
    if (from < 0 || from >= size) {
        return false;
    }
    int t = row >= 0 ? row : (parent.isValid() ? parent.row() : size);
    t = qBound(0, t, size);
    if (t == from || t == from + 1) {
        return false;
    }
    if (!beginMoveRows(QModelIndex(), from, from, QModelIndex(), t)) {
        return false;
    }
    const PresetShotRect moved = mPresets.takeAt(from);
    mPresets.insert(from < t ? t - 1 : t, moved);
    endMoveRows();
    return true;
}

Qt::DropActions PresetListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

Qt::ItemFlags PresetListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
}
