#include "base/QRCodeTextPick.h"

#include "platform/kits/QRCodeResult.h"

QString FirstQRCodeText(const QRCodeResult& result)
{
    int best = -1;
    QRect bestRect;
    for (int i = 0; i < result.size(); ++i) {
        const QRect r = result.boundRect(i);
        if (best < 0 || r.top() < bestRect.top() ||
            (r.top() == bestRect.top() && r.left() < bestRect.left())) {
            best = i;
            bestRect = r;
        }
    }
    return best < 0 ? QString() : result.texts.at(best);
}
