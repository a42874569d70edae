#include "platform/kits/AvifGrid.h"

#include <cstring>
#include <vector>

namespace AvifGridBoxes {

constexpr int kMinCellSide = 64;

uint32_t be32(const uchar* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint64_t beN(const uchar* p, int bytes)
{
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        v = (v << 8) | p[i];
    }
    return v;
}

// A box found in a range of the file: where its contents start and end, and its type.
struct Box
{
    QByteArray type;
    size_t start = 0; // of the whole box
    size_t body = 0;  // of its contents
    size_t end = 0;
};

// The boxes directly in [from, to); false when one of them does not fit.
bool children(const QByteArray& file, size_t from, size_t to, std::vector<Box>* boxes)
{
    const auto* p = reinterpret_cast<const uchar*>(file.constData());
    size_t at = from;
    while (at < to) {
        if (to - at < 8) {
            return false;
        }
        uint64_t size = be32(p + at);
        size_t header = 8;
        if (size == 1) {
            if (to - at < 16) {
                return false;
            }
            size = beN(p + at + 8, 8);
            header = 16;
        } else if (size == 0) {
            size = to - at;
        }
        if (size < header || size > to - at) {
            return false;
        }
        boxes->push_back({QByteArray(reinterpret_cast<const char*>(p + at + 4), 4), at, at + header, at + size_t(size)});
        at += size_t(size);
    }
    return true;
}

const Box* find(const std::vector<Box>& boxes, const char* type)
{
    for (const Box& box : boxes) {
        if (box.type == type) {
            return &box;
        }
    }
    return nullptr;
}

// Appends big-endian numbers and boxes; a box's size is written when it is closed.
class Writer
{
public:
    QByteArray bytes;

    void u8(uint32_t v) { bytes.append(char(v)); }
    void u16(uint32_t v)
    {
        u8(v >> 8);
        u8(v);
    }
    void u32(uint32_t v)
    {
        u16(v >> 16);
        u16(v);
    }
    void fourcc(const char* type) { bytes.append(type, 4); }
    int open(const char* type)
    {
        const int at = bytes.size();
        u32(0);
        fourcc(type);
        return at;
    }
    int openFull(const char* type, uint8_t version, uint32_t flags)
    {
        const int at = open(type);
        u32((uint32_t(version) << 24) | (flags & 0xFFFFFF));
        return at;
    }
    void close(int at)
    {
        const uint32_t size = uint32_t(bytes.size() - at);
        for (int i = 0; i < 4; ++i) {
            bytes[at + i] = char(size >> (24 - 8 * i));
        }
    }
    void patch32(int at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i) {
            bytes[at + i] = char(v >> (24 - 8 * i));
        }
    }
};

} // namespace AvifGridBoxes

using namespace AvifGridBoxes;

