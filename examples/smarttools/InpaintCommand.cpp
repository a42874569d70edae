#include "InpaintCommand.h"

#include "smarttools/inpaint/InpaintImage.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <exception>
#include <iostream>

int runInpaintCommand(int argc, char** argv)
{
    if (argc < 6 || argc > 7) {
        std::cerr << "usage: " << argv[0] << " inpaint IMAGE.png MASK.png MODE OUTPUT.png [MODEL.onnx]" << std::endl;
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[2]));
    const QImage mask(QString::fromLocal8Bit(argv[3]));
    if (image.isNull() || mask.isNull()) {
        std::cerr << "inpaint: cannot read the image or the mask" << std::endl;
        return 1;
    }
    bool isNumber = false;
    const int mode = QString::fromLocal8Bit(argv[4]).toInt(&isNumber);
    if (!isNumber) {
        std::cerr << "inpaint: the mode is a number" << std::endl;
        return 2;
    }
    QByteArray model;
    if (argc == 7) {
        QFile file(QString::fromLocal8Bit(argv[6]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::cerr << "inpaint: cannot read the model" << std::endl;
            return 1;
        }
        model = file.readAll();
    }
    SmartInpaint::InpaintOptions options;
    options.mode = mode;
    options.modelData = reinterpret_cast<const uint8_t*>(model.constData());
    options.modelSize = uint64_t(model.size());
    QImage result;
    try {
        result = SmartInpaint::inpaintImage(image, mask, &options);
    } catch (const std::exception& e) {
        std::cerr << "inpaint: " << e.what() << std::endl;
        return 1;
    }
    if (result.isNull()) {
        std::cerr << "inpaint: nothing to fill (empty mask, or mask and image differ in size)" << std::endl;
        return 1;
    }
    if (!result.save(QString::fromLocal8Bit(argv[5]), "PNG")) {
        std::cerr << "inpaint: cannot write the result" << std::endl;
        return 1;
    }
    return 0;
}
