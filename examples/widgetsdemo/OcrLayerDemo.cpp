#include "OcrLayerDemo.h"

#include "ocr/OcrTextLayerItem.h"
#include "platform/kits/JuxOcrEngine.h"
#include "platform/kits/JuxOcrModels.h"

#include <QCoreApplication>
#include <QFont>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QJsonDocument>
#include <QPainter>
#include <QTextStream>

QWidget* createOcrLayerDemo()
{
    QImage image(640, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(26);
        painter.setFont(font);
        painter.drawText(20, 50, QStringLiteral("Drag over this recognised text"));
        painter.drawText(20, 105, QStringLiteral("and mark it from the bubble menu"));
    }
    const QString model = QCoreApplication::applicationDirPath() + QStringLiteral("/model/") +
                          JuxOcr::getModelParams(QStringLiteral("en-us")).recModelFileName;
    JuxOcr::JuxOcrError error;
    const JuxOcr::TextBlockList result =
        JuxOcr::JuxOcrEngine::recognize(image, model, QStringLiteral("en-us"), nullptr, &error);
    if (error.isError()) {
        QTextStream(stdout) << "recognition: " << error.toString() << Qt::endl;
    }
    auto* scene = new QGraphicsScene;
    auto* pixmap = scene->addPixmap(QPixmap::fromImage(image));
    auto* layer = new OcrTextLayerItem(pixmap);
    layer->setTextBlockList(result);
    layer->copyCallback = [layer] { QTextStream(stdout) << "copied: " << layer->selectedText(0) << Qt::endl; };
    layer->highlightChangedCallback = [layer] {
        QTextStream(stdout) << "marks: " << QJsonDocument(layer->highlightData()).toJson(QJsonDocument::Compact)
                            << Qt::endl;
    };
    auto* view = new QGraphicsView(scene);
    scene->setParent(view);
    view->setMinimumSize(660, 170);
    return view;
}