bool ReadAvifCodedImage(const QByteArray& file, AvifCodedImage* image)
{
    const auto* p = reinterpret_cast<const uchar*>(file.constData());
    std::vector<Box> top;
    if (!children(file, 0, size_t(file.size()), &top)) {
        return false;
    }
    const Box* meta = find(top, "meta");
    if (!meta || meta->end - meta->body < 4) {
        return false;
    }
    std::vector<Box> inMeta;
    if (!children(file, meta->body + 4, meta->end, &inMeta)) {
        return false;
    }
    const Box* pitm = find(inMeta, "pitm");
    const Box* iloc = find(inMeta, "iloc");
    const Box* iprp = find(inMeta, "iprp");
    if (!pitm || !iloc || !iprp || pitm->end - pitm->body < 6) {
        return false;
    }
    const int pitmVersion = p[pitm->body];
    const uint32_t primary = pitmVersion == 0 ? uint32_t(beN(p + pitm->body + 4, 2)) : be32(p + pitm->body + 4);
    // The primary item's extents.
    size_t at = iloc->body;
    if (iloc->end - at < 8) {
        return false;
    }
    const int version = p[at];
    at += 4;
    const int offsetSize = p[at] >> 4;
    const int lengthSize = p[at] & 15;
    const int baseOffsetSize = p[at + 1] >> 4;
    const int indexSize = version >= 1 ? (p[at + 1] & 15) : 0;
    at += 2;
    const int idSize = version < 2 ? 2 : 4;
    const int countSize = version < 2 ? 2 : 4;
    if (iloc->end - at < size_t(countSize)) {
        return false;
    }
    const uint64_t items = beN(p + at, countSize);
    at += size_t(countSize);
    QByteArray payload;
    bool found = false;
    for (uint64_t i = 0; i < items; ++i) {
        const size_t fixed = size_t(idSize) + (version >= 1 ? 2 : 0) + 2 + size_t(baseOffsetSize) + 2;
        if (iloc->end - at < fixed) {
            return false;
        }
        const uint64_t id = beN(p + at, idSize);
        at += size_t(idSize);
        const int method = version >= 1 ? (p[at + 1] & 15) : 0;
        at += version >= 1 ? 2 : 0;
        at += 2; // data reference index
        const uint64_t base = beN(p + at, baseOffsetSize);
        at += size_t(baseOffsetSize);
        const uint64_t extents = beN(p + at, 2);
        at += 2;
        for (uint64_t e = 0; e < extents; ++e) {
            const size_t extentSize = size_t(indexSize + offsetSize + lengthSize);
            if (iloc->end - at < extentSize) {
                return false;
            }
            at += size_t(indexSize);
            const uint64_t offset = base + beN(p + at, offsetSize);
            at += size_t(offsetSize);
            const uint64_t length = beN(p + at, lengthSize);
            at += size_t(lengthSize);
            if (id != primary) {
                continue;
            }
            if (method != 0 || offset > uint64_t(file.size()) || length > uint64_t(file.size()) - offset) {
                return false;
            }
            payload.append(file.constData() + offset, int(length));
            found = true;
        }
    }
    if (!found || payload.isEmpty()) {
        return false;
    }
    std::vector<Box> inIprp;
    if (!children(file, iprp->body, iprp->end, &inIprp)) {
        return false;
    }
    const Box* ipco = find(inIprp, "ipco");
    std::vector<Box> properties;
    if (!ipco || !children(file, ipco->body, ipco->end, &properties)) {
        return false;
    }
    // libavif's single image has one AV1 configuration: the colour item's.
    const Box* av1C = find(properties, "av1C");
    if (!av1C) {
        return false;
    }
    image->av1C = file.mid(int(av1C->start), int(av1C->end - av1C->start));
    image->payload = payload;
    return true;
}

