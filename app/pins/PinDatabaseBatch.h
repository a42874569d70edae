#pragma once

// While it lives, the pin database's statements run in one transaction: closing or switching
// many pins then costs one disk sync instead of one per row. Nested batches join the outer one.
class PinDatabaseBatch
{
public:
    PinDatabaseBatch();
    ~PinDatabaseBatch();
    PinDatabaseBatch(const PinDatabaseBatch&) = delete;
    PinDatabaseBatch& operator=(const PinDatabaseBatch&) = delete;

private:
    bool mOwnsTransaction = false;
};
