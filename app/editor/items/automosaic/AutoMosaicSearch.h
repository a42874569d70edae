#pragma once

#include "smarttools/objdet/ObjDetObject.h"

#include <QImage>
#include <QJsonDocument>
#include <QObject>
#include <QRunnable>
#include <QVector>

#include <memory>

// The auto mosaic's search of an area (searchObjDetObjects) on the background pool: it takes
// seconds on a dense page, which the overlay must not wait for. The pool deletes the task after
// it ran, so `sigFound` (emitted on the pool thread) must be received queued; `found` holds the
// objects by then, shared with the receiver.
class AutoMosaicSearch : public QObject, public QRunnable
{
    Q_OBJECT
public:
    AutoMosaicSearch(QImage image, QJsonDocument text, QJsonDocument codes);

    void run() override;

    const std::shared_ptr<QVector<ObjDetObject>> found = std::make_shared<QVector<ObjDetObject>>();

signals:
    void sigFound();

private:
    QImage mImage;
    QJsonDocument mText;
    QJsonDocument mCodes;
};
