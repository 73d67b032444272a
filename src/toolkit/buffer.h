// The large blocks that are allocated on demand, and whose lack the programs can survive or report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace brindolet {

class Buffer {
public:
    explicit operator bool() const { return data_ != nullptr; }
    std::span<std::uint8_t> bytes() const { return {data_.get(), data_ ? size_ : 0}; }

private:
    friend Buffer alloc_or_null(std::size_t size);

    std::unique_ptr<std::uint8_t[]> data_;  // NOLINT(modernize-avoid-c-arrays)
    std::size_t size_ = 0;
};

// Zero-filled, or empty when there is no memory.
Buffer alloc_or_null(std::size_t size);

}  // namespace brindolet
