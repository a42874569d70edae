#pragma once

#include "platform/kits/TypesetEngine.h"

namespace velmo::kits {

// One line the formula worker wrote, read as the answer to request `id`. The worker is another
// program: its sizes are checked here, before anything is allocated for them.
class VELMO_TYPESET_EXPORT TypesetAnswer
{
public:
    enum class Kind
    {
        Ready,   // the worker has loaded MathJax
        Other,   // not the answer to this request (late, foreign or unreadable)
        Answer,  // `result` holds the answer
    };

    static Kind read(const QByteArray& line, qint64 id, int maxSide, TypesetResult* result);
};

} // namespace velmo::kits
