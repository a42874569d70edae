#pragma once

#include "platform/kits/JuxOcrGlobal.h"

#include <QByteArray>
#include <QSize>
#include <QVector>

#include <cstdint>

// One picture coded by libavif, taken out of the single-image file it wrote: its AV1
// configuration box and the coded data of its primary item.
struct AvifCodedImage
{
    QByteArray av1C;    // the whole "av1C" property box
    QByteArray payload; // the primary item's data
};

// How a grid image is cut: columns x rows cells of one size, the picture cut to `output` at the
// right and bottom.
struct AvifGridLayout
{
    int columns = 1;
    int rows = 1;
    QSize cell;
    QSize output;
};

// The colour description of the file ("nclx").
struct AvifColourInfo
{
    uint16_t primaries = 1;
    uint16_t transfer = 13;
    uint16_t matrix = 6;
    bool fullRange = true;
};

// Reads a single-image AVIF file as libavif writes it (one coded colour item, its data in one or
// more extents of the file); false for anything else.
VELMOPLATFORMKITS_EXPORT bool ReadAvifCodedImage(const QByteArray& file, AvifCodedImage* image);

// Writes an AVIF file whose primary item is a grid of the coded cells (left to right, top to
// bottom; all of the layout's cell size and, for the file to decode, of one configuration), 8-bit
// 4:4:4 colour, with the EXIF block (a TIFF structure, or empty) as its metadata item. Empty when
// the cells do not fit the layout, are smaller than 64 pixels, or leave a column or row empty.
VELMOPLATFORMKITS_EXPORT QByteArray WriteAvifGrid(const QVector<AvifCodedImage>& cells, const AvifGridLayout& layout,
                                         const AvifColourInfo& colour, const QByteArray& exif);
