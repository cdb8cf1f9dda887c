// The texts of one grid row in one block.
#include "grid/core/GridRowCells.h"

#include <memory>

namespace zk::grid {

GridRowCells::GridRowCells(size_t count)
    : cells_(count ? std::allocator<QString>().allocate(count) : nullptr), count_(count) {
    std::uninitialized_value_construct_n(cells_, count_);
}

void GridRowCells::release() noexcept {
    if (!cells_) return;
    std::destroy_n(cells_, count_);  // front to back
    std::allocator<QString>().deallocate(cells_, count_);
    cells_ = nullptr;
    count_ = 0;
}

}  // namespace zk::grid
