#pragma once

#include <QString>
#include <QVariantMap>

// An image pin's row of the table PinImageItem: size, window title, process name and
// recognised text. Pending values are written by save and kept until a write succeeds.
class PinImageRecord
{
public:
    // Reads the row of this pin or inserts it holding only the id.
    explicit PinImageRecord(int id);

    int id() const { return mId; }
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    bool save();

private:
    int mId = -1;
    bool mRowExists = false;
    QVariantMap mCommitted;
    QVariantMap mPending;
};
