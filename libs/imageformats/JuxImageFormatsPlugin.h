#pragma once

#include <QImageIOPlugin>

// The program's image formats as a static Qt plug-in: "avif" by name, and any device whose
// bytes look like AVIF when no format is named. It lists the key "avif" so that the format shows
// among the supported ones. Import it with Q_IMPORT_PLUGIN(JuxImageFormatsPlugin).
class JuxImageFormatsPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE
                          "JuxImageFormatsPlugin.json")
public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format = QByteArray()) const override;
};
