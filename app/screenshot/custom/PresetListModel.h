#pragma once

#include "screenshot/custom/PresetShotRect.h"

#include <QAbstractListModel>
#include <QList>

// The rows of the preset list. Rows move only through its own drop handling: the payload is the
// source row as one big-endian 32-bit integer under kMimeType.
class PresetListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr const char* kMimeType = "application/x-velmo-screenshot-preset-row";
    static constexpr int kTitleRole = Qt::UserRole + 1;
    static constexpr int kDescriptionRole = Qt::UserRole + 2;

    explicit PresetListModel(QObject* parent = nullptr);
    ~PresetListModel() override;

    const QList<PresetShotRect>& presets() const { return mPresets; }
    void setPresets(const QList<PresetShotRect>& presets);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<PresetShotRect> mPresets;
};
