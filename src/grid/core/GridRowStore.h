// The rows of a grid, made only where they are used. A long list opens with
// as many rows as its file has records, but shows a screenful of them: the
// rows stand in blocks of kBlock, and a block is made when one of its rows is
// first asked for. A row never asked for is a blank row (no cells, no styles,
// not hidden, not marked), or, among the first `sourced` rows, a row standing
// for entry i of its holder's source (its `entry` is its index). Moving rows
// (inserting, deleting, sorting) makes every block first, so a grid pays for
// all its rows only when it works on all of them.
//
// `Row` is default-constructible and movable and has an `int entry`. Rows
// are freed front to back, in the order a list writes them (GridRowCells.h).
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace zk::grid {

template <class Row>
class GridRowStore {
public:
    static constexpr size_t kBlockBits = 8;
    static constexpr size_t kBlock = size_t{1} << kBlockBits;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // Row i (below size()) when its block was made; none for a row never asked for.
    const Row* find(size_t i) const {
        const auto& b = blocks_[i >> kBlockBits];
        return b ? &b[i & (kBlock - 1)] : nullptr;
    }
    // Whether row i, never asked for, stands for entry i of the source.
    bool sourced(size_t i) const { return i < sourced_; }
    bool anySourced() const { return sourced_ > 0; }
    // Row i (below size()), its block made when it was not. Reading a row
    // that stands for an entry decodes it, which makes it: hence const.
    Row& get(size_t i) const {
        auto& b = blocks_[i >> kBlockBits];
        if (!b) b = makeBlock(i >> kBlockBits);
        return b[i & (kBlock - 1)];
    }

    // Rows added at the end are blank; rows cut off go with their blocks.
    void resize(size_t n) {
        if (n < size_) {
            const size_t keep = (n + kBlock - 1) >> kBlockBits;
            blocks_.resize(keep);
            // What is left of the last block past the end is blank again.
            if (keep > 0 && blocks_[keep - 1])
                for (size_t i = n; i < keep * kBlock; ++i) blocks_[keep - 1][i & (kBlock - 1)] = Row{};
            sourced_ = std::min(sourced_, n);
        }
        size_ = n;
        blocks_.resize((n + kBlock - 1) >> kBlockBits);
    }
    void clear() {
        blocks_.clear();
        size_ = 0;
        sourced_ = 0;
    }
    // `n` rows, row i standing for entry i until it is asked for.
    void assignSourced(size_t n) {
        clear();
        resize(n);
        sourced_ = n;
    }

    // f(i, row) for every row made, in order.
    template <class F>
    void forEachMade(F&& f) {
        for (size_t b = 0; b < blocks_.size(); ++b) {
            if (!blocks_[b]) continue;
            const size_t end = std::min(size_, (b + 1) * kBlock);
            for (size_t i = b * kBlock; i < end; ++i) f(i, blocks_[b][i & (kBlock - 1)]);
        }
    }
    void makeAll() {
        for (size_t b = 0; b < blocks_.size(); ++b)
            if (!blocks_[b]) blocks_[b] = makeBlock(b);
        sourced_ = 0;  // every row that stood for an entry holds it now
    }

    // `count` blank rows before row `pos`.
    void insert(size_t pos, size_t count) {
        makeAll();
        const size_t old = size_;
        resize(old + count);
        makeAll();
        for (size_t i = old; i-- > pos;) get(i + count) = std::move(get(i));
        for (size_t i = pos; i < pos + count; ++i) get(i) = Row{};
    }
    // Rows first..first+count-1 go; the rows after them move up.
    void erase(size_t first, size_t count) {
        makeAll();
        for (size_t i = first + count; i < size_; ++i) get(i - count) = std::move(get(i));
        resize(size_ - count);
    }

private:
    // A block frees its rows front to back (delete[] would go back to front).
    struct FreeBlock {
        void operator()(Row* rows) const noexcept {
            std::destroy_n(rows, kBlock);
            std::allocator<Row>().deallocate(rows, kBlock);
        }
    };
    using Block = std::unique_ptr<Row[], FreeBlock>;

    Block makeBlock(size_t b) const {
        Block block(std::allocator<Row>().allocate(kBlock));
        std::uninitialized_value_construct_n(block.get(), kBlock);
        for (size_t i = b * kBlock; i < std::min(sourced_, (b + 1) * kBlock); ++i)
            block[i & (kBlock - 1)].entry = static_cast<int>(i);
        return block;
    }

    mutable std::vector<Block> blocks_;
    size_t size_ = 0;
    size_t sourced_ = 0;
};

}  // namespace zk::grid
