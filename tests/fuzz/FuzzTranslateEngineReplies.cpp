// Fuzz target: the replies the translation engines read (the maker's service and the public
// Baidu and YouDao APIs) and the block list JSON that pins keep. Any bytes end in a result or an
// error text, never both and never neither; a block list written and read again is the same.
#include "FuzzSupport.h"

#include "translation/JuxTranslateReply.h"
#include "translation/TranslateBlockList.h"
#include "translation/TranslatePublicReplies.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

namespace {

void checkBlocks(const TranslateBlockList& list)
{
    const QJsonDocument written = list.toJson();
    const TranslateBlockList again(written);
    if (again.toJson() != written || again.blocks.size() != list.blocks.size()) {
        __builtin_trap();
    }
    TranslateBlockList logical = again;
    logical.toLogicalCoordinates(0.5);
    if (!logical.logicalCoordinates) {
        __builtin_trap();
    }
}

template <typename Resolver>
void checkText(Resolver resolve, const QByteArray& body)
{
    QString text;
    QString error;
    const bool ok = resolve(body, text, error);
    if (ok == !error.isEmpty()) {
        __builtin_trap();
    }
}

template <typename Resolver>
void checkPicture(Resolver resolve, const QByteArray& body)
{
    QByteArray picture;
    TranslateBlockList blocks;
    QString error;
    const bool ok = resolve(body, picture, blocks, error);
    if (ok == !error.isEmpty() || (!ok && !blocks.blocks.isEmpty())) {
        __builtin_trap();
    }
    checkBlocks(blocks);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const JuxTranslateReply reply = JuxTranslateReply::read(bytes);
    if (reply.kind < JuxTranslateReply::Nothing || reply.kind > JuxTranslateReply::Image) {
        __builtin_trap();
    }
    checkBlocks(reply.blocks);
    checkText(resolveBaiduTextTranslateResult, bytes);
    checkText(resolveYouDaoTextTranslateResult, bytes);
    checkPicture(resolveBaiduImageTranslateResult, bytes);
    checkPicture(resolveYouDaoImageTranslateResult, bytes);
    checkBlocks(TranslateBlockList(QJsonDocument::fromJson(bytes)));
    return 0;
}
