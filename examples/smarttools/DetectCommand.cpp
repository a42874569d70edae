// `detect <png>`: runs the shielded-rectangle detection on an image and prints one region a line:
// "x y width height kind id".
#include "DetectCommand.h"

#include "smarttools/objdet/ShieldedRegions.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <iostream>

int runDetectCommand(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s detect <png>\n", argc > 0 ? argv[0] : "smarttools");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[2]));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read the image\n");
        return 1;
    }
    const cv::Mat pixels = bgrPixels(image);
    ShieldedDetectionInput input;
    input.image = &pixels;
    try {
        for (const DetectedRegion& r : detectShieldedRegions(input)) {
            std::cout << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height << ' ' << r.kind << ' ' << r.id << '\n';
        }
    } catch (const cv::Exception& e) {
        std::fprintf(stderr, "detection failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
