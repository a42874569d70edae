#pragma once

// Builds the mosaic selector's object list from a screenshot area and its recognition results:
// detected regions, text blocks, sensitive strings and codes, then three merge passes and the
// nickname inference.

#include "smarttools/objdet/ObjDetDocuments.h"
#include "smarttools/objdet/ObjDetObject.h"
#include "smarttools/objdet/SensitiveText.h"

#include <QMap>
#include <QString>
#include <QVector>

class ObjDetListBuilder
{
public:
    // `regions`: what the pixel detection found (kinds outside 0 to 9 are dropped), or nothing.
    QVector<ObjDetObject> build(const QVector<ObjDetObject>& regions, const QVector<ParsedBlock>& blocks,
                                const ParsedCodes& codes);
    // The areas the pixel detection leaves alone: text blocks, then codes.
    static QVector<QRect> shieldedRects(const QVector<ParsedBlock>& blocks, const ParsedCodes& codes);

    const QMap<QString, int>& textIds() const { return m_textIds; }
    // Where the telephone numbers of every region come from; without one, the one pattern only.
    void setPhoneNumberFinder(PhoneNumberFinder finder) { m_phones = std::move(finder); }

    // Equal texts share one id; an empty text always gets a fresh one.
    int idForText(const QString& key);

    static void removeHiddenText(QVector<ObjDetObject>& objects);
    static void removeNearDuplicates(QVector<ObjDetObject>& objects);
    static void removeContained(QVector<ObjDetObject>& objects);
    static void inferNicknames(QVector<ObjDetObject>& objects);

private:
    void addTextBlock(const ParsedBlock& block);
    void addCode(const QString& text, const QVector<QPointF>& corners);
    int nextId() const;
    void append(const ObjDetObject& object);

    QVector<ObjDetObject> m_objects;
    QMap<QString, int> m_textIds;
    PhoneNumberFinder m_phones;
    // The largest id in m_objects, -1 while it is empty.
    int m_largestId = -1;
};
