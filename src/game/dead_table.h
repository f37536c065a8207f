#pragma once

#include <cstddef>
#include <vector>

#include "game/column_stacks.h"

namespace bm {

// Positions proven lost, by fingerprint, in a fixed amount of memory. A full bucket forgets one of
// its entries for a new one, so a search may prove a position again but never wrongly: a
// fingerprint is only ever put in for a proven loss, and two positions share one with a chance
// of about one in 2^127.
class DeadTable {
  public:
    // Room for as many entries as fit in `bytes`, at least one bucket.
    explicit DeadTable(std::size_t bytes);

    bool Contains(const Fingerprint& print) const;
    void Insert(const Fingerprint& print);
    void Clear();
    std::size_t Bytes() const { return slots_.size() * sizeof(Fingerprint); }

  private:
    // A slot holding {0, 0} is free; every stored fingerprint has its lowest high bit set.
    static Fingerprint Key(const Fingerprint& print) { return {print.low, print.high | 1}; }
    std::size_t Bucket(const Fingerprint& key) const;

    static constexpr std::size_t kWays = 4;
    std::vector<Fingerprint> slots_;
    std::size_t bucketMask_ = 0;
};

}  // namespace bm
