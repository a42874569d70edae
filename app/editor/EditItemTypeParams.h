#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// Parameters that all items of one kind on one canvas share. The key "EditItemTypeParams"
// holds the kind name and marks such a map in the mark-edit stream.
class EditItemTypeParams
{
public:
    static const QString kMarkerKey;

    explicit EditItemTypeParams(const QString& kindName);
    virtual ~EditItemTypeParams();

    virtual void setParam(const QString& key, const QVariant& value);
    virtual void applyParams() = 0;

    QVariant getParam(const QString& key, const QVariant& defaultValue = QVariant()) const;
    // The map becomes exactly params.
    void loadParams(const QMap<QString, QVariant>& params);
    const QMap<QString, QVariant>& params() const { return mParams; }

    static bool isTypeParamsMap(const QMap<QString, QVariant>& params, QString* kindName);

protected:
    QMap<QString, QVariant> mParams;
};
