#include "JuxMp4BoxScanner.h"

#include <QIODevice>
#include <QtEndian>

#include <initializer_list>

namespace {

constexpr quint32 fourcc(const char (&s)[5])
{
    return quint32(quint8(s[0])) << 24 | quint32(quint8(s[1])) << 16 | quint32(quint8(s[2])) << 8 | quint8(s[3]);
}

// Boxes whose payload is a list of boxes, as far as the header and fragments go.
bool isContainer(quint32 type)
{
    for (const quint32 t : {fourcc("moov"), fourcc("trak"), fourcc("mdia"), fourcc("minf"), fourcc("stbl"),
                            fourcc("mvex"), fourcc("moof"), fourcc("traf"), fourcc("edts"), fourcc("dinf")}) {
        if (t == type) {
            return true;
        }
    }
    return false;
}

// Real files nest six deep; anything far deeper is hostile.
constexpr int kMaxDepth = 16;

} // namespace

JuxMp4BoxScanner::JuxMp4BoxScanner(QIODevice& device) : m_device(device), m_size(device.size()) {}

bool JuxMp4BoxScanner::readBox(qint64 offset, qint64 limit, Box* box)
{
    if (offset < 0 || limit > m_size || limit - offset < 8) {
        return false;
    }
    uchar head[16];
    if (!m_device.seek(offset) || m_device.read(reinterpret_cast<char*>(head), 8) != 8) {
        return false;
    }
    box->offset = offset;
    box->type = qFromBigEndian<quint32>(head + 4);
    box->header = 8;
    const quint32 size32 = qFromBigEndian<quint32>(head);
    qint64 size = size32;
    if (size32 == 1) {
        if (limit - offset < 16 || m_device.read(reinterpret_cast<char*>(head + 8), 8) != 8) {
            return false;
        }
        const quint64 large = qFromBigEndian<quint64>(head + 8);
        if (large > quint64(limit - offset) + 1) {
            size = limit - offset + 1; // past the end: cut off
        } else {
            size = static_cast<qint64>(large);
        }
        box->header = 16;
    } else if (size32 == 0) {
        // "To the end of the file": a writer that never came back to fill in the size.
        box->size = limit - offset;
        box->complete = false;
        return true;
    }
    if (box->type == fourcc("uuid")) {
        box->header += 16;
    }
    if (size < box->header) {
        return false;
    }
    box->size = size;
    box->complete = size <= limit - offset;
    return true;
}

bool JuxMp4BoxScanner::childrenFit(const Box& parent, int depth, quint32 required)
{
    if (depth > kMaxDepth) {
        return false;
    }
    const qint64 end = parent.offset + parent.size;
    bool found = required == 0;
    for (qint64 at = parent.offset + parent.header; at < end;) {
        Box child;
        if (!readBox(at, end, &child) || !child.complete) {
            return false;
        }
        if (child.type == required) {
            found = true;
        }
        if (isContainer(child.type) && !childrenFit(child, depth + 1)) {
            return false;
        }
        at += child.size;
    }
    return found;
}

JuxMp4BoxScanner::Plan JuxMp4BoxScanner::plan()
{
    Plan plan;
    bool haveMovie = false;
    qint64 at = 0;
    qint64 kept = 0;
    while (at < m_size) {
        Box box;
        if (!readBox(at, m_size, &box) || !box.complete) {
            break;
        }
        if (!haveMovie) {
            if (box.type == fourcc("ftyp")) {
                plan.keep.append({box.offset, box.size});
            } else if (box.type == fourcc("moov")) {
                // Only a movie prepared for fragments (with its extends box) reads without its tail.
                if (!childrenFit(box, 1, fourcc("mvex"))) {
                    break;
                }
                plan.keep.append({box.offset, box.size});
                haveMovie = true;
            } else if (box.type == fourcc("mdat") || box.type == fourcc("moof")) {
                break; // media before the movie header: not a file of ours
            }
            at += box.size;
            continue;
        }
        if (box.type == fourcc("moof")) {
            Box data;
            const qint64 next = box.offset + box.size;
            if (!childrenFit(box, 1, fourcc("traf")) || !readBox(next, m_size, &data) || !data.complete
                || data.type != fourcc("mdat")) {
                break;
            }
            plan.keep.append({box.offset, box.size + data.size});
            ++plan.fragments;
            at = next + data.size;
            continue;
        }
        // Indexes (sidx, mfra) would point at dropped fragments; padding is not needed.
        at += box.size;
    }
    for (const Range& r : plan.keep) {
        kept += r.size;
    }
    plan.droppedBytes = m_size - kept;
    plan.usable = haveMovie && plan.fragments > 0;
    return plan;
}
