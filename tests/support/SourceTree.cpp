#include "support/SourceTree.h"

namespace velmo::test {

QString sourceTree()
{
    return QStringLiteral(VELMO_TEST_SOURCE_TREE);
}

} // namespace velmo::test
