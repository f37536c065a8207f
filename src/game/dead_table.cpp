/*
 * Keeps a set of fingerprints in a table that never grows. The low half of a key picks a bucket of
 * four neighbouring slots, and Contains and Insert look no further than that bucket.
 */
#include "game/dead_table.h"

#include <bit>

namespace bm {

DeadTable::DeadTable(std::size_t bytes) {
    // Rounded down to a power of two so that a mask can replace the modulo: 1000 bytes hold 15
    // buckets of 64 bytes, which becomes 8.
    const std::size_t buckets =
        std::bit_floor(std::max<std::size_t>(1, bytes / (kWays * sizeof(Fingerprint))));
    slots_.assign(buckets * kWays, Fingerprint{});
    bucketMask_ = buckets - 1;
}

std::size_t DeadTable::Bucket(const Fingerprint& key) const {
    return (key.low & bucketMask_) * kWays;
}

bool DeadTable::Contains(const Fingerprint& print) const {
    const Fingerprint key = Key(print);
    const std::size_t first = Bucket(key);
    for (std::size_t way = 0; way < kWays; ++way) {
        if (slots_[first + way] == key) return true;
    }
    return false;
}

void DeadTable::Insert(const Fingerprint& print) {
    const Fingerprint key = Key(print);
    const std::size_t first = Bucket(key);
    for (std::size_t way = 0; way < kWays; ++way) {
        Fingerprint& slot = slots_[first + way];
        if (slot == key) return;
        // Slots fill from the front and only Clear frees them, so the key cannot stand behind a
        // free one.
        if (slot == Fingerprint{}) {
            slot = key;
            return;
        }
    }
    // A full bucket: the high half, independent of the bucket, picks the entry to forget.
    slots_[first + ((key.high >> 1) % kWays)] = key;
}

void DeadTable::Clear() {
    slots_.assign(slots_.size(), Fingerprint{});
}

}  // namespace bm
