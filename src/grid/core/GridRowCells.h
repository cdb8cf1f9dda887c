// The texts of one grid row in one block: the row header, then columns
// 1..MaxCols. A long list holds a block per row, so freeing a grid frees
// hundreds of thousands of texts: the block releases them front to back, in
// the order they were written, which lets the allocator merge the freed
// texts of neighbouring rows as it goes instead of searching for them later.
#pragma once

#include <QString>
#include <cstddef>
#include <utility>

namespace zk::grid {

class GridRowCells {
public:
    GridRowCells() = default;
    explicit GridRowCells(size_t count);  // `count` empty texts
    GridRowCells(GridRowCells&& other) noexcept
        : cells_(std::exchange(other.cells_, nullptr)), count_(std::exchange(other.count_, 0)) {}
    GridRowCells& operator=(GridRowCells&& other) noexcept {
        if (this != &other) {
            release();
            cells_ = std::exchange(other.cells_, nullptr);
            count_ = std::exchange(other.count_, 0);
        }
        return *this;
    }
    GridRowCells(const GridRowCells&) = delete;
    GridRowCells& operator=(const GridRowCells&) = delete;
    ~GridRowCells() { release(); }

    explicit operator bool() const { return cells_ != nullptr; }
    QString* get() const { return cells_; }
    QString& operator[](size_t i) const { return cells_[i]; }
    size_t size() const { return count_; }

private:
    void release() noexcept;

    QString* cells_ = nullptr;
    size_t count_ = 0;
};

}  // namespace zk::grid