QByteArray WriteAvifGrid(const QVector<AvifCodedImage>& cells, const AvifGridLayout& layout,
                         const AvifColourInfo& colour, const QByteArray& exif)
{
    const int count = layout.columns * layout.rows;
    // As decoders check it: cells of at least 64 pixels, and the picture reaching into the last
    // column and row of them.
    if (layout.columns < 1 || layout.rows < 1 || layout.columns > 256 || layout.rows > 256 || cells.size() != count
        || layout.cell.width() < kMinCellSide || layout.cell.height() < kMinCellSide
        || layout.output.width() > layout.cell.width() * layout.columns
        || layout.output.height() > layout.cell.height() * layout.rows
        || layout.output.width() <= layout.cell.width() * (layout.columns - 1)
        || layout.output.height() <= layout.cell.height() * (layout.rows - 1)) {
        return {};
    }
    // Items: the grid (1), the cells (2 ...), the EXIF block last.
    const uint32_t gridId = 1;
    const uint32_t exifId = uint32_t(count) + 2;
    const bool withExif = !exif.isEmpty();
    const bool wide = layout.output.width() > 0xFFFF || layout.output.height() > 0xFFFF;
    Writer grid;
    grid.u8(0);                 // version
    grid.u8(wide ? 1 : 0);      // flags: 32-bit output size
    grid.u8(uint32_t(layout.rows - 1));
    grid.u8(uint32_t(layout.columns - 1));
    if (wide) {
        grid.u32(uint32_t(layout.output.width()));
        grid.u32(uint32_t(layout.output.height()));
    } else {
        grid.u16(uint32_t(layout.output.width()));
        grid.u16(uint32_t(layout.output.height()));
    }
    // The EXIF item starts with the offset of the TIFF header in it.
    QByteArray exifItem;
    if (withExif) {
        int tiff = exif.indexOf(QByteArrayLiteral("II*\0"));
        const int bigEndian = exif.indexOf(QByteArray("MM\0*", 4));
        if (tiff < 0 || (bigEndian >= 0 && bigEndian < tiff)) {
            tiff = bigEndian;
        }
        Writer w;
        w.u32(uint32_t(qMax(0, tiff)));
        exifItem = w.bytes + exif;
    }

    Writer out;
    const int ftyp = out.open("ftyp");
    out.fourcc("avif");
    out.u32(0);
    for (const char* brand : {"avif", "mif1", "miaf"}) {
        out.fourcc(brand);
    }
    out.close(ftyp);

    const int meta = out.openFull("meta", 0, 0);
    const int hdlr = out.openFull("hdlr", 0, 0);
    out.u32(0);
    out.fourcc("pict");
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u8(0);
    out.close(hdlr);
    const int pitm = out.openFull("pitm", 0, 0);
    out.u16(gridId);
    out.close(pitm);

    // Offsets are patched once the size of everything before the media data is known.
    const int iloc = out.openFull("iloc", 0, 0);
    out.u8(0x44); // offsets and lengths of 4 bytes
    out.u8(0x00); // no base offset
    const int items = count + 1 + (withExif ? 1 : 0);
    out.u16(uint32_t(items));
    std::vector<int> offsetFields;
    auto location = [&](uint32_t id, int length) {
        out.u16(id);
        out.u16(0); // this file
        out.u16(1); // one extent
        offsetFields.push_back(out.bytes.size());
        out.u32(0);
        out.u32(uint32_t(length));
    };
    location(gridId, grid.bytes.size());
    for (int i = 0; i < count; ++i) {
        location(uint32_t(i + 2), cells[i].payload.size());
    }
    if (withExif) {
        location(exifId, exifItem.size());
    }
    out.close(iloc);

    const int iinf = out.openFull("iinf", 0, 0);
    out.u16(uint32_t(items));
    auto info = [&](uint32_t id, const char* type, uint32_t flags) {
        const int infe = out.openFull("infe", 2, flags);
        out.u16(id);
        out.u16(0);
        out.fourcc(type);
        out.u8(0); // no name
        out.close(infe);
    };
    info(gridId, "grid", 0);
    for (int i = 0; i < count; ++i) {
        info(uint32_t(i + 2), "av01", 1); // hidden: only the grid is a picture of its own
    }
    if (withExif) {
        info(exifId, "Exif", 0);
    }
    out.close(iinf);

    const int iref = out.openFull("iref", 0, 0);
    const int dimg = out.open("dimg");
    out.u16(gridId);
    out.u16(uint32_t(count));
    for (int i = 0; i < count; ++i) {
        out.u16(uint32_t(i + 2));
    }
    out.close(dimg);
    if (withExif) {
        const int cdsc = out.open("cdsc");
        out.u16(exifId);
        out.u16(1);
        out.u16(gridId);
        out.close(cdsc);
    }
    out.close(iref);

    // Properties (numbered from 1): the picture's size, a cell's size, the cells' configuration,
    // the colours, the channels.
    const int iprp = out.open("iprp");
    const int ipco = out.open("ipco");
    const int ispeWhole = out.openFull("ispe", 0, 0);
    out.u32(uint32_t(layout.output.width()));
    out.u32(uint32_t(layout.output.height()));
    out.close(ispeWhole);
    const int ispeCell = out.openFull("ispe", 0, 0);
    out.u32(uint32_t(layout.cell.width()));
    out.u32(uint32_t(layout.cell.height()));
    out.close(ispeCell);
    out.bytes.append(cells[0].av1C);
    const int colr = out.open("colr");
    out.fourcc("nclx");
    out.u16(colour.primaries);
    out.u16(colour.transfer);
    out.u16(colour.matrix);
    out.u8(colour.fullRange ? 0x80 : 0);
    out.close(colr);
    const int pixi = out.openFull("pixi", 0, 0);
    out.u8(3);
    out.u8(8);
    out.u8(8);
    out.u8(8);
    out.close(pixi);
    out.close(ipco);
    const int ipma = out.openFull("ipma", 0, 0);
    out.u32(uint32_t(count + 1));
    out.u16(gridId);
    out.u8(3);
    out.u8(1);
    out.u8(4);
    out.u8(5);
    for (int i = 0; i < count; ++i) {
        out.u16(uint32_t(i + 2));
        out.u8(4);
        out.u8(2);
        out.u8(0x80 | 3); // the configuration is essential
        out.u8(4);
        out.u8(5);
    }
    out.close(ipma);
    out.close(iprp);
    out.close(meta);

    const int mdat = out.open("mdat");
    size_t slot = 0;
    auto place = [&](const QByteArray& data) {
        out.patch32(offsetFields[slot++], uint32_t(out.bytes.size()));
        out.bytes.append(data);
    };
    place(grid.bytes);
    for (const AvifCodedImage& cell : cells) {
        place(cell.payload);
    }
    if (withExif) {
        place(exifItem);
    }
    out.close(mdat);
    return out.bytes;
}
