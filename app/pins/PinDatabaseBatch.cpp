#include "pins/PinDatabaseBatch.h"

#include "pins/PinDatabaseManage.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>

PinDatabaseBatch::PinDatabaseBatch()
{
    if (!PinDatabaseManage::exists() || !PinDatabaseManage::instance()->isOpen()) {
        return;
    }
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(PinDatabaseManage::kConnectionName), false);
    // False while another batch holds the transaction: this one then simply joins it.
    mOwnsTransaction = db.isOpen() && db.transaction();
}

PinDatabaseBatch::~PinDatabaseBatch()
{
    if (!mOwnsTransaction) {
        return;
    }
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(PinDatabaseManage::kConnectionName), false);
    if (!db.commit()) {
        qWarning() << "[PinDatabaseBatch::~PinDatabaseBatch] commit failed:" << db.lastError().text();
        db.rollback();
    }
}
